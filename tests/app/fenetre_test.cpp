/*
 * Drives the program's main window with key events, mouse clicks and direct calls, then checks
 * that the window, the timer and the settings on disk agree. A test may first write .korvel.json,
 * then calls demarrer() to build the program; montrer() follows where painting, focus or exposure
 * matters. Time moves only as far as temps.avancer() says, so clock texts and arcs can be compared
 * exactly. Settings are read back from disk after such an advance, while the history entry is read
 * straight after the skip that writes it. A restart is k.reset() followed by demarrer() on the
 * same home folder.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

#include <typeinfo>

#include "app/korvel.h"
#include "core/moteur.h"
#include "core/rythmes.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "storage/fichier_config.h"
#include "storage/journal.h"
#include "storage/reglages.h"
#include "support/demarrage.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "support/textes_coupes.h"
#include "ui/kit/cadran.h"
#include "ui/kit/card.h"
#include "ui/kit/circle_button.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/pilule.h"
#include "ui/kit/pilule_rythme.h"
#include "ui/kit/rail_rapide.h"
#include "ui/kit/switch.h"
#include "ui/kit/widget_kit.h"
#include "ui/window/vue_reglages.h"
#include "ui/kit/fond_arrondi.h"
#include "ui/kit/icone_stat.h"
#include "ui/kit/image_arrondie.h"
#include "ui/kit/pastille.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/carte_accueil.h"
#include "ui/window/carte_durees.h"
#include "ui/window/carte_favoris.h"
#include "ui/window/face.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/intention.h"
#include "ui/window/outils.h"
#include "ui/window/raccourcis.h"
#include "ui/window/vue_accueil.h"
#include "ui/window/zone_rythmes.h"

namespace korvel {
namespace {

// Short paths to the parts the tests handle. They can be called only between demarrer() and
// k.reset(), since each one goes through k.
class FenetreTest : public test::Demarrage {
protected:
    // The window on screen, as the user sees it.
    void montrer() {
        fenetre().show();
        // Waits for a real exposure, because hidden windows put off their drawing. A failed ASSERT
        // leaves this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre()));
    }

    // These accessors look the object up through k at each call, so they stay right after a
    // restart. A reference kept across k.reset() would point into the destroyed program.
    FenetrePrincipale& fenetre() { return k->fenetre(); }
    Moteur& moteur() { return k->moteur(); }
    CarteAccueil& accueil() { return fenetre().vue_accueil().accueil(); }
    Intention& intention() { return fenetre().vue_accueil().intention(); }
    ZoneRythmes& rythmes() { return fenetre().vue_accueil().rythmes(); }
    CarteDurees& durees() { return fenetre().vue_reglages().durees(); }
    CarteFavoris& favoris_carte() { return fenetre().vue_reglages().favoris(); }
    const Config& cfg() { return k->reglages().cfg(); }
    // An element of the window, by the name the program gives it.
    template <class T>
    T* element(const char* nom) {
        // findChild searches the whole tree and matches the type as well as the object name, so
        // renaming an element or changing its class fails here, with the name in the message.
        T* w = fenetre().findChild<T*>(nom);
        EXPECT_TRUE(w) << nom;
        return w;
    }
    // Asks whether the widget would show if the window did. That is why tests can use it without
    // montrer(), where isVisible() would be false for everything.
    bool visible(QWidget* w) { return w->isVisibleTo(&fenetre()); }

    // Sends the key straight to the target, whether or not it has the focus. sendEvent() is
    // synchronous and takes no ownership, so the event can live on the stack. A key the target
    // ignores goes on to its parents.
    void touche(QWidget* cible, Qt::Key cle, const QString& texte = {}) {
        QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier, texte);
        QApplication::sendEvent(cible, &e);
    }
    // Gives the field the keyboard focus as a click would.
    void entrer_dans_le_champ() {
        // Qt gives the keyboard focus only inside the active window, so activation has to come
        // before setFocus().
        QApplication::setActiveWindow(&fenetre());
        intention().champ()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // Moves the focus to the window itself, so the field gets a real focus-out event and can tidy
    // its text.
    void quitter_le_champ() {
        fenetre().setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // The height the content asks for at the window's width.
    int hauteur_voulue() {
        // Wrapped labels grow taller as the window gets narrower, so a layout that knows height
        // for width must be asked at the fixed width; its plain size hint would assume another
        // width.
        QLayout* l = fenetre().layout();
        return l->hasHeightForWidth() ? l->totalHeightForWidth(LARGEUR_FENETRE) : l->totalSizeHint().height();
    }
};

// Fits are counted from after the first second, so those of the start-up are not mixed in. The ten
// requests must be merged into one.
TEST_F(FenetreTest, ManyShowAndHideRequestsGiveOneFit) {
    demarrer();
    temps.avancer(1.0);
    const int avant = fenetre().ajustements();
    for (int i = 0; i < 10; ++i) {
        // Shown for even i and hidden for odd i: the last turn, i = 9, leaves the reminder hidden,
        // and the single fit must match that final state.
        intention().cadre_rappel()->setVisible(i % 2 == 0);
        fenetre().ajuster_hauteur();
    }
    // Moves the clock by nothing, yet lets the pending fit run. Without it the count would still
    // be the old one.
    temps.avancer(0);
    EXPECT_EQ(fenetre().ajustements(), avant + 1);
    EXPECT_EQ(fenetre().width(), LARGEUR_FENETRE);
    EXPECT_EQ(fenetre().height(), hauteur_voulue());
}

TEST_F(FenetreTest, WelcomeCardPagesAndHeight) {
    demarrer();
    temps.avancer(1.0);
    ASSERT_TRUE(visible(&accueil()));
    auto* etape = element<QLabel>("accueil_etape_label");
    EXPECT_EQ(etape->text(), "1 sur 3");
    // Height with the card open, kept to prove further down that the window shrinks once the card
    // is gone.
    const int haute = fenetre().height();
    // Two steps lead from page 1 to page 3. The same call on the last page closes the card, as the
    // third one below shows.
    accueil().accueil_avancer();
    accueil().accueil_avancer();
    EXPECT_EQ(etape->text(), "3 sur 3");
    EXPECT_EQ(element<Pilule>("accueil_suite")->texte(), "C'est parti");
    accueil().accueil_avancer();
    temps.avancer(1.0);

    EXPECT_FALSE(visible(&accueil()));
    EXPECT_LT(fenetre().height(), haute) << "no empty band is left where the card was";
    EXPECT_EQ(fenetre().height(), hauteur_voulue());
    EXPECT_TRUE(load_config(home.chemin()).booleen(cles::accueil_vu));
    // Destroys the program and builds it again on the same home folder, so the card can stay
    // hidden only because of the flag read back from disk.
    k.reset();
    demarrer();
    EXPECT_FALSE(visible(&accueil())) << "never again once seen";
}

// Each page keeps the same gap between its text and the row of buttons, and
// its text uses the card's width.
TEST_F(FenetreTest, WelcomePagesKeepTheirGap) {
    // Each language gets its own program: the configuration is written before demarrer(), and
    // k.reset() ends the turn so that the next file is read afresh.
    for (const char* langue : {"fr", "en"}) {
        SCOPED_TRACE(langue);
        home.ecrire(".korvel.json", std::string(R"({"en_secondes": true, "langue": ")") + langue + R"("})");
        demarrer();
        montrer();
        auto* texte_page = element<QLabel>("accueil_texte");
        auto* etape = element<QLabel>("accueil_etape_label");
        std::vector<int> ecarts;
        for (int page = 0; page < CarteAccueil::NB_PAGES; ++page) {
            // Page 0 is already open after the start, so only later pages need a step.
            if (page > 0) accueil().accueil_avancer();
            temps.avancer(0.1);
            // Where the text's ink ends, not its box.
            const QImage rendu = texte_page->grab().toImage();
            // The bottom left pixel serves as the background colour; whatever differs from it
            // counts as ink.
            const QRgb fond = rendu.pixel(0, rendu.height() - 1);
            int derniere = 0;
            // Rows are scanned from the top down and each inked one overwrites the last, so
            // derniere ends as the lowest row with ink.
            for (int y = 0; y < rendu.height(); ++y)
                for (int x = 0; x < rendu.width(); ++x)
                    if (rendu.pixel(x, y) != fond) derniere = y;
            // Both edges are brought into window coordinates before they are subtracted, since the
            // label and the row of buttons have different parents or offsets.
            const int bas_texte = texte_page->mapTo(&fenetre(), QPoint(0, derniere)).y();
            const int haut_rangee = etape->parentWidget()->mapTo(&fenetre(), QPoint(0, 0)).y();
            ecarts.push_back(haut_rangee - bas_texte);
            EXPECT_GT(texte_page->width(), LARGEUR_CONTENU / 2) << "the text uses the card's width";
            EXPECT_LE(texte_page->width(), LARGEUR_CONTENU - 28);
        }
        // Compares with a list that repeats the first page's gap, so the pages must agree with one
        // another while the gap itself may change with the design.
        EXPECT_EQ(ecarts, std::vector<int>(CarteAccueil::NB_PAGES, ecarts[0]));
        k.reset();
    }
}

TEST_F(FenetreTest, SkippingTheWelcomeInEnglish) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "langue": "en"})");
    demarrer();
    EXPECT_EQ(element<QLabel>("accueil_etape_label")->text(), "1 of 3");
    EXPECT_EQ(element<Pilule>("accueil_passer")->texte(), "Skip");
    // Closes the card from its first page, without walking through the others. It must be hidden
    // at once, while the saved flag is read only after the clock has moved.
    accueil().accueil_fermer();
    EXPECT_FALSE(visible(&accueil()));
    temps.avancer(1.0);
    EXPECT_TRUE(load_config(home.chemin()).booleen(cles::accueil_vu));
}

// Typed text includes the letters r and s and a space, all of them shortcuts of the window, so a
// key that leaked out of the field would start, reset or skip the timer.
TEST_F(FenetreTest, TypingAnIntentionNeverTouchesTheTimer) {
    demarrer();
    montrer();
    QLineEdit* champ = intention().champ();
    auto* rappel = element<QLabel>("intention_rappel");
    // The invitation is the field's actual text, not a Qt placeholder. intention_texte() therefore
    // has to tell it apart from something the user typed.
    EXPECT_EQ(champ->text().toStdString(), t(INVITE_INTENTION));
    EXPECT_EQ(intention().intention_texte(), "") << "the placeholder is not an intention";
    entrer_dans_le_champ();
    ASSERT_TRUE(champ->hasFocus());
    // Taking the focus empties the invitation, so typing does not append to it.
    EXPECT_EQ(champ->text(), "");
    QTest::keyClicks(champ, "  rapport rs ");
    touche(champ, Qt::Key_Space, " ");
    EXPECT_FALSE(moteur().running());
    EXPECT_EQ(moteur().phase(), "work") << "s typed in the field does not skip";
    // Spaces at both ends are dropped, while the one between the words stays: "  rapport rs "
    // becomes "rapport rs".
    EXPECT_EQ(intention().intention_texte(), "rapport rs");
    EXPECT_EQ(rappel->text(), "rapport rs");
    EXPECT_TRUE(visible(intention().cadre_rappel()));

    touche(champ, Qt::Key_Escape);  // leaves the field
    QApplication::processEvents();
    EXPECT_FALSE(champ->hasFocus());
    // The same key that only added a space in the field now reaches the window and starts the
    // timer.
    touche(&fenetre(), Qt::Key_Space);
    EXPECT_TRUE(moteur().running()) << "back on the window, Space starts";
    temps.avancer(5.0);
    // Skipping after five seconds of work leaves one history entry. The ASSERT on the size
    // protects the access to lu[0].
    touche(&fenetre(), Qt::Key_S);
    const auto lu = load_historique(home.chemin()).entrees;
    ASSERT_EQ(lu.size(), 1u);
    EXPECT_NE(lu[0].brut.find(R"("intention": "rapport rs")"), std::string::npos);

    entrer_dans_le_champ();
    // Only spaces count as no intention: on leaving the field the invitation comes back and the
    // reminder is hidden.
    champ->setText("   ");
    quitter_le_champ();

    EXPECT_EQ(champ->text().toStdString(), t(INVITE_INTENTION));
    EXPECT_FALSE(visible(intention().cadre_rappel()));
}

// Types one key event per QChar, which is one UTF-16 unit. The letters and the cup each fit in one
// unit; a character outside the basic plane would be split in two by this loop.
TEST_F(FenetreTest, TheIntentionOutlivesResetAndTheSeries) {
    demarrer();
    montrer();
    entrer_dans_le_champ();
    // Letters beyond ASCII arrive as key events that carry only their text.
    for (const QChar c : QString::fromUtf8("Écrire la synthèse ☕"))
        touche(intention().champ(), Qt::Key_unknown, QString(c));
    quitter_le_champ();
    // Neither going back to the start nor ending the phase may clear the text, which belongs to
    // the user and not to the timer.
    moteur().reset();
    moteur().finish();
    EXPECT_EQ(intention().intention_texte(), "Écrire la synthèse ☕");
}

// Durations are held in seconds: the second pill sets 3000, that is 50 minutes. A pill has the
// accent when the current settings match its rhythm, so a one-minute step away from it must leave
// no pill lit.
TEST_F(FenetreTest, RhythmPillsAndQuickRail) {
    demarrer();
    const auto& pilules = rythmes().pilules_rythmes();
    ASSERT_EQ(pilules.size(), 3u);
    EXPECT_EQ(pilules[0]->ton(), "accent");
    pilules[1]->activer_accessible();  // as a click does
    EXPECT_EQ(cfg().entier(cles::work), 3000);
    EXPECT_EQ(moteur().total(), 3000);
    // The pills are asked for again rather than kept, because choosing a rhythm can replace the
    // widgets and leave an older pointer dangling.
    EXPECT_EQ(rythmes().pilules_rythmes()[1]->ton(), "accent");
    temps.avancer(1.0);
    EXPECT_EQ(load_config(home.chemin()).entier(cles::work), 3000);

    moteur().toggle();
    // One step is one minute: 3000 + 60 = 3060. The setting changes at once, but a phase that is
    // running keeps the length it started with.
    rythmes().ajuster_rapide(+1);
    EXPECT_EQ(cfg().entier(cles::work), 3060);
    EXPECT_EQ(moteur().total(), 3000) << "the running phase keeps its length";
    for (auto* p : rythmes().pilules_rythmes()) EXPECT_NE(p->ton(), "accent");
    moteur().toggle();  // paused: the next step resets the series
    // Back from 3060 to 3000. Since the timer is paused and not running, this step is allowed to
    // start the series over, at the configured length.
    rythmes().ajuster_rapide(-1);
    EXPECT_FALSE(moteur().running());
    EXPECT_EQ(moteur().total(), 3000);
}

TEST_F(FenetreTest, ClickingPillsThatRebuildThemselves) {
    demarrer();
    montrer();
    // The clicked pill is replaced while its own click is handled.
    QTest::mouseClick(rythmes().pilules_rythmes()[2], Qt::LeftButton, {}, QPoint(10, 10));
    QApplication::processEvents();
    // The third rhythm works for 1200 seconds, 20 minutes, which shows that the click reached the
    // pill before it was replaced.
    EXPECT_EQ(cfg().entier(cles::work), 1200);
    EXPECT_EQ(rythmes().pilules_rythmes()[2]->ton(), "accent");

    // 2700 seconds, 45 minutes, gives the favourite a work length that differs from the default
    // one, then enregistrer_favori() adds it as a fourth pill.
    k->reglages().modifier().set(cles::work, 2700);
    favoris_carte().enregistrer_favori();
    QApplication::processEvents();
    ASSERT_EQ(rythmes().pilules_rythmes().size(), 4u);
    auto* liste = element<QWidget>("favoris_liste");
    auto* champ = liste->findChild<QLineEdit*>();
    ASSERT_TRUE(champ);
    EXPECT_EQ(champ->text(), "Mon rythme 1");
    // Key clicks reach the field as a user's would only if it holds the focus, and that needs an
    // active window.
    QApplication::setActiveWindow(&fenetre());
    champ->setFocus();
    // Selecting everything makes the first letter replace "Mon rythme 1" instead of adding to it.
    champ->selectAll();
    QTest::keyClicks(champ, "Soir");
    QApplication::processEvents();
    // Compares pointers: if each letter rebuilt the list, the field would be another widget, and
    // the focus and the cursor would be lost in mid-word.
    EXPECT_EQ(liste->findChild<QLineEdit*>(), champ) << "the field stays while the name is typed";
    EXPECT_EQ(rythmes().pilules_rythmes()[3]->nom(), "Soir");
    EXPECT_EQ(moteur().phase(), "work");
    EXPECT_FALSE(moteur().running()) << "letters typed in a name field never reach the timer";
    temps.avancer(1.0);
    EXPECT_EQ(favoris(load_config(home.chemin()))[0].nom, "Soir") << "the name typed is saved, once it is typed";

    Pilule* retirer = nullptr;
    // Keeps the last visible pill found in the list, which is the one that removes the favourite.
    // The cast also picks out pills among plain widgets.
    for (QWidget* w : liste->findChildren<QWidget*>())
        if (auto* p = dynamic_cast<Pilule*>(w); p && !p->isHidden()) retirer = p;
    ASSERT_TRUE(retirer);
    QTest::mouseClick(retirer, Qt::LeftButton, {}, retirer->rect().center());
    // deleteLater() waits for control to return to an event loop, and none is running around the
    // test, so these deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rythmes().pilules_rythmes().size(), 3u);
    EXPECT_TRUE(favoris(cfg()).empty());
}

// The home pills and the settings' rails show the same numbers, whichever side
// or whoever else changed them.
TEST_F(FenetreTest, PillsAndDurationRailsFollowEachOther) {
    demarrer();
    std::vector<RailRapide*> rails;
    // The rails are gathered in the order findChildren() gives them. The checks below rely on it:
    // index 0 is the work length and index 3 the number of cycles.
    for (QWidget* w : durees().carte()->findChildren<QWidget*>())
        if (auto* r = dynamic_cast<RailRapide*>(w)) rails.push_back(r);
    ASSERT_EQ(rails.size(), 4u);
    rythmes().pilules_rythmes()[1]->activer_accessible();
    EXPECT_EQ(rails[0]->valeur(), "50 min");
    EXPECT_EQ(rails[3]->valeur(), texte_rail(cfg(), cles::cycles));

    // Changes the setting from outside both views. The rail must follow, and the pill must lose
    // its accent although the work length still matches: a rhythm is compared as a whole.
    k->reglages().changer(cles::cycles, 1);
    EXPECT_EQ(rails[3]->valeur(), texte_rail(cfg(), cles::cycles));
    for (auto* p : rythmes().pilules_rythmes()) EXPECT_NE(p->ton(), "accent") << "no rhythm has these numbers";

    // 1 + 2 = 3 cycles, which is the second rhythm's own number, so all its values match again and
    // its accent returns without a click on it.
    durees().ajuster_duree(cles::cycles, +2);
    EXPECT_EQ(rythmes().pilules_rythmes()[1]->ton(), "accent");
}

// Unlike the quick rail of the home view, these rails refuse a step as soon as a phase has begun,
// paused or not; only a reset opens them again.
TEST_F(FenetreTest, DurationRailsFollowTheLock) {
    demarrer();
    // Five steps of a minute on the default length: 1500 + 5 × 60 = 1800.
    durees().ajuster_duree(cles::work, +5);
    EXPECT_EQ(cfg().entier(cles::work), 1800);
    EXPECT_EQ(moteur().total(), 1800) << "at rest, a step resets the timer to the new length";
    moteur().toggle();
    durees().ajuster_duree(cles::work, +5);
    EXPECT_EQ(cfg().entier(cles::work), 1800) << "locked while a phase runs";
    moteur().toggle();
    durees().ajuster_duree(cles::work, +5);
    EXPECT_EQ(cfg().entier(cles::work), 1800) << "and while it is paused";
    moteur().reset();
    durees().ajuster_duree(cles::cycles, -1);
    // The default of 4 less 1. The engine takes the new count at once, since the timer is at rest.
    EXPECT_EQ(moteur().sessions_total(), 3);
}

TEST_F(FenetreTest, FaceFollowsTheTimerThroughTheCache) {
    demarrer();
    temps.avancer(1.0);  // past the first paint, which shows the window again
    montrer();
    auto* canvas = element<Cadran>("canvas");
    auto* phase = element<QLabel>("phase_label");
    auto* bouton = element<CircleButton>("start_btn");
    auto* legende_bouton = element<QLabel>("start_btn_label");
    EXPECT_EQ(canvas->horloge(), "25:00");
    EXPECT_EQ(canvas->cycle(), "Session 1 / 4");
    EXPECT_EQ(phase->text(), "Travail");
    EXPECT_EQ(legende_bouton->text(), "Démarrer");
    moteur().toggle();
    EXPECT_EQ(bouton->glyphe(), "pause");
    temps.avancer(750.0);
    // 750 of the 1500 seconds are gone, so half the circle is left, 180 degrees. The sign gives
    // the direction: in Qt negative angles run clockwise.
    EXPECT_EQ(canvas->arc(), -180.0);
    EXPECT_EQ(fenetre().windowTitle(), "12:30 Korvel - Travail");

    // A refresh that changes nothing writes nothing.
    QApplication::processEvents();
    // Read after processEvents(), so that repaints already waiting are not counted against the
    // refresh under test.
    const int avant = canvas->repeintures();
    fenetre().update_display();
    QApplication::processEvents();
    EXPECT_EQ(canvas->repeintures(), avant);

    moteur().toggle();
    EXPECT_EQ(legende_bouton->text(), "Reprendre");
    EXPECT_EQ(fenetre().windowTitle(), "12:30 Korvel - Travail (en pause)");
    // Set straight in the settings, past the rails, which are locked while a phase is paused. With
    // a single cycle, ending this phase ends the whole series.
    k->reglages().changer(cles::cycles, 1);
    moteur().finish();
    EXPECT_EQ(canvas->horloge(), "00:00");
    EXPECT_EQ(canvas->arc(), 0.0);
    EXPECT_EQ(phase->text(), "Terminé");
    EXPECT_EQ(canvas->cycle(), "Toutes les sessions sont faites");
    EXPECT_EQ(fenetre().windowTitle(), "Korvel - terminé");
}

// A screen reader names every control by the label or caption the user sees.
TEST_F(FenetreTest, EveryControlHasAName) {
    for (const char* langue : {"fr", "en"}) {
        SCOPED_TRACE(langue);
        home.ecrire(".korvel.json", std::string(R"({"en_secondes": true, "langue": ")") + langue + R"("})");
        demarrer();
        k->reglages().modifier().set(cles::work, 2700);
        favoris_carte().enregistrer_favori();  // a saved rhythm's row too
        int controles = 0;
        for (QWidget* w : fenetre().findChildren<QWidget*>()) {
            if (!dynamic_cast<ControleAccessible*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
            // Painted texts that only show (the face, the gauge) are read where they show.
            if (w->focusPolicy() == Qt::NoFocus) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_TRUE(a);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
                << w->objectName().toStdString() << " " << typeid(*w).name() << " role " << a->role();
            ++controles;
        }
        // Guards the loop itself: had the search found no controls, every check above would pass
        // without testing anything.
        EXPECT_GT(controles, 15);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(element<Switch>("bureau_switch"))->text(QAccessible::Name),
                  QString::fromStdString(t("journee_bureau")));
        // Started, then paused: the caption now reads "resume", and the accessible name has to
        // change with it.
        moteur().toggle();
        moteur().toggle();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(element<CircleButton>("start_btn"))->text(QAccessible::Name),
                  QString::fromStdString(t("bouton_reprendre")))
            << "the main button is named by its caption";
        k.reset();
    }
}

// Off screen the face draws nothing but the title; back on screen it shows
// where the timer is.
// Every switch of the window, the settings' too, is drawn in the accent of the
// phase running, the user's own phase colours included.
TEST_F(FenetreTest, EverySwitchTakesThePhaseAccent) {
    // Gives only the short break a colour, so the work phase still uses the theme's and the change
    // of phase can be seen.
    home.ecrire(".korvel.json",
                R"({"en_secondes": true, "accueil_vu": true, "couleurs_phases": {"short": "#aa3366"}})");
    demarrer();
    std::vector<const Switch*> switches;
    for (QWidget* w : fenetre().findChildren<QWidget*>())
        if (auto* s = dynamic_cast<const Switch*>(w)) switches.push_back(s);
    ASSERT_GE(switches.size(), 3u);
    // Collects the distinct accents. Comparing with a set of one element proves both that the
    // switches agree and that they have the right colour.
    auto accents = [&] {
        std::set<std::string> vus;
        for (const Switch* s : switches) vus.insert(s->accent());
        return vus;
    };
    EXPECT_EQ(accents(), std::set<std::string>{fenetre().habillage().couleur("work")});
    // Skipping the first work session leads to the short break, checked by the ASSERT before the
    // colour is.
    moteur().skip();
    ASSERT_EQ(moteur().phase(), "short");
    EXPECT_EQ(accents(), std::set<std::string>{"#aa3366"});
}

TEST_F(FenetreTest, AHiddenWindowCatchesUpWhenShown) {
    demarrer();
    temps.avancer(1.0);
    montrer();
    auto* canvas = element<Cadran>("canvas");
    moteur().toggle();
    temps.avancer(2.0);
    EXPECT_EQ(canvas->horloge(), "24:58");
    fenetre().hide();
    QApplication::processEvents();
    // Counted once the hide has been processed, so that any later repaint can only come from the
    // ten seconds that follow.
    const int avant = canvas->repeintures();
    temps.avancer(10.0);
    QApplication::processEvents();
    EXPECT_EQ(canvas->horloge(), "24:58");
    EXPECT_EQ(canvas->repeintures(), avant);
    EXPECT_EQ(fenetre().windowTitle(), "24:58 Korvel - Travail") << "nothing shows the title of a withdrawn window";
    montrer();
    // The timer went on while hidden: 24:58 less 10 seconds. Showing the window is enough to bring
    // the face up to date, with no further tick.
    EXPECT_EQ(canvas->horloge(), "24:48");
    EXPECT_EQ(fenetre().windowTitle(), "24:48 Korvel - Travail");

    fenetre().showMinimized();
    QApplication::processEvents();
    temps.avancer(5.0);
    EXPECT_EQ(fenetre().windowTitle(), "24:43 Korvel - Travail") << "the task bar shows a minimised window's title";
}

TEST_F(FenetreTest, HeaderAndKeysInEnglish) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "langue": "en", "accueil_vu": true})");
    demarrer();
    EXPECT_EQ(element<LienTexte>("quit_btn")->texte(), "Quit");
    EXPECT_EQ(element<LienTexte>("reduire_btn")->texte(), "Minimize");
    EXPECT_EQ(element<QLabel>("title_label")->text(), "Korvel");
    std::vector<std::string> libelles;
    for (const auto& r : RACCOURCIS()) libelles.push_back(t(r.libelle));
    // Compares the whole list, so adding, removing or moving a shortcut in the table must be
    // matched here.
    EXPECT_EQ(libelles, (std::vector<std::string>{"Space", "R", "S", "M", "D", "F", "Comma", "Esc"}));
    touche(&fenetre(), Qt::Key_D);
    // The theme changes as the key is handled; the file is read only after the clock has moved on.
    EXPECT_EQ(fenetre().habillage().theme, "dark");
    temps.avancer(1.0);
    EXPECT_TRUE(load_config(home.chemin()).booleen(cles::dark));
}

// Every text in full, in both languages, in the program's own face: the
// layout was drawn for these sizes.
TEST_F(FenetreTest, EveryTextFitsItsBox) {
    for (const char* langue : {"fr", "en"}) {
        SCOPED_TRACE(langue);
        home.ecrire(".korvel.json", std::string(R"({"langue": ")") + langue + R"("})");
        demarrer();
        montrer();
        temps.avancer(1.0);
        // Lists the texts that do not fit. The message may call front() because gtest evaluates it
        // only when the check fails, that is when the list is not empty.
        const auto accueil_ouvert = test::textes_coupes(fenetre());
        EXPECT_TRUE(accueil_ouvert.empty()) << accueil_ouvert.front().toStdString();
        // A second state with other texts: the office day switched on and a phase running. The
        // labels that fit at rest do not prove that these do.
        fenetre().vue_accueil().bureau().on_switch_bureau(true);
        moteur().toggle();
        temps.avancer(1.0);
        // Laid out again for the new texts, as the event loop does before a paint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto bureau = test::textes_coupes(fenetre());
        EXPECT_TRUE(bureau.empty()) << bureau.front().toStdString();
        k.reset();
    }
}

// The name a screen reader would say, or an empty string if the widget has no accessible
// interface, so callers can compare without testing for null.
QString nom_lu(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Tab walks the home view as it reads: the header left to right, then the
// right column from the goal down to the office-day switch.
TEST_F(FenetreTest, TabFollowsTheReadingOrder) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "accueil_vu": true})");
    demarrer();
    temps.avancer(1.0);  // past the first paint, which shows the window again
    montrer();
    QApplication::setActiveWindow(&fenetre());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre()));
    QStringList noms;
    for (QWidget* w : fenetre().ordre_de_lecture()) noms << nom_lu(w);
    // Nine at least, so that the first seven and the last two do not overlap. What stands between
    // them is left open.
    ASSERT_GE(noms.size(), 9);
    EXPECT_EQ(noms.mid(0, 7), (QStringList{"Réglages", "Réduire", "Quitter", "Objectif de cette session", "Reset",
                                          "Démarrer", "Passer"}));
    EXPECT_EQ(noms.mid(noms.size() - 2), (QStringList{"Réglage rapide · Travail", "Journée de bureau"}));

    // The keys: Tab from the window to the first control, Shift+Tab round to the last.
    ASSERT_EQ(QApplication::focusWidget(), &fenetre());
    QTest::keyClick(&fenetre(), Qt::Key_Tab);
    EXPECT_EQ(nom_lu(QApplication::focusWidget()), "Réglages");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(nom_lu(QApplication::focusWidget()), "Journée de bureau");
    // A letter still reaches the window through a focused control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(cfg().booleen(cles::bureau)) << "Space pressed the switch";
    EXPECT_FALSE(moteur().running());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Comma);
    EXPECT_TRUE(fenetre().reglages_ouverts()) << "comma is the window's";
}

// Whatever the window shows, every painted widget tells a screen reader
// what it shows and every control has a name: only shapes without meaning
// (dots, rounded backgrounds, cards, pictures, icons) say nothing.
TEST_F(FenetreTest, EveryPaintedWidgetAndControlIsNamed) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "accueil_vu": false})");
    demarrer();
    montrer();
    temps.avancer(0.5);
    // Checks whatever is on screen at the moment it is called and skips the rest, so each view has
    // to be opened before its call. The ASSERT inside leaves only the lambda.
    const auto verifier = [&](const std::string& vue) {
        SCOPED_TRACE(vue);
        temps.avancer(0.05);
        for (QWidget* qw : fenetre().findChildren<QWidget*>()) {
            auto* w = dynamic_cast<WidgetKit*>(qw);
            if (!w || !w->isVisibleTo(&fenetre())) continue;
            if (dynamic_cast<Pastille*>(w) || dynamic_cast<FondArrondi*>(w) || dynamic_cast<Card*>(w) ||
                dynamic_cast<ImageArrondie*>(w) || dynamic_cast<IconeStat*>(w))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_TRUE(a);
            // Fails only if both are empty: a painted text may speak through its value instead of
            // its name.
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty() && a->text(QAccessible::Value).isEmpty())
                << typeid(*w).name() << " " << w->objectName().toStdString();
            for (int i = 0; i < a->childCount(); ++i) EXPECT_FALSE(a->child(i)->text(QAccessible::Name).isEmpty());
        }
        for (QWidget* w : fenetre().ordre_de_lecture())
            EXPECT_FALSE(nom_lu(w).isEmpty()) << typeid(*w).name() << " " << w->objectName().toStdString();
    };
    verifier("home with the welcome card");
    fenetre().montrer_reglages();
    // The settings show one group at a time, so each is opened in turn; otherwise the widgets of
    // the others would be skipped as hidden.
    for (const auto& [groupe, cle] : VueReglages::GROUPES()) {
        fenetre().vue_reglages().montrer_groupe(groupe);
        verifier(groupe);
    }
}

// The face as a screen reader hears it, and the window's name after its title.
TEST_F(FenetreTest, TheFaceAndTheWindowAreHeard) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "accueil_vu": true, "work": 90})");
    demarrer();
    temps.avancer(1.0);
    montrer();
    QWidget* cadran = fenetre().vue_accueil().face().canvas();
    // The clock, the phase and the session are joined in one name. A work length of 90 seconds
    // gives 01:30, and the two seconds run below give 01:28.
    EXPECT_EQ(nom_lu(cadran).toStdString(), "01:30, Travail, Session 1 / 4");
    moteur().toggle();
    temps.avancer(2.0);
    EXPECT_EQ(nom_lu(cadran).toStdString(), "01:28, Travail, Session 1 / 4");
    EXPECT_EQ(nom_lu(&fenetre()).toStdString(), "01:28 Korvel - Travail");
}

}  // namespace
}  // namespace korvel
