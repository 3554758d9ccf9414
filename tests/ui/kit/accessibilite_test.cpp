// What the kit's widgets tell a screen reader, and how they answer the
// keyboard: Tab reaches each control, Enter or Space presses it, arrows move
// within a group, a ring in the accent shows where the focus is.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QHBoxLayout>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/couleurs.h"
#include "i18n/strings.h"
#include "ui/kit/badge.h"
#include "ui/kit/cadran.h"
#include "ui/kit/case_etat.h"
#include "ui/kit/circle_button.h"
#include "ui/kit/curseur.h"
#include "ui/kit/graphique_semaine.h"
#include "ui/kit/jauge.h"
#include "ui/kit/lien_entete.h"
#include "ui/kit/nuancier.h"
#include "ui/kit/onglet_texte.h"
#include "ui/kit/onglets_reglages.h"
#include "ui/kit/outils_kit.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/kit/polices.h"
#include "ui/kit/rail_rapide.h"
#include "ui/kit/switch.h"

namespace korvel {
namespace {

const Palette& SOMBRE = THEMES().at("dark");

// Qt keeps the interface it returns and frees it with the widget, so callers must not delete it.
QAccessibleInterface* acc(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// The names come in child index order, so one list comparison checks the labels, their number and
// the order in which a reader walks them.
QStringList noms_enfants(QAccessibleInterface* a) {
    QStringList noms;
    for (int i = 0; i < a->childCount(); ++i) noms << a->child(i)->text(QAccessible::Name);
    return noms;
}

// Goes through the action interface, the way assistive technology does, with no mouse or key
// event. The element must offer actions, since the pointer is used unchecked.
void presser(QAccessibleInterface* a) { a->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }

// A key as Qt delivers it to the widget that has the focus; whether it was taken.
bool touche(QWidget* w, int cle) {
    // A key event starts out accepted, so a widget that has no use for it must ignore it
    // explicitly. sendEvent would then offer the key to the parents too; a false answer therefore
    // means that nobody up the chain took it.
    QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// Each painted widget, as a screen reader finds it: its role, name, value,
// states, parts, and what pressing does.
TEST(Accessibilite, EveryPaintedWidgetTellsWhatItShows) {
    // The one log that every callback in the table writes to, as text. It is declared before the
    // widgets' owner, so it outlives the widgets whose callbacks refer to it.
    std::vector<std::string> appels;
    const auto note = [&appels](const std::string& s) { appels.push_back(s); };
    // One row of the table: construire builds the widget in the state to be read, and the other
    // fields are what a reader should then get. An empty valeur means the value is not compared,
    // and an empty verifier means there is nothing more to check.
    struct Cas {
        const char* nom;
        std::function<QWidget*()> construire;
        QAccessible::Role role;
        QString nom_lu;
        QString valeur;
        std::function<void(QAccessibleInterface*)> verifier;
    };
    // The widgets are built without a parent, so this vector owns them until the test ends.
    std::vector<std::unique_ptr<QWidget>> gardes;
    const auto garder = [&gardes](QWidget* w) {
        gardes.emplace_back(w);
        return w;
    };
    const std::vector<Cas> cas = {
        {"settings tabs",
         [&] {
             auto* o = new OngletsReglages(nullptr, {{"minuteur", "Minuteur"}, {"apparence", "Apparence"}, {"suivi", "Suivi"}},
                                           note, SOMBRE, 400);
             // marquer must choose the tab without calling back: the log is cleared before
             // construire runs, so a call made here would stand ahead of "suivi" in the comparison
             // below.
             o->marquer("apparence");
             return garder(o);
         },
         QAccessible::PageTabList, "", "Apparence",
         [&](QAccessibleInterface* a) {
             EXPECT_EQ(noms_enfants(a), (QStringList{"Minuteur", "Apparence", "Suivi"}));
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(a->child(i)->role(), QAccessible::PageTab);
                 EXPECT_EQ(a->child(i)->state().selected, i == 1) << i;
             }
             // Index and parent must agree with child(), so that a reader can walk down to a tab
             // and back up again.
             EXPECT_EQ(a->indexOfChild(a->child(2)), 2);
             EXPECT_EQ(a->child(2)->parent(), a);
             presser(a->child(2));
             EXPECT_EQ(appels, std::vector<std::string>{"suivi"});
             // Pressing "suivi" only reported the choice. The active tab moves when marquer is
             // called, so "apparence" is still the active one and pressing it adds nothing to the
             // log.
             presser(a->child(1));
             EXPECT_EQ(appels.size(), 1u) << "the active tab is already chosen";
             // Strictly less, so the first and last tabs may not share a pixel column; one
             // rectangle returned for every child would fail here.
             const QRect r0 = a->child(0)->rect(), r2 = a->child(2)->rect();
             EXPECT_LT(r0.right(), r2.left()) << "each tab where it is painted";
         }},
        {"quick rail",
         [&] {
             auto* r = new RailRapide(nullptr, {-5, -1, 1, 5}, [&](int p) { note(std::to_string(p)); }, SOMBRE, 368);
             r->set_valeur("25 min");
             return garder(r);
         },
         QAccessible::SpinBox, "", "25 min",
         [&](QAccessibleInterface* a) {
             // The names carry the true minus sign U+2212, while the callback gets a plain
             // integer: the part named with that sign and 5 logs "-5" with an ASCII hyphen.
             EXPECT_EQ(noms_enfants(a), (QStringList{QString(QChar(0x2212)) + "5", QString(QChar(0x2212)) + "1", "+1", "+5"}));
             presser(a->child(3));
             presser(a->child(0));
             // The parts keep the order of the list given to the constructor, so child 3 is +5 and
             // child 0 is -5.
             EXPECT_EQ(appels, (std::vector<std::string>{"5", "-5"}));
         }},
        {"swatches",
         [&] {
             auto* n = new Nuancier(nullptr, note, SOMBRE, std::string(NUANCIER[3]));
             return garder(n);
         },
         QAccessible::List, qs(t("couleur")), qs(NUANCIER[3]),
         [&](QAccessibleInterface* a) {
             // A wrong count would make the child indices below invalid. ASSERT returns from this
             // lambda only, so the loop still goes on to the next row.
             ASSERT_EQ(a->childCount(), static_cast<int>(NUANCIER.size()));
             EXPECT_TRUE(a->child(3)->state().selected);
             EXPECT_FALSE(a->child(4)->state().selected);
             presser(a->child(0));
             EXPECT_EQ(appels, std::vector<std::string>{std::string(NUANCIER[0])});
         }},
        {"switch",
         [&] {
             auto* s = new Switch(nullptr, false, [&](bool on) { note(on ? "on" : "off"); }, SOMBRE);
             // The switch is given no text of its own, so its name has to be set from outside.
             s->setAccessibleName("Journée de bureau");
             return garder(s);
         },
         QAccessible::CheckBox, "Journée de bureau", "",
         [&](QAccessibleInterface* a) {
             EXPECT_FALSE(a->state().checked);
             // The switch flips its own state when pressed, then reports it; the tabs above wait
             // for marquer instead.
             presser(a);
             EXPECT_TRUE(a->state().checked);
             EXPECT_EQ(appels, std::vector<std::string>{"on"});
         }},
        {"body tile",
         [&] {
             auto* c = new CaseEtat(nullptr, "yeux", "Les yeux", "yeux", note, SOMBRE, 300);
             c->marquer(true);
             return garder(c);
         },
         QAccessible::RadioButton, "Les yeux", "",
         [&](QAccessibleInterface* a) {
             EXPECT_TRUE(a->state().checked);
             // The tile is already checked and still reports its key, unlike the active settings
             // tab, which stays silent. The period tab below behaves like the tile.
             presser(a);
             EXPECT_EQ(appels, std::vector<std::string>{"yeux"});
         }},
        {"period tab",
         [&] {
             auto* o = new OngletTexte(nullptr, "Cette semaine", [&] { note("semaine"); }, police(FAMILLES_TEXTE, 10),
                                       SOMBRE);
             o->set_selectionne(true);
             return garder(o);
         },
         QAccessible::PageTab, "Cette semaine", "",
         [&](QAccessibleInterface* a) {
             EXPECT_TRUE(a->state().selected);
             presser(a);
             EXPECT_EQ(appels, std::vector<std::string>{"semaine"});
         }},
        {"clock face",
         [&] {
             auto* c = new Cadran(nullptr, SOMBRE);
             c->set_horloge("24:59");
             c->set_phase("Travail");
             c->set_cycle("Bloc 1 / 3 - fin à 11:31");
             // The face is read as one text: clock, phase and cycle joined by commas in that
             // order. It has no verifier, as it only shows things.
             return garder(c);
         },
         QAccessible::StaticText, "24:59, Travail, Bloc 1 / 3 - fin à 11:31", "", {}},
        {"state badge",
         [&] {
             auto* b = new Badge(nullptr, SOMBRE);
             b->set("PAUSE", "#34c759");
             return garder(b);
         },
         QAccessible::StaticText, "PAUSE", "", {}},
        {"gauge",
         [&] {
             auto* j = new Jauge(nullptr);
             // The arguments are the number of steps and the current step counted from zero, so
             // (5, 1) is read as "Étape 2 sur 5", and the value interface gives 2 out of 5.
             j->montrer(5, 1);
             return garder(j);
         },
         QAccessible::ProgressBar, "Étape 2 sur 5", "",
         [&](QAccessibleInterface* a) {
             ASSERT_TRUE(a->valueInterface());
             EXPECT_EQ(a->valueInterface()->currentValue().toInt(), 2);
             EXPECT_EQ(a->valueInterface()->maximumValue().toInt(), 5);
         }},
        {"week chart",
         [&] {
             auto* g = new GraphiqueSemaine(nullptr, SOMBRE, "#ff7d63");
             std::array<JourTravail, 7> jours{};
             const char* noms[] = {"ven.", "sam.", "dim.", "lun.", "mar.", "mer.", "jeu."};
             // Only the last entry has minutes, so an order turned round or a shifted day shows at
             // one end of the spoken value.
             for (std::size_t i = 0; i < 7; ++i) jours[i] = {noms[i], i == 6 ? 50 : 0, i == 6};
             g->montrer(jours);
             return garder(g);
         },
         QAccessible::Chart, qs(t("sept_derniers_jours")), "",
         [&](QAccessibleInterface* a) {
             // The unit is spoken once, after the last day: "ven. 0, sam. 0" at the start, "jeu.
             // 50 min" at the end. The row leaves valeur empty because only these two ends are
             // compared.
             const QString v = a->text(QAccessible::Value);
             EXPECT_TRUE(v.startsWith("ven. 0, sam. 0")) << v.toStdString();
             EXPECT_TRUE(v.endsWith("jeu. 50 min")) << v.toStdString();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Cleared before construire, not after it, so that callbacks fired while a widget is being
        // set up count as faults too.
        appels.clear();
        QWidget* w = c.construire();
        QAccessibleInterface* a = acc(w);
        // Unlike an ASSERT inside a verifier, this one ends the whole test, and the later rows are
        // not run.
        ASSERT_TRUE(a);
        EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Name), c.nom_lu);
        if (!c.valeur.isEmpty()) {
            EXPECT_EQ(a->text(QAccessible::Value), c.valeur);
        }
        // Calling an empty std::function throws, hence the test for rows without a verifier.
        if (c.verifier) c.verifier(a);
    }
}

// Enter or Space presses a focused control; a key it has no use for goes on
// to the window, where the single-letter shortcuts live.
TEST(Accessibilite, KeysOnAFocusedControl) {
    int clics = 0;
    std::vector<int> pas;
    std::string choisi;
    Pilule pilule(nullptr, "Terminer", [&] { ++clics; }, SOMBRE);
    Switch bascule(nullptr, false, [&](bool) { ++clics; }, SOMBRE);
    CircleButton rond(nullptr, "lecture", [&] { ++clics; }, SOMBRE, true, 60);
    RailRapide rail(nullptr, {-5, -1, 1, 5}, [&](int p) { pas.push_back(p); }, SOMBRE, 368);
    Curseur curseur(nullptr, 50, 400, 100, [&](int v) { pas.push_back(v); }, SOMBRE, 200, 10);
    // No tab is marked, so the first one is active from the start: the Right key below goes from
    // "a" to "b".
    OngletsReglages onglets(nullptr, {{"a", "A"}, {"b", "B"}, {"c", "C"}}, [&](const std::string& k) { choisi = k; },
                            SOMBRE, 300);
    Nuancier nuancier(nullptr, [&](const std::string& k) { choisi = k; }, SOMBRE);

    for (QWidget* w : std::initializer_list<QWidget*>{&pilule, &bascule, &rond, &rail, &curseur, &onglets, &nuancier})
        EXPECT_EQ(w->focusPolicy(), Qt::TabFocus) << "Tab reaches it, a click leaves the keys with the window";

    // Four presses in all: Return and Space on the pill, Enter on the round button and Space on
    // the switch. Key_Return is the main key and Key_Enter the keypad's, so both have to be
    // handled.
    EXPECT_TRUE(touche(&pilule, Qt::Key_Return));
    EXPECT_TRUE(touche(&pilule, Qt::Key_Space));
    EXPECT_TRUE(touche(&rond, Qt::Key_Enter));
    EXPECT_TRUE(touche(&bascule, Qt::Key_Space));
    EXPECT_EQ(clics, 4);
    EXPECT_TRUE(bascule.etat());
    // The pill has no parent here, so a refused key ends as not accepted instead of being taken by
    // some window above.
    for (int cle : {Qt::Key_R, Qt::Key_S, Qt::Key_Comma, Qt::Key_F})
        EXPECT_FALSE(touche(&pilule, cle)) << "left to the window: " << cle;

    // The arrows use the smallest step of their sign and PageUp the large one: from {-5, -1, 1,
    // 5}, Right gives 1, Down gives -1 and PageUp gives 5.
    EXPECT_TRUE(touche(&rail, Qt::Key_Right));
    EXPECT_TRUE(touche(&rail, Qt::Key_Down));
    EXPECT_TRUE(touche(&rail, Qt::Key_PageUp));
    EXPECT_EQ(pas, (std::vector<int>{1, -1, 5}));
    pas.clear();
    // The slider runs from 50 to 400 in steps of 10 and starts at 100, so Right gives 110 and End
    // gives 400. The second End is still taken, so it does not leak to the window, but it reports
    // nothing since the value is unchanged.
    EXPECT_TRUE(touche(&curseur, Qt::Key_Right));
    EXPECT_TRUE(touche(&curseur, Qt::Key_End));
    EXPECT_TRUE(touche(&curseur, Qt::Key_End));
    EXPECT_EQ(pas, (std::vector<int>{110, 400})) << "a step, then the end, once";

    EXPECT_TRUE(touche(&onglets, Qt::Key_Right));
    EXPECT_EQ(choisi, "b");
    // The tabs only report a choice; the owner has to mark it before the next key counts from
    // there. "c" is never marked below, so "b" stays active when Home is pressed.
    onglets.marquer("b");
    EXPECT_TRUE(touche(&onglets, Qt::Key_End));
    EXPECT_EQ(choisi, "c");
    choisi.clear();
    EXPECT_TRUE(touche(&onglets, Qt::Key_Home));
    EXPECT_EQ(choisi, "a");

    choisi.clear();
    // With no colour given, the move starts at swatch 0: Right leads to 1, and Down adds one full
    // row, to 1 + PAR_RANGEE. Only Space then reports that swatch.
    EXPECT_TRUE(touche(&nuancier, Qt::Key_Right));
    EXPECT_TRUE(touche(&nuancier, Qt::Key_Down));
    EXPECT_TRUE(choisi.empty()) << "arrows only move among the swatches";
    EXPECT_TRUE(touche(&nuancier, Qt::Key_Space));
    EXPECT_EQ(choisi, std::string(NUANCIER[1 + Nuancier::PAR_RANGEE]));
}

// Arrows move among the controls of one kind beside each other, by where
// they lie: across a row, and up and down a grid of tiles.
TEST(Accessibilite, ArrowsMoveWithinAGroup) {
    // The window owns the tiles and the pill created under it, so they are freed with it.
    QWidget fenetre;
    fenetre.resize(700, 300);
    std::vector<CaseEtat*> cases;
    for (int i = 0; i < 4; ++i) {
        auto* c = new CaseEtat(&fenetre, "z" + std::to_string(i), "Zone", "yeux", {}, SOMBRE, 300);
        // Two columns 310 pixels apart and two rows 72 apart: tiles 0 and 1 above, 2 and 3 below.
        // Tile 3, for example, lies at (320, 82).
        c->move(10 + (i % 2) * 310, 10 + (i / 2) * 72);
        cases.push_back(c);
    }
    auto* pilule = new Pilule(&fenetre, "Ailleurs", [] {}, SOMBRE);
    // Placed under the right-hand column, where a Down key that looked at position alone could
    // land.
    pilule->move(10 + 310, 200);
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    // focusWidget() is null as long as no window of the program is active, so the keys below would
    // have no receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));

    cases[0]->setFocus(Qt::TabFocusReason);
    // Each row starts where the one before it ended. The second Right and the second Down run into
    // the edge of the grid and must stay put, at 1 and at 2, without wrapping round.
    const struct {
        int cle;
        int attendue;
    } pas[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_Down, 3}, {Qt::Key_Left, 2},
               {Qt::Key_Down, 2},  {Qt::Key_Up, 0}};
    for (const auto& p : pas) {
        // Read afresh at each step, since the key must go to whichever tile took the focus last.
        QWidget* avant = QApplication::focusWidget();
        touche(avant, p.cle);
        EXPECT_EQ(QApplication::focusWidget(), cases[static_cast<std::size_t>(p.attendue)]) << p.cle;
    }
    EXPECT_FALSE(pilule->hasFocus()) << "another kind of control is another group";

    // Escape hands the keys back to the window.
    touche(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &fenetre);
}

// The ring: drawn in the accent the window gives, only while the control
// has the focus, and without a repaint when nothing changed.
TEST(Accessibilite, FocusRingInTheAccent) {
    QWidget fenetre;
    fenetre.resize(200, 80);
    auto* pilule = new Pilule(&fenetre, "Terminer", [] {}, SOMBRE);
    auto* autre = new Pilule(&fenetre, "Plus tard", [] {}, SOMBRE);
    autre->move(0, 40);
    // The pill is themed with another accent than the one given for the focus just below. The two
    // reds are far apart, 255 against 52, so the pill's own accent cannot pass for the ring.
    pilule->apply_theme(SOMBRE, "#ff7d63", SOMBRE.bg);
    const std::string accent = "#34c759";
    WidgetKit::poser_couleurs_focus(&fenetre, accent, SOMBRE.bg);
    // The keys with the window, as the main window keeps them until Tab.
    fenetre.setFocus();
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));

    // grab() paints the pill into an image, so the answer comes from what is drawn and not from a
    // stored flag. The image is in device pixels: at a ratio of 2 the sample is column 2, still
    // one logical pixel in.
    const auto anneau = [&] {
        const QImage img = pilule->grab().toImage();
        // On the left edge, halfway down: the ring's band, inside the stadium.
        const QColor c = img.pixelColor(static_cast<int>(img.devicePixelRatio()), img.height() / 2);
        return test::proche(c, qcouleur(accent), 40);
    };
    EXPECT_FALSE(anneau());
    pilule->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(anneau());
    EXPECT_EQ(pilule->couleur_anneau(), accent);

    // Created after the grabs above, because a grab is itself a painting of the widget.
    test::CompteurPeintures compte(pilule);
    // A new accent repaints the focused control, the same one does nothing.
    WidgetKit::poser_couleurs_focus(&fenetre, accent, SOMBRE.bg);
    QTest::qWait(50);
    EXPECT_EQ(compte.apres_evenements(), 0);
    WidgetKit::poser_couleurs_focus(&fenetre, "#5b8def", SOMBRE.bg);
    QTest::qWait(50);
    // At least one, not exactly one: the wait lets the event loop run, and the system may ask for
    // a repaint of its own.
    EXPECT_GE(compte.apres_evenements(), 1);
    // Focus has one holder, so giving it to the other pill must clear the ring here, although the
    // accent is still set.
    autre->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(autre->hasFocus());
    EXPECT_FALSE(anneau());
}

}  // namespace
}  // namespace korvel
