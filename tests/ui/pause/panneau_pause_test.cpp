#include "ui/pause/panneau_pause.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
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
#include "support/faux_temps.h"
#include "ui/kit/card.h"
#include "ui/kit/case_etat.h"
#include "ui/kit/image_arrondie.h"
#include "ui/kit/jauge.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"

namespace korvel {
namespace {

// Three breaks and one tip, each made to show one thing: a record with
// everything (steps, quote, notes, source, a picture), one for the zone
// "tete", one without steps.
Contenus catalogue_de_test() {
    Contenus c;
    c.pauses.push_back({.id = "trois",
                        .title = "Trois temps",
                        .category = "corps",
                        .duration = 90,
                        .zones = {"nuque"},
                        .steps = {"Un", "Deux", "Trois"},
                        .quote = "Et voilà.",
                        .securite = "Sans forcer.",
                        .autrement = "Assis.",
                        .source = "Une pratique connue"});
    c.pauses.push_back({.id = "deux",
                        .title = "Deux temps",
                        .category = "mental",
                        .duration = 150,
                        .zones = {"tete"},
                        .steps = {"A", "B"}});
    c.pauses.push_back({.id = "muette", .title = "Sans étapes", .category = "yeux", .zones = {"yeux"}});
    c.conseils.push_back({.signal = "nuque",
                          .title = "Écran à hauteur",
                          .texte = "Le haut de l'écran à hauteur des yeux.",
                          .geste = "Recule l'écran d'une main."});
    return c;
}

constexpr QRgb ROUGE = qRgb(0xd0, 0x31, 0x2a);

// A picture with no background: a red disc in the middle of a transparent square.
void ecrire_illustration(const std::filesystem::path& fichier) {
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(ROUGE));
        p.drawEllipse(QPointF(200, 200), 100, 100);
    }
    std::filesystem::create_directories(fichier.parent_path());
    ASSERT_TRUE(image.save(QString::fromStdString(fichier.string())));
}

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
    PanneauPause* panneau = nullptr;
    std::vector<bool> ouvertures;
    int premiers_plans = 0;

    void SetUp() override {
        set_langue("fr");
        ecrire_illustration(home / "contenus" / "illustrations" / "trois@2x.png");
    }
    void TearDown() override { set_langue("fr"); }

    // The panel in a window of the program's width, heard by the engine as
    // the application wires it, with these settings (short phases in seconds).
    void demarrer(const std::string& reglages_json = R"({"short": 60})") {
        fenetre.reset();
        moteur.reset();
        pont.reset();
        journal.reset();
        reglages.reset();
        ouvertures.clear();
        premiers_plans = 0;
        std::string texte = reglages_json;
        texte.insert(1, R"("en_secondes": true, "work": 10, )");
        home.ecrire(".korvel.json", texte);
        reglages = std::make_unique<Reglages>(home.chemin(), temps);
        journal = std::make_unique<Journal>(home.chemin());
        pont = std::make_unique<PontMoteur>(*journal, absence, [this] {
            ContexteEntree ctx;
            panneau->completer_contexte(ctx);
            return ctx;
        });
        moteur =
            std::make_unique<Moteur>(reglages->cfg(), temps, temps,
                                     EcouteursMoteur{.journal = pont.get(), .affichage = pont.get(), .bureau = &plan});
        fenetre = std::make_unique<QWidget>();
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
        pile->addStretch(1);
        QObject::connect(pont.get(), &PontMoteur::panneau_pause_demande, panneau, &PanneauPause::maj_panneau_pause);
        QObject::connect(panneau, &PanneauPause::ouverture_changee, [this](bool o) { ouvertures.push_back(o); });
        QObject::connect(panneau, &PanneauPause::premier_plan_demande, [this] { ++premiers_plans; });
        QObject::connect(panneau, &PanneauPause::report_demande,
                         [this](const std::string& p) { moteur->differer_pause(p, PanneauPause::REPIT); });
        panneau->apply_theme(palette_du_theme("light"), couleur_phase("light", "work"), couleur_phase("light", "dej"));
        moteur->reset();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    // The first work session runs to its end: the short break begins.
    void vers_la_pause() {
        moteur->toggle();
        temps.avancer(10.0);
        ASSERT_EQ(moteur->phase(), "short");
        mise_en_page();
    }

    // What the event loop does before a paint.
    void mise_en_page() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        fenetre->layout()->activate();
    }

    bool visible(const QWidget* w) const { return w->isVisibleTo(panneau) && panneau->isVisible(); }

    void appuyer(Pilule* p) {
        ASSERT_TRUE(visible(p)) << p->texte();
        QTest::mouseClick(p, Qt::LeftButton);
        mise_en_page();
    }

    void choisir_case(const std::string& zone) {
        for (CaseEtat* c : panneau->cases())
            if (c->cle() == zone) {
                ASSERT_TRUE(visible(c));
                QTest::mouseClick(c, Qt::LeftButton);
            }
        mise_en_page();
    }

    std::string id_courant() const {
        return panneau->pause_courante() ? panneau->pause_courante()->id.value_or("?") : std::string("none");
    }

    // Top of a widget in the panel's coordinates.
    int haut(const QWidget* w) const { return w->mapTo(panneau, QPoint(0, 0)).y(); }
    int bas(const QWidget* w) const { return haut(w) + w->height(); }

    const EntreeJournal& derniere_entree() const { return journal->historique().back(); }
};

TEST_F(PanneauTest, ABreakOfOneMinuteShowsItsExerciseInTheOrderOfTheCard) {
    demarrer();
    vers_la_pause();
    ASSERT_TRUE(panneau->pause_visible());
    EXPECT_FALSE(panneau->question_visible()) << "60 s is too short for the question";
    EXPECT_EQ(ouvertures, std::vector<bool>{true});
    EXPECT_EQ(premiers_plans, 1);
    EXPECT_EQ(id_courant(), "trois");
    ASSERT_TRUE(panneau->conseil_courant());

    EXPECT_EQ(panneau->titre()->text(), "Trois temps");
    EXPECT_EQ(panneau->sous_titre()->text(), "Corps - environ 2 min") << "90 s: 1.5 min rounds to even";
    EXPECT_EQ(panneau->pause_source()->text(), "Exercice issu de : Une pratique connue");

    // Top to bottom in the card, then below it.
    const QWidget* suite_carte[] = {panneau->illustration(), panneau->titre(),         panneau->sous_titre(),
                                    panneau->position(),     panneau->etape_texte(),   panneau->securite(),
                                    panneau->autrement(),    panneau->bouton_suivant()};
    for (std::size_t i = 1; i < std::size(suite_carte); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(visible(suite_carte[i]));
        EXPECT_LT(bas(suite_carte[i - 1]), haut(suite_carte[i]) + 1);
    }
    const QWidget* dessous[] = {panneau->pause_card(), panneau->pause_source(), panneau->conseil_zone(),
                                panneau->pause_ligne_actions()};
    for (std::size_t i = 1; i < std::size(dessous); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(visible(dessous[i]));
        EXPECT_LE(bas(dessous[i - 1]), haut(dessous[i]));
    }
    for (const QLabel* l : panneau->textes_a_largeur()) EXPECT_EQ(l->width(), 588) << "the card's 632 less 44";
    EXPECT_EQ(panneau->pause_card()->width(), 632);
    EXPECT_FALSE(visible(panneau->zone_ressenti()));
    EXPECT_FALSE(visible(panneau->etat_zone()));
}

TEST_F(PanneauTest, AWaterReminderTakesTheTipsPlaceWithoutAGestureLine) {
    demarrer(R"({"short": 60, "hydratation": true})");
    tirages = {0.0, 0.1, 0.0};  // the break, then below the reminder's chance, then the first reminder
    vers_la_pause();
    ASSERT_TRUE(panneau->conseil_courant());
    EXPECT_EQ(panneau->conseil_courant()->signal, "eau");
    const auto labels = panneau->conseil_zone()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->text(), "Au passage : Un verre d'eau");
    EXPECT_TRUE(visible(labels[1]));
    EXPECT_FALSE(visible(labels[2])) << "a reminder has no gesture";
}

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
    panneau->etape_suivante();
    panneau->etape_suivante();
    const Palette pal = palette_du_theme("dark");
    const std::string accent = couleur_phase("dark", "short");
    const std::string dej = couleur_phase("dark", "dej");
    panneau->apply_theme(pal, accent, dej);
    const struct {
        const char* nom;
        const QLabel* label;
        std::string encre;
    } cas[] = {
        {"title", panneau->titre(), pal.text},     {"subtitle", panneau->sous_titre(), pal.muted},
        {"position", panneau->position(), accent}, {"step", panneau->etape_texte(), pal.text},
        {"quote", panneau->citation(), accent},    {"source", panneau->pause_source(), pal.muted},
        {"safety note", panneau->securite(), dej}, {"other way", panneau->autrement(), pal.text},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(c.label);
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), qcouleur(c.encre));
    }
    // The picture keeps no background of its own: its corners and edges show the card.
    QImage image(panneau->illustration()->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        panneau->illustration()->peindre(p);
    }
    EXPECT_EQ(image.pixel(image.width() / 2, 3), qcouleur(pal.card).rgb()) << "transparent, not black";
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), ROUGE);
}

TEST_F(PanneauTest, TheGaugeLightsEveryStepUpToTheCurrentOne) {
    demarrer();
    vers_la_pause();
    const Palette pal = palette_du_theme("light");
    const std::string accent = "#117a4b";
    panneau->apply_theme(pal, accent, couleur_phase("light", "dej"));
    Jauge* jauge = panneau->jauge();
    EXPECT_EQ(jauge->width(), 62) << "3 bars of 18, 4 apart";
    EXPECT_EQ(jauge->height(), 3);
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
        SCOPED_TRACE(c.etape);
        while (panneau->pause_index() + 1 < c.etape) panneau->etape_suivante();
        mise_en_page();
        EXPECT_EQ(panneau->position()->text(), QString::fromUtf8(c.position));
        EXPECT_EQ(panneau->bouton_precedent()->ton(), c.precedent_ton);
        EXPECT_EQ(panneau->bouton_suivant()->texte(), c.suivant);
        EXPECT_EQ(visible(panneau->citation()), c.citation);
        QImage image(jauge->size(), QImage::Format_RGB32);
        {
            QPainter p(&image);
            jauge->peindre(p);
        }
        for (int barre = 0; barre < 3; ++barre)
            EXPECT_EQ(image.pixel(barre * 22 + 9, 1), qcouleur(barre < c.etape ? accent : pal.separator).rgb())
                << "bar " << barre;
    }
    panneau->etape_precedente();
    panneau->etape_precedente();
    EXPECT_EQ(panneau->pause_index(), 0);
    panneau->etape_precedente();
    EXPECT_EQ(panneau->pause_index(), 0) << "no question on a short break: the first step stays";
    EXPECT_FALSE(panneau->question_visible());
}

TEST_F(PanneauTest, DoneOnTheLastStepChainsToAnotherExercise) {
    demarrer();
    vers_la_pause();
    for (int i = 0; i < 3; ++i) panneau->etape_suivante();
    EXPECT_EQ(id_courant(), "deux") << "the one on screen is avoided";
    EXPECT_FALSE(panneau->pause_faite()) << "\"C'est fait\" does not finish the break";
    EXPECT_EQ(panneau->pause_index(), 0);
}

TEST_F(PanneauTest, ARecordWithoutStepsShowsNoStepsNorNavigation) {
    catalogue.pauses = {catalogue.pauses[2]};
    demarrer();
    vers_la_pause();
    ASSERT_EQ(id_courant(), "muette");
    EXPECT_FALSE(visible(panneau->etape_texte()));
    EXPECT_FALSE(visible(panneau->bouton_suivant()));
    EXPECT_FALSE(visible(panneau->citation()));
    EXPECT_FALSE(visible(panneau->illustration())) << "no picture for this break";
    appuyer(panneau->bouton_terminer());
    EXPECT_TRUE(visible(panneau->zone_ressenti()));
}

TEST_F(PanneauTest, TheQuestionComesFirstOnALongBreakAndItsAnswerDrivesTheChoice) {
    demarrer(R"({"short": 300})");
    vers_la_pause();
    ASSERT_TRUE(panneau->question_visible());
    EXPECT_FALSE(visible(panneau->pause_card()));
    EXPECT_FALSE(visible(panneau->pause_ligne_actions()));
    // Two per row, 311 wide, 10 apart.
    ASSERT_EQ(panneau->cases().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const CaseEtat* c = panneau->cases()[i];
        EXPECT_EQ(c->width(), 311);
        EXPECT_EQ(c->mapTo(panneau, QPoint(0, 0)).x(), i % 2 == 0 ? 0 : 321);
        EXPECT_EQ(haut(c), haut(panneau->cases()[i % 2]) + static_cast<int>(i / 2) * 72);
    }
    choisir_case("tete");
    EXPECT_EQ(panneau->etat_choisi(), "tete");
    EXPECT_EQ(id_courant(), "deux") << "the one break for the head";
    EXPECT_TRUE(visible(panneau->pause_card()));
    EXPECT_FALSE(visible(panneau->etat_zone()));

    // Past the last step, the question again, unmarked; a new answer, a new choice.
    panneau->etape_suivante();
    panneau->etape_suivante();
    ASSERT_TRUE(panneau->question_visible());
    EXPECT_FALSE(panneau->etat_choisi());
    for (const CaseEtat* c : panneau->cases()) EXPECT_FALSE(c->choisie());
    choisir_case("nuque");
    ASSERT_EQ(id_courant(), "trois");
    EXPECT_TRUE(panneau->cases()[1]->choisie());
    // Back from the first step: the question again.
    panneau->etape_precedente();
    ASSERT_TRUE(panneau->question_visible());
    choisir_case("yeux");
    EXPECT_EQ(id_courant(), "muette");
}

TEST_F(PanneauTest, OpensKeepsAndClosesWithTheEngine) {
    demarrer();
    EXPECT_FALSE(panneau->pause_visible()) << "work";
    moteur->skip();
    EXPECT_FALSE(panneau->pause_visible()) << "a break not running yet";
    moteur->toggle();
    ASSERT_TRUE(panneau->pause_visible()) << "the break starts being timed";
    moteur->toggle();
    EXPECT_TRUE(panneau->pause_visible()) << "paused: the exercise stays";
    moteur->toggle();

    // The feeling question is not taken away by a refresh.
    appuyer(panneau->bouton_terminer());
    panneau->maj_panneau_pause();
    EXPECT_TRUE(panneau->ressenti_visible());

    // After the answer the panel closes; a refresh within the same break (the
    // timer paused and started again) keeps it closed and keeps the answers.
    appuyer(panneau->boutons_ressenti()[0]);
    EXPECT_FALSE(panneau->pause_visible());
    EXPECT_EQ(ouvertures, (std::vector<bool>{true, false}));
    EXPECT_TRUE(moteur->running());
    EXPECT_EQ(moteur->phase(), "short");
    const std::string faite = id_courant();
    moteur->toggle();
    moteur->toggle();
    panneau->maj_panneau_pause();
    EXPECT_FALSE(panneau->pause_visible());
    EXPECT_EQ(panneau->pause_faite(), std::optional<bool>(true));
    EXPECT_EQ(panneau->pause_ressenti(), "mieux");
    EXPECT_EQ(id_courant(), faite);

    // The break ends: its entry takes the answers; closed, and nothing kept
    // for the next one to avoid.
    temps.avancer(61.0);
    EXPECT_EQ(moteur->phase(), "work");
    ASSERT_FALSE(journal->historique().empty());
    EXPECT_EQ(journal->historique().back().ressenti, "mieux");
    EXPECT_EQ(journal->historique().back().pause_id, std::optional<std::string>(faite));
    EXPECT_FALSE(panneau->pause_visible());
    EXPECT_FALSE(panneau->pause_courante());
    EXPECT_TRUE(panneau->isHidden());
}

TEST_F(PanneauTest, AnEmptyCatalogueNeverOpensThePanel) {
    catalogue.pauses.clear();
    demarrer();
    vers_la_pause();
    EXPECT_FALSE(panneau->pause_visible());
    EXPECT_TRUE(ouvertures.empty());
    EXPECT_TRUE(moteur->running());
}

TEST_F(PanneauTest, StrictModeHoldsOnlySkipForFortyFiveSeconds) {
    demarrer(R"({"short": 300, "demander_etat": false, "strict": true})");
    vers_la_pause();
    Pilule* passer = panneau->bouton_passer();
    EXPECT_EQ(passer->texte(), "Passer dans 45 s");
    EXPECT_EQ(passer->ton(), "discret");
    appuyer(passer);
    EXPECT_TRUE(panneau->pause_visible()) << "a press does nothing";
    temps.avancer(20.0);
    panneau->maj_bouton_passer();
    EXPECT_EQ(passer->texte(), "Passer dans 25 s");
    appuyer(panneau->bouton_une_autre());
    EXPECT_EQ(passer->texte(), "Passer dans 45 s") << "a new record, a new count";
    temps.avancer(45.0);
    panneau->maj_bouton_passer();
    EXPECT_EQ(passer->texte(), "Passer");
    EXPECT_EQ(passer->ton(), "neutre");
    appuyer(passer);
    EXPECT_FALSE(panneau->pause_visible());
    EXPECT_EQ(panneau->pause_faite(), false);

    // "Terminer" never waits.
    moteur->skip();
    temps.avancer(10.0);
    ASSERT_EQ(moteur->phase(), "short");
    EXPECT_EQ(passer->texte(), "Passer dans 45 s");
    appuyer(panneau->bouton_terminer());
    EXPECT_TRUE(panneau->ressenti_visible());
}

// What each way out of the exercise leaves in the break's entry, written
// when the break phase closes.
TEST_F(PanneauTest, TheBreaksEntryTakesWhatTheUserSaid) {
    struct Cas {
        const char* nom;
        const char* reglages;
        std::function<void(PanneauTest&)> agir;
        std::string etat;
        std::optional<bool> faite;
        std::string ressenti;
        bool sautee;
    };
    const Cas cas[] = {
        {"finished, better", R"({"short": 120, "demander_etat": false})",
         [](PanneauTest& t) {
             t.appuyer(t.panneau->bouton_terminer());
             t.appuyer(t.panneau->boutons_ressenti()[0]);
         },
         "", true, "mieux", false},
        {"finished, worse", R"({"short": 120, "demander_etat": false})",
         [](PanneauTest& t) {
             t.appuyer(t.panneau->bouton_terminer());
             t.appuyer(t.panneau->boutons_ressenti()[2]);
         },
         "", true, "moins_bien", false},
        {"skipped on the panel", R"({"short": 120, "demander_etat": false})",
         [](PanneauTest& t) { t.appuyer(t.panneau->bouton_passer()); }, "", false, "", false},
        {"eyes, then the timer's skip", R"({"short": 120})",
         [](PanneauTest& t) {
             t.choisir_case("yeux");
             t.temps.avancer(5.0);
             t.moteur->skip();
         },
         "yeux", std::nullopt, "", true},
        {"all is well: no zone written", R"({"short": 120})", [](PanneauTest& t) { t.choisir_case(""); }, "",
         std::nullopt, "", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        demarrer(c.reglages);
        vers_la_pause();
        const std::size_t avant = journal->historique().size();
        c.agir(*this);
        if (moteur->phase() == "short") {
            EXPECT_EQ(journal->historique().size(), avant) << "nothing written while the break runs";
            EXPECT_TRUE(moteur->running()) << "the countdown goes on";
            temps.avancer(121.0);
        }
        ASSERT_EQ(journal->historique().size(), avant + 1);
        const EntreeJournal& e = derniere_entree();
        EXPECT_EQ(e.type, "short");
        EXPECT_FALSE(e.pause_id.empty());
        EXPECT_EQ(e.etat, c.etat);
        EXPECT_EQ(e.pause_faite, c.faite);
        EXPECT_EQ(e.ressenti, c.ressenti);
        EXPECT_EQ(e.sautee, c.sautee);
        EXPECT_EQ(e.brut.find("\"etat\"") != std::string::npos, !c.etat.empty());
    }
}

TEST_F(PanneauTest, AnAnswerNeverReachesAnEarlierBreak) {
    demarrer();
    vers_la_pause();
    appuyer(panneau->bouton_passer());
    temps.avancer(61.0 + 10.0);  // the break, then the second work session
    ASSERT_EQ(moteur->phase(), "short");
    mise_en_page();
    const EntreeJournal premiere = journal->historique()[1];
    ASSERT_EQ(premiere.pause_faite, false);
    ASSERT_EQ(journal->historique().size(), 3u);
    appuyer(panneau->bouton_terminer());
    appuyer(panneau->boutons_ressenti()[1]);
    EXPECT_EQ(journal->historique()[1], premiere);
    EXPECT_EQ(journal->historique().size(), 3u);
    temps.avancer(61.0);
    EXPECT_EQ(journal->historique()[1], premiere);
    EXPECT_EQ(derniere_entree().ressenti, "pareil");
    EXPECT_EQ(derniere_entree().pause_faite, true);
}

// An answer given once its break's entry is written completes that entry,
// as long as no other phase has opened since.
TEST_F(PanneauTest, AnAnswerAfterItsBreakClosedCompletesThatEntry) {
    demarrer(R"({"short": 120, "demander_etat": false})");
    vers_la_pause();
    appuyer(panneau->bouton_terminer());
    temps.avancer(5.0);
    moteur->toggle();  // paused: the feeling question stays
    ASSERT_TRUE(panneau->ressenti_visible());
    const std::size_t avant = journal->historique().size();
    moteur->skip();  // closes the break; the next work is at rest
    ASSERT_EQ(journal->historique().size(), avant + 1);
    ASSERT_TRUE(journal->entree_pause());
    EXPECT_EQ(derniere_entree().pause_faite, true);
    EXPECT_TRUE(derniere_entree().ressenti.empty());
    EXPECT_FALSE(panneau->pause_visible()) << "the break is over";
    panneau->noter_ressenti("mieux");
    EXPECT_EQ(derniere_entree().ressenti, "mieux");
    EXPECT_NE(home.lire(".korvel_historique.json").find(R"("ressenti": "mieux")"), std::string::npos);
}

TEST_F(PanneauTest, LaterPutsTheSameBreakOffForFiveMinutesOfWork) {
    demarrer(R"({"short": 120, "demander_etat": false})");
    vers_la_pause();
    temps.avancer(4.0);
    const std::size_t avant = journal->historique().size();
    appuyer(panneau->bouton_plus_tard());
    EXPECT_FALSE(panneau->pause_visible());
    ASSERT_EQ(journal->historique().size(), avant + 1);
    const EntreeJournal& e = derniere_entree();
    EXPECT_EQ(e.type, "short");
    EXPECT_FALSE(e.terminee);
    EXPECT_FALSE(e.sautee);
    EXPECT_EQ(e.pause_id, "trois");
    EXPECT_EQ(e.pause_faite, std::nullopt);
    EXPECT_EQ(moteur->phase(), "work");
    EXPECT_EQ(moteur->session(), 1);
    EXPECT_EQ(moteur->total(), PanneauPause::REPIT);
    EXPECT_TRUE(moteur->running());
    temps.avancer(PanneauPause::REPIT + 0.5);
    EXPECT_EQ(moteur->phase(), "short");
    EXPECT_EQ(moteur->session(), 1);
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
    EXPECT_FALSE(visible(panneau->bouton_plus_tard()));
    panneau->reporter_pause();
    EXPECT_TRUE(panneau->pause_visible()) << "nothing happens";
    EXPECT_EQ(moteur->phase(), "short");
}

TEST_F(PanneauTest, TheIllustrationFollowsTheScreensHeight) {
    const struct {
        std::optional<int> hauteur;
        int cote;
    } cas[] = {{1080, 150}, {1199, 150}, {1200, 200}, {1600, 200}, {std::nullopt, 150}};
    for (const auto& c : cas) EXPECT_EQ(PanneauPause::largeur_pour_ecran(c.hauteur), c.cote) << c.hauteur.value_or(-1);
    demarrer();
    vers_la_pause();
    EXPECT_EQ(panneau->illustration()->width(), panneau->largeur_illustration());
    EXPECT_EQ(panneau->illustration()->height(), panneau->largeur_illustration());
}

TEST_F(PanneauTest, ALanguageSwitchRetextsTheControlsAndTheBreakShown) {
    demarrer();
    vers_la_pause();
    set_langue("en");
    panneau->actualiser_langue();
    EXPECT_EQ(panneau->position()->text(), "Step 1 of 3");
    EXPECT_EQ(panneau->bouton_suivant()->texte(), "Next");
    EXPECT_EQ(panneau->bouton_precedent()->texte(), "Previous step");
    EXPECT_EQ(panneau->bouton_terminer()->texte(), "Finish");
    EXPECT_EQ(panneau->bouton_plus_tard()->texte(), "Later");
    EXPECT_EQ(panneau->bouton_passer()->texte(), "Skip");
    EXPECT_EQ(panneau->bouton_une_autre()->texte(), "Another one");
    EXPECT_EQ(panneau->boutons_ressenti()[2]->texte(), "Worse");
    EXPECT_EQ(panneau->cases()[7]->libelle(), "I'm doing fine");
    EXPECT_EQ(panneau->sous_titre()->text(), "Body - about 2 min");
    appuyer(panneau->bouton_une_autre());
    EXPECT_EQ(panneau->sous_titre()->text(), "Mind - about 2 min");
}

}  // namespace
}  // namespace korvel
