/*
 * Drives the break panel with the real engine, settings and journal, under a fake clock and
 * scripted draws. The fixture writes a settings file, builds the objects and wires them: the
 * engine calls the bridge, the bridge signals the panel, and the panel's own signals are recorded
 * or sent back to the engine. A test adjusts the catalogue or the office plan first, then calls
 * demarrer(), brings a break on, presses buttons and reads widgets, session state or journal
 * entries. Layout has to be settled before positions are read, which the pressing helpers do
 * themselves.
 */
#include "ui/pause/panneau_pause.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/pont_moteur.h"
#include "core/absence.h"
#include "core/couleurs.h"
#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/journal.h"
#include "storage/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/faux_ecouteurs.h"
#include "support/catalogue_de_test.h"
#include "support/faux_temps.h"
#include "ui/kit/card.h"
#include "ui/kit/case_etat.h"
#include "ui/kit/image_arrondie.h"
#include "ui/kit/jauge.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"

namespace korvel {
namespace {

using test::catalogue_de_test;

// qRgb() sets full alpha, as pixel() does on an RGB32 image, so the two values compare directly.
constexpr QRgb ROUGE = qRgb(0xd0, 0x31, 0x2a);

// A picture with no background: a red disc in the middle of a transparent square.
void ecrire_illustration(const std::filesystem::path& fichier) {
    // The disc covers 100 to 300 on both axes, which leaves a transparent quarter on every side
    // for the tests that look behind the picture.
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(ROUGE));
        p.drawEllipse(QPointF(200, 200), 100, 100);
    }
    // QImage::save() does not create directories, so they have to exist first.
    std::filesystem::create_directories(fichier.parent_path());
    // ASSERT_TRUE returns from this function alone, but a fatal failure during SetUp() also keeps
    // gtest from running the test's body.
    ASSERT_TRUE(image.save(QString::fromStdString(fichier.string())));
}

// The members' order matters: they are destroyed from last to first, so the window and its panel
// go before the engine, the bridge, the journal and the settings they were built on.
class PanneauTest : public ::testing::Test {
public:
    test::DossierTemporaire home;
    test::FauxTemps temps;
    test::FauxEcouteurs plan;  // the office-day plan only
    // The panel's draws, in order; 0 (the first candidate) once used up.
    std::deque<double> tirages;
    Contenus catalogue = catalogue_de_test();
    std::unique_ptr<Reglages> reglages;
    std::unique_ptr<Journal> journal;
    Absence absence{nullptr};
    std::unique_ptr<PontMoteur> pont;
    std::unique_ptr<Moteur> moteur;
    std::unique_ptr<QWidget> fenetre;
    // Not owned here: the panel is a child of fenetre and is deleted with it. Null until
    // demarrer() has run.
    PanneauPause* panneau = nullptr;
    // The values of ouverture_changee in order of arrival, so {true, false} means one opening
    // followed by one closing.
    std::vector<bool> ouvertures;
    int premiers_plans = 0;

    // The expected texts are in French, and the picture must be on disk before a panel looks for
    // it.
    void SetUp() override {
        set_langue("fr");
        ecrire_illustration(home / "contenus" / "illustrations" / "trois@2x.png");
    }
    // The language is shared by the whole process; a test that switches it would otherwise change
    // the texts seen by the next one.
    void TearDown() override { set_langue("fr"); }

    // The panel in a window of the program's width, heard by the engine as
    // the application wires it, with these settings (short phases in seconds).
    void demarrer(const std::string& reglages_json = R"({"short": 90})") {
        // Dependents go before what they depend on, which lets a test call demarrer() twice. The
        // draws, the plan and the catalogue are left as the test set them.
        fenetre.reset();
        moteur.reset();
        pont.reset();
        journal.reset();
        reglages.reset();
        ouvertures.clear();
        premiers_plans = 0;
        std::string texte = reglages_json;
        // Inserted just after the opening brace and ending with a comma, so the argument must
        // start with "{" and hold at least one member. {"short": 90} becomes {"en_secondes": true,
        // "work": 10, "short": 90}.
        texte.insert(1, R"("en_secondes": true, "work": 10, )");
        home.ecrire(".korvel.json", texte);
        reglages = std::make_unique<Reglages>(home.chemin(), temps);
        journal = std::make_unique<Journal>(home.chemin());
        // The bridge is built before the panel, so the callback reads panneau when it is called,
        // not now; nothing may ask for the context until the panel exists.
        pont = std::make_unique<PontMoteur>(*journal, absence, [this] {
            ContexteEntree ctx;
            panneau->completer_contexte(ctx);
            return ctx;
        });
        moteur =
            std::make_unique<Moteur>(reglages->cfg(), temps, temps,
                                     EcouteursMoteur{.journal = pont.get(), .affichage = pont.get(), .bureau = &plan});
        fenetre = std::make_unique<QWidget>();
        // 680 less the two side margins of 24 leaves 632 for the panel, the width that the tests
        // on cards and tiles expect.
        fenetre->setFixedWidth(680);
        auto* pile = new QVBoxLayout(fenetre.get());
        pile->setContentsMargins(24, 20, 24, 20);
        panneau =
            new PanneauPause(fenetre.get(), *reglages, *moteur, *journal, catalogue, temps, home / "contenus", [this] {
                if (tirages.empty()) return 0.0;
                const double u = tirages.front();
                tirages.pop_front();
                return u;
            });
        pile->addWidget(panneau);
        // The stretch takes the spare height, so the panel keeps its own height at the top instead
        // of being stretched.
        pile->addStretch(1);
        QObject::connect(pont.get(), &PontMoteur::panneau_pause_demande, panneau, &PanneauPause::maj_panneau_pause);
        QObject::connect(panneau, &PanneauPause::ouverture_changee, [this](bool o) { ouvertures.push_back(o); });
        QObject::connect(panneau, &PanneauPause::premier_plan_demande, [this] { ++premiers_plans; });
        QObject::connect(panneau, &PanneauPause::report_demande,
                         [this](const std::string& p) { moteur->differer_pause(p, PanneauPause::REPIT); });
        panneau->apply_theme(palette_du_theme("light"), couleur_phase("light", "work"), couleur_phase("light", "dej"));
        // This comes after the connections, so whatever the engine announces finds the panel
        // listening and the context callback finds a valid pointer.
        moteur->reset();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    // The first work session runs to its end: the short break begins.
    void vers_la_pause() {
        // Ten seconds is the work length that demarrer() writes into the settings, so the session
        // ends exactly here.
        moteur->toggle();
        temps.avancer(10.0);
        ASSERT_EQ(moteur->phase(), "short");
        mise_en_page();
    }

    // What the event loop does before a paint.
    void mise_en_page() {
        // Showing, hiding or retexting widgets only posts layout requests. Without delivering them
        // and activating the layout, the tests would read the previous positions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        fenetre->layout()->activate();
    }

    // isVisibleTo() ignores whether the panel itself is hidden, so a button of a closed panel
    // would still count as visible; the second condition rules that out.
    bool visible(const QWidget* w) const { return w->isVisibleTo(panneau) && panneau->isVisible(); }

    void appuyer(Pilule* p) {
        // A test must not press what a user could not see, so a hidden button fails here, under
        // its own text.
        ASSERT_TRUE(visible(p)) << p->texte();
        QTest::mouseClick(p, Qt::LeftButton);
        mise_en_page();
    }

    // A part of the panel, by its name.
    template <class T = QWidget>
    T* enfant(const char* nom) const {
        // A name that is not found is reported here, but the null pointer is still returned to the
        // caller.
        T* w = panneau->findChild<T*>(nom);
        EXPECT_TRUE(w) << nom;
        return w;
    }
    Pilule* bouton(const char* nom) const { return enfant<Pilule>(nom); }
    QLabel* label(const char* nom) const { return enfant<QLabel>(nom); }
    // The kit's widgets have no meta-object of their own: found by name, not by type.
    std::vector<CaseEtat*> cases() const {
        std::vector<CaseEtat*> v;
        // The cast rests on the name alone: a widget named "case_..." must be a CaseEtat. Some
        // tests also use positions in this list, such as 4 for the head and 7 for feeling fine.
        for (QWidget* w : panneau->findChildren<QWidget*>(QRegularExpression("^case_")))
            v.push_back(static_cast<CaseEtat*>(w));
        return v;
    }
    void appuyer(const char* nom) { appuyer(bouton(nom)); }

    void choisir_case(const std::string& zone) {
        // The list is built before the click, so it stays usable when the tiles are hidden by it.
        // A key that matches no tile clicks nothing and fails nothing here.
        for (CaseEtat* c : cases())
            if (c->cle() == zone) {
                ASSERT_TRUE(visible(c));
                QTest::mouseClick(c, Qt::LeftButton);
            }
        mise_en_page();
    }

    const SeancePause& seance() const { return panneau->seance(); }
    // "?" stands for a record without an id and "none" for no record, so a failed comparison tells
    // the two apart.
    std::string id_courant() const {
        return seance().pause_courante() ? seance().pause_courante()->id.value_or("?") : std::string("none");
    }

    // Top of a widget in the panel's coordinates.
    int haut(const QWidget* w) const { return w->mapTo(panneau, QPoint(0, 0)).y(); }
    int bas(const QWidget* w) const { return haut(w) + w->height(); }

    // Needs at least one entry in the history, since back() on an empty one is undefined.
    const EntreeJournal& derniere_entree() const { return journal->historique().back(); }
};

// With no draws queued, each draw is 0 and picks the first candidate, hence "trois".
TEST_F(PanneauTest, AShortBreakShowsItsExerciseInTheOrderOfTheCard) {
    demarrer();
    vers_la_pause();
    ASSERT_TRUE(panneau->pause_visible());
    EXPECT_EQ(seance().ecran(), SeancePause::Ecran::Exercice) << "90 s is too short for the question";
    EXPECT_EQ(ouvertures, std::vector<bool>{true});
    EXPECT_EQ(premiers_plans, 1);
    EXPECT_EQ(id_courant(), "trois");
    ASSERT_TRUE(seance().conseil_courant());

    EXPECT_EQ(label("titre")->text(), "Trois temps");
    EXPECT_EQ(label("sous_titre")->text(), "Corps – environ 2 min") << "90 s: 1.5 min rounds to even";
    EXPECT_EQ(label("source")->text(), "Exercice issu de\u00a0: Une pratique connue");

    // Top to bottom in the card, then below it.
    const char* suite_carte[] = {"illustration", "titre",    "sous_titre", "position",
                                 "etape_texte",  "securite", "autrement",  "bouton_suivant"};
    // Each part is compared with the one before it. On whole pixels, bottom < top + 1 means bottom
    // <= top: parts may touch but not overlap.
    for (std::size_t i = 1; i < std::size(suite_carte); ++i) {
        SCOPED_TRACE(suite_carte[i]);
        ASSERT_TRUE(visible(enfant(suite_carte[i])));
        EXPECT_LT(bas(enfant(suite_carte[i - 1])), haut(enfant(suite_carte[i])) + 1);
    }
    const char* dessous[] = {"pause_card", "source", "conseil_zone", "pause_ligne_actions"};
    for (std::size_t i = 1; i < std::size(dessous); ++i) {
        SCOPED_TRACE(dessous[i]);
        ASSERT_TRUE(visible(enfant(dessous[i])));
        EXPECT_LE(bas(enfant(dessous[i - 1])), haut(enfant(dessous[i])));
    }
    for (const char* nom : {"titre", "etape_texte", "securite", "autrement", "citation", "source"})
        EXPECT_EQ(label(nom)->width(), 588) << nom << ": the card's 632 less 44";
    EXPECT_EQ(enfant("pause_card")->width(), 632);
    EXPECT_FALSE(visible(enfant("zone_ressenti")));
    EXPECT_FALSE(visible(enfant("etat_zone")));
}

TEST_F(PanneauTest, AWaterReminderTakesTheTipsPlaceWithoutAGestureLine) {
    demarrer(R"({"short": 90, "hydratation": true})");
    // Queued before the break begins, since draws are taken from the front in the order the panel
    // asks for them.
    tirages = {0.0, 0.1, 0.0};  // the break, then below the reminder's chance, then the first reminder
    vers_la_pause();
    ASSERT_TRUE(seance().conseil_courant());
    EXPECT_EQ(seance().conseil_courant()->signal, "eau");
    const auto labels = enfant("conseil_zone")->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->text(), "Au passage\u00a0: Un verre d'eau");
    EXPECT_TRUE(visible(labels[1]));
    EXPECT_FALSE(visible(labels[2])) << "a reminder has no gesture";
}

// Both effects are checked: the choice is stored in the settings, and the record on display is
// replaced without waiting for the next break.
TEST_F(PanneauTest, ACategoryChosenByHandDrivesTheNextChoiceAtOnce) {
    demarrer();
    vers_la_pause();
    ASSERT_EQ(id_courant(), "trois");
    panneau->choisir_categorie("yeux");
    EXPECT_EQ(reglages->cfg().texte(cles::pause_categorie), "yeux");
    EXPECT_EQ(id_courant(), "muette");
}

TEST_F(PanneauTest, InksFollowTheirRoles) {
    demarrer();
    vers_la_pause();
    // Two presses reach the third and last step, where the quote shows. The theme changes only
    // afterwards, so labels already filled must take their new inks.
    appuyer("bouton_suivant");
    appuyer("bouton_suivant");
    const Palette pal = palette_du_theme("dark");
    const std::string accent = couleur_phase("dark", "short");
    const std::string dej = couleur_phase("dark", "dej");
    panneau->apply_theme(pal, accent, dej);
    const struct {
        const char* nom;
        std::string encre;
    } cas[] = {
        {"titre", pal.text},  {"sous_titre", pal.muted}, {"position", accent}, {"etape_texte", pal.text},
        {"citation", accent}, {"source", pal.muted},     {"securite", dej},    {"autrement", pal.text},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(label(c.nom)->palette().color(QPalette::WindowText), qcouleur(c.encre));
    }
    // The picture keeps no background of its own: its corners and edges show the card.
    auto* illustration = enfant<ImageArrondie>("illustration");
    // Black is used because it would remain wherever nothing is painted. On a side of 150 the disc
    // runs from about 37 to 112, so y 3 falls in the transparent part, where the card's colour is
    // expected.
    QImage image(illustration->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        illustration->peindre(p);
    }
    EXPECT_EQ(image.pixel(image.width() / 2, 3), qcouleur(pal.card).rgb()) << "transparent, not black";
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), ROUGE);
}

// Step after step the gauge lights up, the last step shows its quote, and
// the buttons stay under the pointer.
TEST_F(PanneauTest, TheGaugeLightsEveryStepUpToTheCurrentOne) {
    // Set before demarrer(). The second step is now taller than the others, so the buttons would
    // move between steps unless the room for it were kept from the start.
    catalogue.pauses[0].steps[1] =
        "Deux, et une phrase assez longue pour tenir sur deux lignes au moins, voire trois "
        "selon la police que le système prête à ce test.";
    demarrer();
    vers_la_pause();
    const Palette pal = palette_du_theme("light");
    const std::string accent = "#117a4b";
    panneau->apply_theme(pal, accent, couleur_phase("light", "dej"));
    auto* jauge = enfant<Jauge>("jauge");
    EXPECT_EQ(jauge->width(), 62) << "3 bars of 18, 4 apart";
    EXPECT_EQ(jauge->height(), 3);
    // Both heights are taken on the first step and serve as the reference for the other two.
    const int suivant_y = haut(bouton("bouton_suivant"));
    const int actions_y = haut(enfant("pause_ligne_actions"));
    const struct {
        int etape;
        const char* position;
        const char* precedent_ton;
        const char* suivant;
        bool citation;
    } cas[] = {
        {1, "Étape 1 sur 3", "discret", "Suivant", false},
        {2, "Étape 2 sur 3", "neutre", "Suivant", false},
        {3, "Étape 3 sur 3", "neutre", "C'est fait", true},
    };
    for (const auto& c : cas) {
        // The session's index starts at 0 and the table's steps at 1, so the loop below presses
        // until index + 1 equals the step wanted.
        SCOPED_TRACE(c.etape);
        while (seance().pause_index() + 1 < c.etape) appuyer("bouton_suivant");
        EXPECT_EQ(label("position")->text(), QString::fromUtf8(c.position));
        EXPECT_EQ(bouton("etape_precedente")->ton(), c.precedent_ton);
        EXPECT_EQ(bouton("bouton_suivant")->texte(), c.suivant);
        EXPECT_EQ(visible(label("citation")), c.citation);
        EXPECT_EQ(haut(bouton("bouton_suivant")), suivant_y) << "the navigation stays where it is";
        EXPECT_EQ(haut(enfant("pause_ligne_actions")), actions_y) << "and so do the actions";
        QImage image(jauge->size(), QImage::Format_RGB32);
        {
            QPainter p(&image);
            jauge->peindre(p);
        }
        // Bars start every 22 pixels (18 plus a gap of 4), and 9 more lands in the middle of one:
        // 9, 31 and 53. At step 2, bars 0 and 1 take the accent and bar 2 the separator's colour.
        for (int barre = 0; barre < 3; ++barre)
            EXPECT_EQ(image.pixel(barre * 22 + 9, 1), qcouleur(barre < c.etape ? accent : pal.separator).rgb())
                << "bar " << barre;
    }
    // From index 2, two presses return to 0; the third finds nothing before it.
    appuyer("etape_precedente");
    appuyer("etape_precedente");
    EXPECT_EQ(seance().pause_index(), 0);
    appuyer("etape_precedente");
    EXPECT_EQ(seance().pause_index(), 0) << "no question on a short break: the first step stays";
}

// "Une autre" pressed again and again: the actions never move up under the
// pointer when a shorter break comes.
TEST_F(PanneauTest, TheActionRowStaysUnderThePointerThroughAnotherOne) {
    catalogue.pauses[1].duration = 60;  // every break fits
    demarrer();
    vers_la_pause();
    ASSERT_EQ(id_courant(), "trois") << "the tallest card: a picture, notes, a source";
    const int y = haut(enfant("pause_ligne_actions"));
    // Draws stay at 0, the first candidate, and the expected ids alternate because the record on
    // display is not offered again.
    for (const char* suivante : {"deux", "trois", "deux"}) {
        appuyer("une_autre");
        ASSERT_EQ(id_courant(), suivante);
        EXPECT_EQ(haut(enfant("pause_ligne_actions")), y) << suivante;
    }
}

// The last step's button finishes the exercise: the feeling, then thanks,
// then the panel goes.
TEST_F(PanneauTest, TheLastStepLeadsToTheFeelingAndAFeelingIsThanked) {
    demarrer();
    vers_la_pause();
    // The first two presses move to steps 2 and 3; the third one, on the last step, finishes the
    // exercise.
    for (int i = 0; i < 3; ++i) appuyer("bouton_suivant");
    EXPECT_EQ(seance().pause_faite(), true);
    EXPECT_TRUE(visible(enfant("zone_ressenti")));
    EXPECT_EQ(label("question_ressenti")->text(), "Comment te sens-tu\u00a0?");
    for (const char* cache : {"pause_ligne_actions", "bouton_suivant", "etape_texte", "securite"})
        EXPECT_FALSE(visible(enfant(cache))) << cache;
    EXPECT_TRUE(visible(label("citation"))) << "the last step's quote stays";
    EXPECT_EQ(enfant("conseil_zone")->contentsMargins(), QMargins(14, 10, 14, 0));
    appuyer("ressenti_mieux");
    EXPECT_EQ(label("question_ressenti")->text(), "Noté, merci.");
    EXPECT_FALSE(visible(bouton("ressenti_pareil")));
    EXPECT_TRUE(panneau->pause_visible());
    // The constant is in milliseconds and the fake clock advances in seconds.
    temps.avancer(SeancePause::MERCI_MS / 1000.0);
    EXPECT_FALSE(panneau->pause_visible());
    // One opening and one closing in all: moving from the exercise to the feeling and the thanks
    // is not announced as a change.
    EXPECT_EQ(ouvertures, (std::vector<bool>{true, false}));
}

TEST_F(PanneauTest, ARecordWithoutStepsShowsNoStepsNorNavigation) {
    // The braces copy the third record before the assignment replaces the list that holds it.
    catalogue.pauses = {catalogue.pauses[2]};
    demarrer();
    vers_la_pause();
    ASSERT_EQ(id_courant(), "muette");
    for (const char* cache : {"etape_texte", "bouton_suivant", "citation", "illustration"})
        EXPECT_FALSE(visible(enfant(cache))) << cache;
    // Without steps there is no last-step button, so the exercise is ended from the action row.
    appuyer("terminer");
    EXPECT_TRUE(visible(enfant("zone_ressenti")));
}

TEST_F(PanneauTest, TheQuestionComesFirstOnALongBreakAndItsTilesLeadToTheExercise) {
    demarrer(R"({"short": 300})");
    vers_la_pause();
    ASSERT_EQ(seance().ecran(), SeancePause::Ecran::Question);
    EXPECT_TRUE(visible(enfant("etat_zone")));
    EXPECT_FALSE(visible(enfant("pause_card")));
    EXPECT_FALSE(visible(enfant("pause_ligne_actions")));
    // Two per row, 311 wide, 10 apart.
    ASSERT_EQ(cases().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const CaseEtat* c = cases()[i];
        // Two tiles of 311 and the gap of 10 fill the 632 of the panel, which puts the second
        // column at x 321.
        EXPECT_EQ(c->width(), 311);
        EXPECT_EQ(c->mapTo(panneau, QPoint(0, 0)).x(), i % 2 == 0 ? 0 : 321);
        // Rows are 72 apart, measured from the first tile of the same column. Tile 5 is in column
        // 1, row 2: 144 below tile 1.
        EXPECT_EQ(haut(c), haut(cases()[i % 2]) + static_cast<int>(i / 2) * 72);
    }
    choisir_case("tete");
    EXPECT_EQ(id_courant(), "deux") << "the one break for the head";
    EXPECT_TRUE(visible(enfant("pause_card")));
    EXPECT_FALSE(visible(enfant("etat_zone")));
    EXPECT_TRUE(cases()[4]->choisie());
    // Back from the first step: the question again, unmarked.
    appuyer("etape_precedente");
    ASSERT_TRUE(visible(enfant("etat_zone")));
    for (const CaseEtat* c : cases()) EXPECT_FALSE(c->choisie());
    choisir_case("yeux");
    EXPECT_EQ(id_courant(), "muette");
}

TEST_F(PanneauTest, OpensKeepsAndClosesWithTheEngine) {
    demarrer();
    EXPECT_FALSE(panneau->pause_visible()) << "work";
    // Skipping work moves on to the break without starting its clock, and the panel waits for that
    // clock to run.
    moteur->skip();
    EXPECT_FALSE(panneau->pause_visible()) << "a break not running yet";
    moteur->toggle();
    ASSERT_TRUE(panneau->pause_visible()) << "the break starts being timed";
    EXPECT_EQ(premiers_plans, 1);
    auto* illustration = enfant<ImageArrondie>("illustration");
    EXPECT_FALSE(illustration->image().isNull());
    moteur->toggle();
    EXPECT_TRUE(panneau->pause_visible()) << "paused: the exercise stays";
    moteur->toggle();
    // Closing the panel this way ends the exercise but not the break, whose 90 s keep running in
    // the engine.
    appuyer("bouton_passer");
    EXPECT_FALSE(panneau->pause_visible());
    EXPECT_TRUE(illustration->image().isNull()) << "the picture goes with the panel";
    EXPECT_TRUE(moteur->running()) << "the break goes on";
    temps.avancer(91.0);
    EXPECT_EQ(moteur->phase(), "work");
    // Pausing and resuming added nothing to the list, and neither did the break's end, as the
    // panel was already closed.
    EXPECT_EQ(ouvertures, (std::vector<bool>{true, false}));
    EXPECT_TRUE(panneau->isHidden());
}

// An office-day reset in the middle of a break, then Play: the panel comes
// back whole, with every action, the tip, or the question if it was asked.
TEST_F(PanneauTest, AnOfficeDayResetThenPlayShowsThePanelWhole) {
    plan.bureau = true;
    plan.plan = {test::bloc(2, "short", 600)};
    // Each pass rebuilds the whole fixture through demarrer(), while the office plan set above is
    // kept.
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question ? "the question" : "an exercise");
        demarrer();
        moteur->toggle();
        mise_en_page();
        ASSERT_TRUE(panneau->pause_visible());
        // Both passes open on the question; answering it here gives the one that resets during an
        // exercise.
        if (!question) choisir_case("nuque");  // the office break of 3000 s asks first
        moteur->reset();
        mise_en_page();
        EXPECT_FALSE(panneau->pause_visible());
        moteur->toggle();
        mise_en_page();
        ASSERT_TRUE(panneau->pause_visible());
        // The panel returns to the screen it was on: a question left open is asked again, an
        // answered one is not, so exactly one of the two sets of widgets shows.
        EXPECT_EQ(visible(enfant("etat_zone")), question);
        for (const char* nom : {"pause_card", "terminer", "bouton_passer", "une_autre", "conseil_zone"})
            EXPECT_EQ(visible(enfant(nom)), !question) << nom;
    }
}

// With nothing to suggest, the break still runs its time, but no panel opens and no signal is
// sent.
TEST_F(PanneauTest, AnEmptyCatalogueNeverOpensThePanel) {
    catalogue.pauses.clear();
    demarrer();
    vers_la_pause();
    EXPECT_FALSE(panneau->pause_visible());
    EXPECT_TRUE(ouvertures.empty());
    EXPECT_TRUE(moteur->running());
}

// In strict mode the waiting "Passer" counts down, looks unavailable and is
// not pressed; the other actions never wait.
TEST_F(PanneauTest, StrictModeHoldsOnlySkipForFortyFiveSeconds) {
    // The question is turned off so that the exercise and its action row come up at once, even on
    // a break of 300 s.
    demarrer(R"({"short": 300, "demander_etat": false, "strict": true})");
    vers_la_pause();
    Pilule* passer = bouton("bouton_passer");
    EXPECT_EQ(passer->texte(), "Passer dans 45 s");
    EXPECT_FALSE(passer->isEnabled());
    // Muted: its text fainter than the neighbouring pill's, its fill nearer the background.
    const auto peinture = [](const Pilule* p) {
        QImage image(p->size(), QImage::Format_RGB32);
        QPainter peintre(&image);
        p->peindre(peintre);
        return image;
    };
    const Palette pal = palette_du_theme("light");
    const QImage attente = peinture(passer);
    const QImage voisine = peinture(bouton("plus_tard"));
    const auto ecart = [](QRgb a, const std::string& b) {
        const QColor c = qcouleur(b);
        return std::abs(qRed(a) - c.red()) + std::abs(qGreen(a) - c.green()) + std::abs(qBlue(a) - c.blue());
    };
    // The distance adds up the gaps in red, green and blue. At the same point of both pills, the
    // smaller sum is the fill nearer the background.
    EXPECT_LT(ecart(attente.pixel(8, 15), pal.bg), ecart(voisine.pixel(8, 15), pal.bg));
    QTest::mouseClick(passer, Qt::LeftButton);
    EXPECT_TRUE(panneau->pause_visible()) << "a press does nothing";
    temps.avancer(20.0);
    // The label is refreshed by this call: 45 less the 20 s elapsed leaves 25.
    panneau->maj_bouton_passer();
    EXPECT_EQ(passer->texte(), "Passer dans 25 s");
    appuyer("une_autre");
    EXPECT_EQ(passer->texte(), "Passer dans 45 s") << "a new record, a new count";
    // Exactly 45 s, counted from the new record, is enough: the button becomes usable on the
    // limit, not after it.
    temps.avancer(45.0);
    panneau->maj_bouton_passer();
    EXPECT_EQ(passer->texte(), "Passer");
    EXPECT_EQ(passer->ton(), "neutre");
    EXPECT_TRUE(passer->isEnabled());
    appuyer(passer);
    EXPECT_FALSE(panneau->pause_visible());

    // "Terminer" never waits.
    moteur->skip();
    // The engine went on running after the skip, so the next work session needs no toggle to end
    // after its 10 s.
    temps.avancer(10.0);
    ASSERT_EQ(moteur->phase(), "short");
    EXPECT_EQ(passer->texte(), "Passer dans 45 s");
    appuyer("terminer");
    EXPECT_TRUE(visible(enfant("zone_ressenti")));
}

// The presses reach the break's entry, written when the phase closes.
TEST_F(PanneauTest, ThePressesReachTheBreaksEntry) {
    demarrer(R"({"short": 300})");
    vers_la_pause();
    choisir_case("nuque");
    appuyer("terminer");
    appuyer("ressenti_moins_bien");
    // Counted after the presses and before the phase ends, so the one extra entry checked below is
    // the one written at the close.
    const std::size_t avant = journal->historique().size();
    // One second past the 300 s of the break, to be sure that the phase has closed.
    temps.avancer(301.0);
    ASSERT_EQ(journal->historique().size(), avant + 1);
    EXPECT_EQ(derniere_entree().pause_id, "trois");
    EXPECT_EQ(derniere_entree().etat, "nuque");
    EXPECT_EQ(derniere_entree().pause_faite, true);
    EXPECT_EQ(derniere_entree().ressenti, "moins_bien");
}

TEST_F(PanneauTest, LaterPutsTheSameBreakOffForFiveMinutesOfWork) {
    demarrer(R"({"short": 120, "demander_etat": false})");
    vers_la_pause();
    temps.avancer(4.0);
    const std::size_t avant = journal->historique().size();
    appuyer("plus_tard");
    EXPECT_FALSE(panneau->pause_visible());
    // Putting the break off closes its entry at once, marked neither finished nor skipped.
    ASSERT_EQ(journal->historique().size(), avant + 1);
    const EntreeJournal& e = derniere_entree();
    EXPECT_EQ(e.type, "short");
    EXPECT_FALSE(e.terminee);
    EXPECT_FALSE(e.sautee);
    EXPECT_EQ(e.pause_id, "trois");
    // Empty rather than false: the user said nothing about the exercise.
    EXPECT_EQ(e.pause_faite, std::nullopt);
    EXPECT_EQ(moteur->phase(), "work");
    EXPECT_EQ(moteur->session(), 1);
    // The respite replaces the usual work length of 10, and the session number stays at 1, so the
    // delay does not count as another session.
    EXPECT_EQ(moteur->total(), PanneauPause::REPIT);
    EXPECT_TRUE(moteur->running());
    temps.avancer(PanneauPause::REPIT + 0.5);
    EXPECT_EQ(moteur->phase(), "short");
    EXPECT_EQ(moteur->session(), 1);
    // The 4 s already spent are not deducted: the total is 120 again, not 116.
    EXPECT_EQ(moteur->total(), 120) << "the break comes back whole";
    EXPECT_TRUE(panneau->pause_visible());
    EXPECT_FALSE(journal->historique().back().sautee);
}

TEST_F(PanneauTest, LaterIsNotOfferedOnAnOfficeDay) {
    plan.bureau = true;
    plan.plan = {test::bloc(2, "short", 600)};
    demarrer();
    moteur->toggle();
    mise_en_page();
    ASSERT_TRUE(panneau->pause_visible());
    // The office break opens on the question, which hides the action row; answering it makes the
    // check on "plus_tard" meaningful, since "une_autre" beside it is visible.
    choisir_case("nuque");
    EXPECT_FALSE(visible(bouton("plus_tard")));
    EXPECT_TRUE(visible(bouton("une_autre")));
}

TEST_F(PanneauTest, TheIllustrationFollowsTheScreensHeight) {
    // The side changes from 150 to 200 at a height of 1200, tested on both sides of the limit, and
    // an unknown height gives 150.
    const struct {
        std::optional<int> hauteur;
        int cote;
    } cas[] = {{1080, 150}, {1199, 150}, {1200, 200}, {1600, 200}, {std::nullopt, 150}};
    for (const auto& c : cas) EXPECT_EQ(PanneauPause::largeur_pour_ecran(c.hauteur), c.cote) << c.hauteur.value_or(-1);
    demarrer();
    vers_la_pause();
    // Compared with the panel's own value rather than a number, because the height of the screen
    // depends on the machine running the test.
    EXPECT_EQ(enfant("illustration")->width(), panneau->largeur_illustration());
    EXPECT_EQ(enfant("illustration")->height(), panneau->largeur_illustration());
}

TEST_F(PanneauTest, ALanguageSwitchRetextsTheControlsAndTheBreakShown) {
    demarrer();
    vers_la_pause();
    // Changing the language does not touch texts already on the widgets; actualiser_langue() is
    // the call that rewrites them.
    set_langue("en");
    panneau->actualiser_langue();
    const std::pair<const char*, const char*> boutons[] = {
        {"bouton_suivant", "Next"},       {"etape_precedente", "Previous step"},
        {"terminer", "Finish"},           {"plus_tard", "Later"},
        {"bouton_passer", "Skip"},        {"une_autre", "Another one"},
        {"ressenti_moins_bien", "Worse"},
    };
    for (const auto& [nom, texte] : boutons) EXPECT_EQ(bouton(nom)->texte(), texte) << nom;
    EXPECT_EQ(label("position")->text(), "Step 1 of 3");
    EXPECT_EQ(cases()[7]->libelle(), "I'm doing fine");
    EXPECT_EQ(label("sous_titre")->text(), "Body – about 2 min");
    // Texts produced after the switch are checked too: a new record, then the thanks.
    appuyer("une_autre");
    EXPECT_EQ(label("sous_titre")->text(), "Eyes – about 1 min");
    appuyer("terminer");
    appuyer("ressenti_pareil");
    EXPECT_EQ(label("question_ressenti")->text(), "Noted, thanks.");
}

}  // namespace
}  // namespace korvel
