/*
 * Plays whole breaks through the engine, the journal and the break session together, on a
 * simulated clock that the tests push forward. Passing time makes the engine change phase;
 * Branchement carries each change to the journal and the session, and collects the session's
 * answers for the entry being closed. The tests then compare two things: what the session shows,
 * and what the journal holds once the phase is over. Settings and catalogue are changed in place
 * on the fixture, and the objects built on them see the change.
 */
#include "breaks/seance_pause.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/journal.h"
#include "support/dossier_temporaire.h"
#include "support/faux_ecouteurs.h"
#include "support/catalogue_de_test.h"
#include "support/faux_temps.h"

namespace korvel {
namespace {

using Ecran = SeancePause::Ecran;

using test::catalogue_de_test;

// The engine's listeners as the application wires them: the journal takes
// the session's answers when a phase closes, and every phase change reaches
// the session. The office-day plan answers the position the test sets.
class Branchement : public test::FauxEcouteurs {
public:
    explicit Branchement(Journal& journal) : journal_(journal) {}
    // Null until the fixture's constructor sets it: the engine needs these listeners and the
    // session needs the engine, so this link back can only be made last.
    SeancePause* seance = nullptr;
    std::optional<PositionPlan> ici;

    void note_phase(const std::string& phase, Instant instant, double total) override {
        journal_.note_phase(phase, instant, total);
    }
    void log_phase(Instant instant, bool terminee, bool sautee) override {
        ContexteEntree ctx;
        ctx.bureau = bureau;
        // The answers must be in ctx before the journal writes the entry, or the entry would close
        // without them.
        if (seance) seance->completer_contexte(ctx);
        journal_.log_phase(instant, terminee, sautee, ctx);
    }
    bool phase_ouverte() const override { return journal_.phase_ouverte(); }
    void oublier_phase() override { journal_.oublier_phase(); }
    void maj_panneau_pause() override {
        if (seance) seance->maj_panneau_pause();
    }
    std::optional<PositionPlan> position(double) override { return ici; }

private:
    Journal& journal_;
};

class SeancePauseTest : public ::testing::Test {
public:
    // Members are built in this order and destroyed in reverse: the journal needs the folder, the
    // engine needs the listeners, and the session needs nearly all of them. Moving a declaration
    // could hand a constructor an object that does not exist yet.
    test::DossierTemporaire home;
    test::FauxTemps temps;
    Contenus catalogue = catalogue_de_test();
    Config cfg;
    Journal journal{home.chemin()};
    Branchement hote{journal};
    Moteur moteur{cfg, temps, temps, hote.tous()};
    // The first candidate of every draw, and never a water reminder.
    SeancePause seance{cfg, moteur, catalogue, journal, temps, [] { return 0.0; }};
    int changements = 0;

    // Durations are in seconds. A 90 s break is too short for the question about the user's state,
    // so it opens straight on an exercise; tests that want the question set 300.
    SeancePauseTest() {
        set_langue("fr");
        cfg.set(cles::work, 10);
        cfg.set(cles::short_, 90);
        hote.seance = &seance;
        seance.changement = [this] { ++changements; };
    }

    // The first work session runs to its end: the short break begins.
    void vers_la_pause() {
        // The reset lets loops call this again from whatever phase the last case left. A failed
        // ASSERT returns from this helper only, and the calling test goes on.
        moteur.reset();
        moteur.toggle();
        temps.avancer(10.0);
        ASSERT_EQ(moteur.phase(), "short");
    }

    // An office day standing in block `bloc` of phase `phase`.
    void bureau(int bloc, const std::string& phase) {
        hote.bureau = true;
        hote.ici = test::bloc(bloc, phase, 600);
    }

    std::string id() const {
        // "none" means no break is held and "?" a record without an id, so a failed comparison
        // tells the two apart.
        return seance.pause_courante() ? seance.pause_courante()->id.value_or("?") : std::string("none");
    }
    const EntreeJournal& derniere() const { return journal.historique().back(); }
};

// What each way through a break leaves on screen, and then in the break's
// entry once the phase closes.
TEST_F(SeancePauseTest, EachWayThroughABreakLeavesItsAnswersInItsEntry) {
    struct Cas {
        const char* nom;
        std::function<void(SeancePauseTest&)> reglages;
        std::function<void(SeancePauseTest&)> agir;
        // This field and the next describe the panel right after agir; those from etat on are
        // compared with the journal entry once the phase has closed.
        bool ouverte;
        Ecran ecran;
        std::string etat;
        // Three states: empty for no answer, true for an exercise finished, false for one passed
        // on the panel. The timer's own skip leaves it empty and sets sautee instead.
        std::optional<bool> faite;
        std::string ressenti;
        bool sautee;
    };
    const auto rien = [](SeancePauseTest&) {};
    const auto longue = [](SeancePauseTest& t) { t.cfg.set(cles::short_, 300); };
    const Cas cas[] = {
        {"nothing done", rien, rien, true, Ecran::Exercice, "", std::nullopt, "", false},
        {"every step: the last one's button finishes, then better", rien,
         [](SeancePauseTest& t) {
             // The break drawn first has three steps: two calls reach index 2, and the third, made
             // on the last step, moves on to the feeling question.
             for (int i = 0; i < 3; ++i) t.seance.etape_suivante();
             ASSERT_EQ(t.seance.ecran(), Ecran::Ressenti);
             t.seance.noter_ressenti("mieux");
         },
         true, Ecran::Merci, "", true, "mieux", false},
        {"finished at once, worse, the thanks gone", rien,
         [](SeancePauseTest& t) {
             t.seance.pause_terminee();
             t.seance.noter_ressenti("moins_bien");
             t.temps.avancer(SeancePause::MERCI_MS / 1000.0);
         },
         false, Ecran::Aucun, "", true, "moins_bien", false},
        {"skipped on the panel", rien, [](SeancePauseTest& t) { t.seance.pause_passee(); }, false, Ecran::Aucun, "",
         false, "", false},
        {"eyes, then the timer's skip", longue,
         [](SeancePauseTest& t) {
             ASSERT_EQ(t.seance.ecran(), Ecran::Question);
             t.seance.choisir_etat("yeux");
             ASSERT_EQ(t.id(), "muette");
             t.temps.avancer(5.0);
             t.moteur.skip();
         },
         false, Ecran::Aucun, "yeux", std::nullopt, "", true},
        {"all is well: no zone written", longue, [](SeancePauseTest& t) { t.seance.choisir_etat(""); }, true,
         Ecran::Exercice, "", std::nullopt, "", false},
        {"paused and resumed: the step stays", rien,
         [](SeancePauseTest& t) {
             t.seance.etape_suivante();
             t.moteur.toggle();
             t.temps.avancer(30.0);
             t.moteur.toggle();
             EXPECT_EQ(t.seance.pause_index(), 1);
             EXPECT_EQ(t.id(), "trois");
         },
         true, Ecran::Exercice, "", std::nullopt, "", false},
        {"feeling, then paused and resumed: nothing comes back", rien,
         [](SeancePauseTest& t) {
             t.seance.pause_terminee();
             t.seance.noter_ressenti("pareil");
             t.temps.avancer(2.0);
             t.moteur.toggle();
             t.moteur.toggle();
             // Once a feeling is noted, neither resuming the timer nor an explicit refresh may
             // open the panel again during the same break.
             t.seance.maj_panneau_pause();
         },
         false, Ecran::Aucun, "", true, "pareil", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Keeps one case's longer break from reaching the next. Assigning keeps the same Config
        // object, the one the engine and the session were built with.
        cfg = Config();
        cfg.set(cles::work, 10);
        cfg.set(cles::short_, 90);
        c.reglages(*this);
        vers_la_pause();
        const std::size_t avant = journal.historique().size();
        c.agir(*this);
        EXPECT_EQ(seance.ouverte(), c.ouverte);
        EXPECT_EQ(seance.ecran(), c.ecran);
        // Cases that skip the timer have already closed the phase. The others wait out the break
        // plus 1 s: enough to close it, and well short of the end of the next 10 s of work, which
        // would add a second entry.
        if (moteur.phase() == "short") {
            EXPECT_EQ(journal.historique().size(), avant) << "nothing written while the break runs";
            EXPECT_TRUE(moteur.running()) << "the countdown goes on";
            temps.avancer(moteur.remaining() + 1.0);
        }
        ASSERT_EQ(journal.historique().size(), avant + 1);
        const EntreeJournal& e = derniere();
        EXPECT_EQ(e.type, "short");
        EXPECT_FALSE(e.pause_id.empty());
        EXPECT_EQ(e.etat, c.etat);
        EXPECT_EQ(e.pause_faite, c.faite);
        EXPECT_EQ(e.ressenti, c.ressenti);
        EXPECT_EQ(e.sautee, c.sautee);
        // The next phase is work: nothing of the break is kept.
        EXPECT_FALSE(seance.ouverte());
        EXPECT_FALSE(seance.pause_courante());
    }
}

// At 300 s the break opens on the question and the answer picks the exercise: "tete" gives "deux",
// "nuque" gives "trois". Stepping back from index 0 returns to the question and forgets the
// answer.
TEST_F(SeancePauseTest, TheQuestionDrivesTheChoiceAndComesBackFromTheFirstStep) {
    cfg.set(cles::short_, 300);
    vers_la_pause();
    ASSERT_EQ(seance.ecran(), Ecran::Question);
    ASSERT_TRUE(seance.ouverte());
    seance.choisir_etat("tete");
    EXPECT_EQ(id(), "deux") << "the one break for the head";
    EXPECT_EQ(seance.etat_choisi(), "tete");
    seance.etape_precedente();
    ASSERT_EQ(seance.ecran(), Ecran::Question);
    EXPECT_FALSE(seance.etat_choisi()) << "a new question, a new answer";
    seance.choisir_etat("nuque");
    EXPECT_EQ(id(), "trois");

    // Too short for the question: the first step stays where it is.
    cfg.set(cles::short_, 90);
    vers_la_pause();
    seance.etape_precedente();
    EXPECT_EQ(seance.ecran(), Ecran::Exercice);
}

// Moves to the second step first, so that the return to index 0 shows. The draw takes the first
// candidate, so "muette" means that both the break on screen and the one too long were left out.
TEST_F(SeancePauseTest, AnotherOneAvoidsTheBreakOnScreenAndPrefersOneThatFits) {
    vers_la_pause();
    ASSERT_EQ(id(), "trois");
    seance.etape_suivante();
    seance.pause_suivante();
    EXPECT_EQ(id(), "muette") << "\"deux\" lasts 150 s, longer than this break of 90";
    EXPECT_EQ(seance.pause_index(), 0);
    EXPECT_EQ(seance.ecran(), Ecran::Exercice);
}

// The count reads 45, then 25 after 20 s, 45 again for the new break, 1 with 0.6 s left, and 0 at
// the end. That is 65 s in all, inside the 90 s break, so the phase does not close under the test.
TEST_F(SeancePauseTest, StrictModeHoldsSkipForFortyFiveSecondsFromEachNewBreak) {
    cfg.set(cles::strict, true);
    vers_la_pause();
    EXPECT_EQ(seance.strict_restant(), 45);
    seance.pause_passee();
    EXPECT_TRUE(seance.ouverte()) << "a press does nothing";
    temps.avancer(20.0);
    EXPECT_EQ(seance.strict_restant(), 25);
    seance.pause_suivante();
    EXPECT_EQ(seance.strict_restant(), 45) << "a new break, a new count";
    temps.avancer(44.4);
    EXPECT_EQ(seance.strict_restant(), 1);
    temps.avancer(0.6);
    EXPECT_EQ(seance.strict_restant(), 0);
    seance.pause_passee();
    EXPECT_FALSE(seance.ouverte());
    EXPECT_EQ(seance.pause_faite(), false);
    cfg.set(cles::strict, false);
    vers_la_pause();
    EXPECT_EQ(seance.strict_restant(), 0);
}

// The thanks last MERCI_MS from the feeling. The refresh after 1 s must not restart that delay, so
// advancing by the rest of it closes the panel, with a single change notice.
TEST_F(SeancePauseTest, AFeelingIsThankedThenThePanelCloses) {
    vers_la_pause();
    seance.pause_terminee();
    seance.noter_ressenti("mieux");
    ASSERT_EQ(seance.ecran(), Ecran::Merci);
    temps.avancer(1.0);
    seance.maj_panneau_pause();  // a refresh while thanked changes nothing
    EXPECT_EQ(seance.ecran(), Ecran::Merci);
    EXPECT_TRUE(seance.ouverte());
    const int avant = changements;
    temps.avancer(SeancePause::MERCI_MS / 1000.0 - 1.0);
    EXPECT_FALSE(seance.ouverte());
    EXPECT_EQ(seance.ecran(), Ecran::Aucun);
    EXPECT_EQ(changements, avant + 1) << "the panel is told";
    EXPECT_EQ(temps.en_attente(), 1u) << "only the engine's tick is left";
}

// Putting a break off returns its phase name to the caller and clears the answer, even though the
// exercise had been finished. In an office day the call returns nothing and leaves the panel open.
TEST_F(SeancePauseTest, LaterClosesAndNamesTheBreakToComeBack) {
    vers_la_pause();
    seance.pause_terminee();
    EXPECT_EQ(seance.reporter_pause(), std::optional<std::string>("short"));
    EXPECT_FALSE(seance.ouverte());
    EXPECT_FALSE(seance.pause_faite()) << "put off is neither done nor skipped";

    // The office day's plan keeps its hours.
    bureau(2, "short");
    moteur.reset();
    moteur.toggle();
    ASSERT_TRUE(seance.ouverte());
    EXPECT_FALSE(seance.report_possible());
    EXPECT_EQ(seance.reporter_pause(), std::nullopt);
    EXPECT_TRUE(seance.ouverte());
}

// A reset of the office day in the middle of a break closes the panel; Play
// brings back the very screen the user left, whatever it was.
TEST_F(SeancePauseTest, AnOfficeDayResetThenPlayReopensTheScreenLeft) {
    const struct {
        const char* nom;
        std::function<void(SeancePauseTest&)> agir;
        Ecran ecran;
        int etape;
    } cas[] = {
        {"an exercise on its second step", [](SeancePauseTest& t) { t.seance.etape_suivante(); }, Ecran::Exercice, 1},
        {"the question", [](SeancePauseTest& t) { t.seance.montrer_etats(); }, Ecran::Question, 0},
        {"the feeling", [](SeancePauseTest& t) { t.seance.pause_terminee(); }, Ecran::Ressenti, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        bureau(2, "short");
        moteur.reset();
        moteur.toggle();
        ASSERT_TRUE(seance.ouverte());
        seance.pause_suivante();  // a fresh record whichever case ran before
        c.agir(*this);
        const std::string avant = id();
        // The reset closes the panel, but the session keeps the record, the screen and the step,
        // which the next toggle must bring back.
        moteur.reset();
        EXPECT_FALSE(seance.ouverte());
        moteur.toggle();
        EXPECT_TRUE(seance.ouverte());
        EXPECT_EQ(seance.ecran(), c.ecran);
        EXPECT_EQ(seance.pause_index(), c.etape);
        EXPECT_EQ(id(), avant);
        moteur.toggle();  // suspended, for the next case
    }
}

// Lunch straight after an office-day break keeps the exercise on screen, and
// what is said then reaches lunch's entry.
TEST_F(SeancePauseTest, LunchRightAfterABreakKeepsTheExerciseOnScreen) {
    // Without the question the break opens on an exercise, so etape_suivante reaches index 1, the
    // value looked for again once lunch has begun.
    cfg.set(cles::demander_etat, false);
    bureau(2, "short");
    moteur.reset();
    moteur.toggle();
    seance.etape_suivante();
    const std::string exercice = id();
    temps.avancer(5.0);
    // Changing the plan's answer moves nothing by itself: the engine picks it up during the next
    // second, closes the break and opens lunch.
    hote.ici = test::bloc(3, "dej", 600);
    temps.avancer(1.0);
    ASSERT_EQ(moteur.phase(), "dej");
    ASSERT_EQ(journal.historique().size(), 1u);
    EXPECT_EQ(derniere().type, "short");
    EXPECT_EQ(derniere().pause_id, exercice);
    EXPECT_TRUE(seance.ouverte());
    EXPECT_EQ(id(), exercice);
    EXPECT_EQ(seance.pause_index(), 1);
    // Answers given during lunch wait in the session until lunch closes. The break's entry keeps
    // pause_faite empty, which is not the same as false.
    seance.pause_terminee();
    seance.noter_ressenti("mieux");
    EXPECT_FALSE(derniere().pause_faite) << "the break's entry is closed";

    temps.avancer(5.0);
    hote.ici = test::bloc(4, "work", 600);
    temps.avancer(1.0);
    ASSERT_EQ(journal.historique().size(), 2u);
    EXPECT_EQ(derniere().type, "dej");
    EXPECT_EQ(derniere().pause_id, exercice);
    EXPECT_EQ(derniere().pause_faite, true);
    EXPECT_EQ(derniere().ressenti, "mieux");
    EXPECT_FALSE(seance.ouverte());

    // Done in the break: lunch brings a fresh exercise.
    hote.ici = test::bloc(5, "short", 600);
    temps.avancer(1.0);
    seance.pause_terminee();
    seance.noter_ressenti("pareil");
    temps.avancer(SeancePause::MERCI_MS / 1000.0 + 4.0);
    hote.ici = test::bloc(6, "dej", 600);
    temps.avancer(1.0);
    // The exercise was finished in the break just before, so this time lunch opens a new one
    // instead of carrying the old one over.
    EXPECT_TRUE(seance.ouverte());
    EXPECT_EQ(seance.ecran(), Ecran::Exercice);
    EXPECT_FALSE(seance.pause_faite());
}

// relire swaps the texts but leaves the step and the strict count alone: 45 s less the 10 elapsed
// gives 35. The session holds its own copy of the record, since it still says "Three beats" when
// the catalogue says "Two beats".
TEST_F(SeancePauseTest, ALanguageChangeRereadsTheBreakWhereItStands) {
    cfg.set(cles::strict, true);
    vers_la_pause();
    seance.etape_suivante();
    temps.avancer(10.0);
    catalogue.pauses[0].title = "Three beats";
    catalogue.pauses[0].steps = {"One", "Two", "Three"};
    catalogue.conseils[0].title = "Screen at eye level";
    seance.relire();
    EXPECT_EQ(seance.pause_courante()->title, "Three beats");
    EXPECT_EQ(seance.conseil_courant()->title, "Screen at eye level");
    EXPECT_EQ(seance.pause_index(), 1);
    EXPECT_EQ(seance.strict_restant(), 35) << "the count goes on";

    // A record whose steps differ in the other language stays as it was.
    catalogue.pauses[0].steps.pop_back();
    // Two steps now stand against three on screen, so the current step index might no longer mean
    // the same step.
    catalogue.pauses[0].title = "Two beats";
    seance.relire();
    EXPECT_EQ(seance.pause_courante()->title, "Three beats");
}

TEST_F(SeancePauseTest, AnAnswerNeverReachesAnEarlierBreak) {
    vers_la_pause();
    temps.avancer(4.0);
    seance.pause_passee();
    // The 86 s left of the break plus 10 s of work land on the start of the second break. The
    // history then holds work, break, work, which puts the first break at index 1.
    temps.avancer(moteur.remaining() + 10.0);  // the break, then the second work session
    ASSERT_EQ(moteur.phase(), "short");
    ASSERT_EQ(journal.historique().size(), 3u);
    const EntreeJournal premiere = journal.historique()[1];
    ASSERT_EQ(premiere.pause_faite, false);
    seance.pause_terminee();
    seance.noter_ressenti("pareil");
    EXPECT_EQ(journal.historique()[1], premiere);
    EXPECT_EQ(journal.historique().size(), 3u);
    temps.avancer(moteur.remaining() + 1.0);
    EXPECT_EQ(journal.historique()[1], premiere);
    EXPECT_EQ(derniere().ressenti, "pareil");
    EXPECT_EQ(derniere().pause_faite, true);
}

// An answer given once its break's entry is written completes that entry,
// as long as no other phase has opened since.
TEST_F(SeancePauseTest, AnAnswerAfterItsBreakClosedCompletesThatEntry) {
    vers_la_pause();
    seance.pause_terminee();
    temps.avancer(5.0);
    moteur.toggle();  // paused: the feeling question stays
    ASSERT_EQ(seance.ecran(), Ecran::Ressenti);
    const std::size_t avant = journal.historique().size();
    moteur.skip();  // closes the break; the next work is at rest
    ASSERT_EQ(journal.historique().size(), avant + 1);
    EXPECT_EQ(derniere().pause_faite, true);
    EXPECT_TRUE(derniere().ressenti.empty());
    EXPECT_FALSE(seance.ouverte()) << "the break is over";
    seance.noter_ressenti("mieux");
    EXPECT_EQ(derniere().ressenti, "mieux");
    // The late answer must reach the file as well as the history in memory. The search includes
    // the space after the colon, so it depends on how the JSON is laid out.
    EXPECT_NE(home.lire(".korvel_historique.json").find(R"("ressenti": "mieux")"), std::string::npos);
    EXPECT_FALSE(seance.ouverte()) << "no thanks for a panel already gone";
}

// The catalogue is emptied after the session was built, so it has to be consulted when the break
// opens. With nothing to draw, the panel stays closed and the timer carries on.
TEST_F(SeancePauseTest, AnEmptyCatalogueNeverOpens) {
    catalogue.pauses.clear();
    vers_la_pause();
    EXPECT_FALSE(seance.ouverte());
    EXPECT_TRUE(moteur.running());
}

}  // namespace
}  // namespace korvel
