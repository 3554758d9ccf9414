#include "core/moteur.h"

#include <gtest/gtest.h>

#include "core/bureau.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "support/faux_ecouteurs.h"
#include "support/faux_temps.h"
#include "support/fuseau.h"
#include "support/instants.h"

namespace korvel {
namespace {

using test::FauxEcouteurs;
using test::FauxTemps;

class MoteurTest : public ::testing::Test {
protected:
    MoteurTest() : moteur(cfg, temps, temps, hote.tous()) {
        set_langue("fr");
        moteur.reset();
    }

    // The phase, session and running flag, as "work 1 running".
    std::string etat() const {
        if (moteur.finished()) return "finished";
        return moteur.phase() + " " + std::to_string(moteur.session()) + (moteur.running() ? " running" : "");
    }

    Config cfg;
    FauxTemps temps;
    FauxEcouteurs hote;
    Moteur moteur;
};

TEST_F(MoteurTest, StartsAtRestOnTheFirstWorkSession) {
    EXPECT_EQ(etat(), "work 1");
    EXPECT_EQ(moteur.remaining(), 1500);
    EXPECT_EQ(moteur.total(), 1500);
    EXPECT_EQ(hote.bouton, "Démarrer");
    EXPECT_EQ(hote.titre, "Korvel");
    EXPECT_EQ(temps.en_attente(), 0u);
}

TEST_F(MoteurTest, TickIsTimedToTheChangeOfTheShownSecond) {
    moteur.toggle();
    EXPECT_EQ(temps.prochain_delai_ms(), 1000);
    temps.avancer(1.0);
    EXPECT_EQ(format_horloge(static_cast<long>(moteur.remaining() + 0.999)), "24:59");
    temps.avancer(9.4);
    moteur.toggle();  // pause at t + 10.4
    EXPECT_NEAR(moteur.remaining(), 1489.6, 1e-6);
    EXPECT_EQ(temps.en_attente(), 0u);
    EXPECT_EQ(hote.bouton, "Reprendre");
    temps.avancer(30);
    EXPECT_NEAR(moteur.remaining(), 1489.6, 1e-6) << "paused time does not count down";
    moteur.toggle();
    EXPECT_NEAR(temps.prochain_delai_ms(), 600, 1);
    EXPECT_EQ(hote.bouton, "Pause");
    EXPECT_EQ(hote.entrees.size(), 0u) << "pausing keeps the same record";
}

TEST_F(MoteurTest, TickDelays) {
    const struct {
        double remaining;
        int delai;
    } cas[] = {{1500.0, 1000}, {1489.6, 600}, {10.02, 1000}, {10.021, 21}, {10.03, 60},
               {10.5, 500},    {10.999, 999}, {0.3, 300},    {0.0007, 60}, {-0.5, 1000}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.remaining);
        // The fraction is cut to whole ms, so 0.6 that is 0.59999... in binary may give 599.
        EXPECT_NEAR(Moteur::delai_tick(c.remaining), std::clamp(c.delai, 60, 1000), 1);
    }
}

// A timer cut to whole milliseconds can wake a fraction of a millisecond
// before the deadline: the clock then reads 00:00, and the phase must end
// there, not a whole second later.
TEST_F(MoteurTest, ThePhaseEndsWhenItsLastSecondRunsOut) {
    cfg.set(cles::work, 3);
    for (const double avance : {0.0003, 0.0009, 0.25}) {
        SCOPED_TRACE(avance);
        moteur.reset();
        moteur.toggle();
        temps.avancer(avance);
        moteur.toggle();  // a pause that leaves 3 - avance seconds
        moteur.toggle();
        temps.avancer(3.0 - avance - 0.001);
        EXPECT_EQ(etat(), "work 1 running");
        temps.avancer(0.061);
        EXPECT_EQ(etat(), "short 1 running");
    }
}

TEST_F(MoteurTest, OnlyOneTickIsEverPending) {
    for (int i = 0; i < 5; ++i) {
        moteur.toggle();
        moteur.skip();
    }
    EXPECT_LE(temps.en_attente(), 1u);
    moteur.reset();
    EXPECT_EQ(temps.en_attente(), 0u);
}

TEST_F(MoteurTest, SeriesFollowLongEvery) {
    const struct {
        int cycles;
        int long_every;
        std::vector<std::string> suite;
    } cas[] = {
        {4, 4, {"work 1", "short 1", "work 2", "short 2", "work 3", "short 3", "work 4", "finished"}},
        {4, 2, {"work 1", "short 1", "work 2", "long 2", "work 3", "short 3", "work 4", "finished"}},
        {6, 4, {"work 1", "short 1", "work 2", "short 2", "work 3", "short 3", "work 4", "long 4", "work 5",
                "short 5", "work 6", "finished"}},
        {2, 0, {"work 1", "long 1", "work 2", "finished"}},
        {1, 1, {"work 1", "finished"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.cycles << " cycles, long every " << c.long_every);
        cfg.set(cles::cycles, c.cycles);
        cfg.set(cles::long_every, c.long_every);
        moteur.reset();
        std::vector<std::string> vu{etat()};
        while (!moteur.finished() && vu.size() < 30) {
            moteur.skip();
            vu.push_back(etat());
        }
        EXPECT_EQ(vu, c.suite);
    }
    EXPECT_EQ(hote.fin, false);
}

TEST_F(MoteurTest, TimeRunningOutMovesOnAndAlertsOnce) {
    cfg.set(cles::work, 60);
    cfg.set(cles::short_, 30);
    moteur.reset();
    moteur.toggle();
    temps.avancer(60.0);
    EXPECT_EQ(etat(), "short 1 running");
    EXPECT_EQ(hote.resume(), std::vector<std::string>{"work:60:fin"});
    ASSERT_EQ(hote.alertes.size(), 1u);
    EXPECT_EQ(hote.alertes[0], std::make_pair(std::string("work"), false));
    EXPECT_NEAR(moteur.remaining(), 30.0, 0.06);
    EXPECT_TRUE(hote.ouvert && hote.ouvert->first == "short") << "the break's record opens at once";
}

// Each command in each state: what the state becomes, what the main button
// reads and what the journal receives.
TEST_F(MoteurTest, StateTable) {
    enum class Depart { Repos, Marche, Pause, Fini };
    enum class Action { Toggle, Skip, Reset };
    const struct {
        const char* nom;
        Depart depart;
        std::string phase;
        Action action;
        std::string apres;
        std::string bouton;
        std::vector<std::string> journal;
    } cas[] = {
        {"rest, start", Depart::Repos, "work", Action::Toggle, "work 1 running", "Pause", {}},
        {"rest, skip", Depart::Repos, "work", Action::Skip, "short 1", "Démarrer", {}},
        {"rest, reset", Depart::Repos, "work", Action::Reset, "work 1", "Démarrer", {}},
        {"running, pause", Depart::Marche, "work", Action::Toggle, "work 1", "Reprendre", {}},
        {"running work, skip", Depart::Marche, "work", Action::Skip, "short 1 running", "Pause", {"work:5"}},
        {"running break, skip", Depart::Marche, "short", Action::Skip, "work 2 running", "Pause", {"short:5:sautee"}},
        {"running, reset", Depart::Marche, "short", Action::Reset, "work 1", "Démarrer", {"short:5"}},
        {"paused work, resume", Depart::Pause, "work", Action::Toggle, "work 1 running", "Pause", {}},
        {"paused work, skip", Depart::Pause, "work", Action::Skip, "short 1", "Démarrer", {"work:10"}},
        {"paused break, skip", Depart::Pause, "short", Action::Skip, "work 2", "Démarrer", {"short:10:sautee"}},
        {"paused, reset", Depart::Pause, "work", Action::Reset, "work 1", "Démarrer", {"work:10"}},
        {"finished, toggle resets", Depart::Fini, "", Action::Toggle, "work 1", "Démarrer", {}},
        {"finished, skip", Depart::Fini, "", Action::Skip, "finished", "Démarrer", {}},
        {"finished, reset", Depart::Fini, "", Action::Reset, "work 1", "Démarrer", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        moteur.reset();
        if (c.depart == Depart::Fini) {
            cfg.set(cles::cycles, 1);
            moteur.reset();
            moteur.skip();
            ASSERT_TRUE(moteur.finished());
            cfg.set(cles::cycles, 4);
        } else if (c.phase == "short") {
            moteur.skip();
        }
        if (c.depart == Depart::Marche || c.depart == Depart::Pause) {
            moteur.toggle();
            temps.avancer(5.0);
        }
        if (c.depart == Depart::Pause) {
            moteur.toggle();
            temps.avancer(5.0);
        }
        hote.entrees.clear();
        switch (c.action) {
        case Action::Toggle: moteur.toggle(); break;
        case Action::Skip: moteur.skip(); break;
        case Action::Reset: moteur.reset(); break;
        }
        EXPECT_EQ(etat(), c.apres);
        EXPECT_EQ(hote.resume(), c.journal);
        EXPECT_EQ(hote.bouton, c.bouton);
        EXPECT_EQ(temps.en_attente(), moteur.running() ? 1u : 0u);
        if (!moteur.running() && !moteur.finished()) {
            EXPECT_FALSE(moteur.deadline());
        }
    }
}

TEST_F(MoteurTest, SpaceAfterTheLastSessionResetsWithoutStarting) {
    cfg.set(cles::cycles, 1);
    cfg.set(cles::work, 10);
    moteur.reset();
    moteur.toggle();
    temps.avancer(10.0);
    ASSERT_TRUE(moteur.finished());
    EXPECT_EQ(moteur.remaining(), 0.0);
    EXPECT_EQ(temps.en_attente(), 0u);
    EXPECT_EQ(hote.awake.back(), false);
    moteur.toggle();
    EXPECT_EQ(etat(), "work 1");
    EXPECT_EQ(moteur.remaining(), 10.0);
}

TEST_F(MoteurTest, SleepAfterTheFirstWorkSessionCatchesUp) {
    moteur.toggle();
    temps.avancer(0.5);
    temps.dormir(40 * 60);
    EXPECT_EQ(etat(), "work 2 running");
    EXPECT_NEAR(moteur.remaining(), 15 * 60 - 0.5, 0.01);
    ASSERT_EQ(hote.entrees.size(), 2u);
    EXPECT_NEAR(hote.entrees[0].duree, 40 * 60 + 0.5, 0.01);
    EXPECT_EQ(hote.entrees[0].type, "work");
    EXPECT_TRUE(hote.entrees[0].terminee);
    EXPECT_LT(hote.entrees[1].duree, 0.01) << "the consumed break lasts an instant, under the journal's minimum";
    ASSERT_EQ(hote.alertes.size(), 1u);
    EXPECT_EQ(hote.alertes[0], std::make_pair(std::string("short"), true));
    EXPECT_EQ(temps.en_attente(), 1u);
}

TEST_F(MoteurTest, LongSleepFinishesTheSeries) {
    moteur.toggle();
    temps.dormir(10 * 3600);
    EXPECT_TRUE(moteur.finished());
    EXPECT_EQ(hote.alertes.size(), 1u);
    EXPECT_EQ(hote.alertes[0].first, "work");
    EXPECT_EQ(temps.en_attente(), 0u);
}

TEST_F(MoteurTest, ALateTickIsMarkedAsCatchingUp) {
    cfg.set(cles::work, 30);
    moteur.reset();
    moteur.toggle();
    temps.avancer(9.0);
    // The event loop was held up 21 s: the phase ends just before the late tick.
    temps.dormir(21.0);
    ASSERT_EQ(hote.alertes.size(), 1u);
    EXPECT_EQ(hote.alertes[0], std::make_pair(std::string("work"), true));
}

TEST_F(MoteurTest, ZeroLengthPhasesCannotHangTheTick) {
    cfg.set(cles::work, 0);
    cfg.set(cles::short_, 0);
    cfg.set(cles::cycles, 100000);
    moteur.reset();
    moteur.toggle();
    temps.avancer(1.0);
    EXPECT_FALSE(moteur.finished());
    EXPECT_EQ(temps.en_attente(), 1u) << "the next tick goes on from there";
}

TEST_F(MoteurTest, PostponedBreakComesRightAfterTheShortenedWork) {
    moteur.toggle();
    temps.avancer(100);
    const int glows = hote.glow_arretes;
    moteur.differer_pause("long", 120);
    EXPECT_EQ(hote.resume(), std::vector<std::string>{"work:100"}) << "the phase put off closes unfinished";
    EXPECT_EQ(hote.glow_arretes, glows + 1);
    ASSERT_TRUE(hote.ouvert) << "the shortened work is timed at once";
    EXPECT_EQ(etat(), "work 1 running");
    EXPECT_EQ(moteur.total(), 120);
    temps.avancer(120);
    EXPECT_EQ(etat(), "long 1 running");
    EXPECT_FALSE(moteur.pause_due());
    moteur.skip();
    EXPECT_EQ(etat(), "work 2 running");
}

// The break panel hears of a phase when it starts being timed, not when a
// paused one goes on.
TEST_F(MoteurTest, ABreakStartedByHandAsksForThePanelOnce) {
    moteur.skip();
    const int avant = hote.panneau;
    moteur.toggle();
    EXPECT_EQ(hote.panneau, avant + 1);
    moteur.toggle();
    moteur.toggle();
    EXPECT_EQ(hote.panneau, avant + 1) << "paused and resumed";
}

TEST_F(MoteurTest, NoBreakIsPutOffOnAnOfficeDay) {
    hote.bureau = true;
    hote.plan = {test::bloc(2, "short", 600)};
    moteur.reset();
    moteur.toggle();
    temps.avancer(10);
    moteur.differer_pause("short", 300);
    EXPECT_EQ(moteur.phase(), "short");
    EXPECT_FALSE(moteur.pause_due());
    EXPECT_TRUE(hote.entrees.empty());
}

TEST_F(MoteurTest, OfficeDayFollowsThePlan) {
    hote.bureau = true;
    hote.plan = {std::nullopt};
    moteur.reset();
    EXPECT_TRUE(moteur.finished()) << "no valid plan: the day shows as over";
    EXPECT_EQ(hote.fin, true);

    hote.plan = {test::bloc(-1, "attente")};
    moteur.reset();
    EXPECT_EQ(moteur.phase(), "attente");
    EXPECT_FALSE(moteur.finished());
    EXPECT_EQ(hote.bouton, "Suivre");
    moteur.skip();
    EXPECT_FALSE(moteur.running()) << "the plan cannot be skipped";

    hote.plan = {test::bloc(-1, "attente", 1), test::bloc(-1, "attente", 1), test::bloc(0, "work", 3000)};
    moteur.toggle();
    EXPECT_TRUE(moteur.running());
    EXPECT_EQ(moteur.bureau_bloc(), -1);
    temps.avancer(1.0);
    EXPECT_EQ(moteur.phase(), "work");
    EXPECT_EQ(moteur.bureau_bloc(), 0);
    ASSERT_EQ(hote.alertes.size(), 1u);
    EXPECT_EQ(hote.alertes[0].first, "attente");

    moteur.toggle();
    EXPECT_TRUE(moteur.plan_suspendu());
    EXPECT_EQ(temps.en_attente(), 0u);
    EXPECT_TRUE(hote.ouvert) << "a suspension keeps the record open";

    hote.plan = {std::nullopt};
    moteur.toggle();
    EXPECT_FALSE(moteur.running()) << "no plan: start does nothing";
    EXPECT_TRUE(moteur.plan_suspendu());
}

// The system time set by hand or by the network while a phase runs: the
// phase still lasts its real length and the journal gets that length.
TEST_F(MoteurTest, ASetClockLeavesThePhaseItsRealLength) {
    const struct {
        const char* nom;
        double decalage;
    } cas[] = {{"an hour forward", 3600}, {"an hour back", -3600}, {"a day back", -86400}, {"a year forward", 365 * 86400}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        moteur.reset();
        hote.entrees.clear();
        hote.alertes.clear();
        moteur.toggle();
        temps.avancer(600);
        temps.changer_heure(c.decalage);
        temps.avancer(899);
        EXPECT_EQ(etat(), "work 1 running");
        EXPECT_NEAR(moteur.remaining(), 1, 1e-6);
        temps.avancer(1);
        EXPECT_EQ(etat(), "short 1 running");
        EXPECT_EQ(hote.resume(), std::vector<std::string>{"work:1500:fin"});
        ASSERT_EQ(hote.entrees.size(), 1u);
        EXPECT_NEAR(hote.entrees[0].fin_mur - hote.entrees[0].debut_mur, 1500 + c.decalage, 1e-6)
            << "the entry's times are the clock's";
        ASSERT_EQ(hote.alertes.size(), 1u);
        EXPECT_EQ(hote.alertes[0], std::make_pair(std::string("work"), false)) << "no sleep: not catching up";
        // Paused and resumed across a change: the rest of the phase is kept.
        temps.avancer(100);
        moteur.toggle();
        temps.changer_heure(-c.decalage);
        temps.avancer(50);
        moteur.toggle();
        temps.avancer(199);
        EXPECT_EQ(moteur.phase(), "short");
        temps.avancer(1);
        EXPECT_EQ(moteur.phase(), "work");
    }
}

// The office day on the real plan (Paris, summer: UTC+2).
class MoteurBureauTest : public ::testing::Test {
protected:
    static double paris(int h, int m, int s = 0) { return test::utc(2026, 6, 9, h - 2, m, s); }

    MoteurBureauTest() {
        set_langue("fr");
        cfg.set(cles::bureau, true);
        moteur.reset();
    }

    // The one-second watcher, while the timer is stopped.
    void veiller(int secondes) {
        for (int i = 0; i < secondes; ++i) {
            temps.avancer(1);
            moteur.suivre_plan_a_larret();
        }
    }

    test::Fuseau fuseau{test::PARIS};
    Config cfg;
    FauxTemps temps{paris(8, 30)};
    FauxEcouteurs hote;
    SuiviBureau suivi{cfg};
    Moteur moteur{cfg, temps, temps, {&hote, &hote, &hote, &suivi}};
};

TEST_F(MoteurBureauTest, AtRestTheFaceFollowsTheClock) {
    EXPECT_EQ(moteur.phase(), "attente");
    EXPECT_EQ(moteur.remaining(), 1800);
    EXPECT_EQ(moteur.total(), 1800) << "an empty ring while waiting";
    EXPECT_EQ(texte_ligne_bureau(moteur.bureau_info()), "Début à 09:00");
    EXPECT_EQ(hote.bouton, "Suivre");
    EXPECT_TRUE(moteur.durees_verrouillees());
    const int themes = hote.themes;
    veiller(600);
    EXPECT_EQ(moteur.remaining(), 1200);
    EXPECT_EQ(hote.themes, themes) << "the same phase keeps its colours";
    veiller(1200);
    EXPECT_EQ(moteur.phase(), "work");
    EXPECT_EQ(texte_ligne_bureau(moteur.bureau_info()), "Bloc 1 / 6 – fin à 10:10");
    EXPECT_EQ(moteur.remaining(), 4200);
    EXPECT_EQ(hote.themes, themes + 1) << "a new phase takes its colour";
    EXPECT_FALSE(moteur.running());
    EXPECT_FALSE(moteur.bureau_bloc()) << "not followed: no block is kept";
    EXPECT_TRUE(hote.entrees.empty());
    EXPECT_TRUE(hote.alertes.empty());
    EXPECT_EQ(temps.en_attente(), 0u) << "no tick while stopped";
}

TEST_F(MoteurBureauTest, FollowingFromBeforeTheDay) {
    moteur.toggle();
    EXPECT_TRUE(moteur.running());
    EXPECT_EQ(moteur.bureau_bloc(), -1);
    EXPECT_FALSE(hote.ouvert) << "waiting is not a phase of the journal";
    EXPECT_EQ(hote.bouton, "Pause");
    temps.avancer(1800);
    EXPECT_EQ(moteur.phase(), "work");
    EXPECT_EQ(moteur.bureau_bloc(), 0);
    ASSERT_EQ(hote.alertes.size(), 1u);
    EXPECT_EQ(hote.alertes[0], std::make_pair(std::string("attente"), false));
    ASSERT_TRUE(hote.ouvert);
    EXPECT_EQ(hote.ouvert->first, "work");
    EXPECT_TRUE(hote.entrees.empty());
    temps.avancer(4200);
    EXPECT_EQ(moteur.phase(), "short");
    EXPECT_EQ(hote.resume(), std::vector<std::string>{"work:4200:fin"});
    EXPECT_EQ(hote.alertes.back(), std::make_pair(std::string("work"), false));
    moteur.skip();
    EXPECT_EQ(moteur.phase(), "short") << "the plan cannot be skipped";
    EXPECT_EQ(hote.entrees.size(), 1u);
}

// The computer sleeps from 10:30 to 14:00 while the plan is followed.
TEST_F(MoteurBureauTest, WakingLandsOnTheBlockOfTheClock) {
    temps.poser_heure(paris(10, 30));
    moteur.reset();
    moteur.toggle();
    EXPECT_EQ(moteur.bureau_bloc(), 2);
    const int panneaux = hote.panneau;
    temps.dormir(3.5 * 3600);
    EXPECT_EQ(moteur.phase(), "work");
    EXPECT_EQ(moteur.session(), 4);
    EXPECT_EQ(moteur.bureau_bloc(), 6);
    EXPECT_EQ(texte_ligne_bureau(moteur.bureau_info()), "Bloc 4 / 6 – fin à 14:55");
    EXPECT_EQ(hote.resume(), std::vector<std::string>{"work:12600:fin"}) << "one entry, for the block before the sleep";
    ASSERT_TRUE(hote.ouvert);
    EXPECT_EQ(hote.ouvert->first, "work");
    ASSERT_EQ(hote.alertes.size(), 1u);
    EXPECT_EQ(hote.alertes[0], std::make_pair(std::string("short"), true));
    EXPECT_GT(hote.panneau, panneaux);
    EXPECT_EQ(temps.en_attente(), 1u);
}

TEST_F(MoteurBureauTest, SuspendedTheClockStandsStill) {
    temps.poser_heure(paris(9, 10));
    moteur.reset();
    moteur.toggle();
    temps.avancer(60);
    moteur.toggle();
    EXPECT_TRUE(moteur.plan_suspendu());
    EXPECT_EQ(hote.bouton, "Suivre");
    EXPECT_EQ(temps.en_attente(), 0u);
    veiller(3600);
    EXPECT_EQ(moteur.phase(), "work") << "suspended: the face does not follow";
    EXPECT_EQ(moteur.remaining(), 3540);
    const int themes = hote.themes;
    moteur.toggle();  // 10:11, in the first break
    EXPECT_EQ(moteur.phase(), "short");
    EXPECT_EQ(moteur.bureau_bloc(), 1);
    EXPECT_EQ(hote.themes, themes + 1);
    EXPECT_TRUE(hote.entrees.empty()) << "the suspended record is replaced without an entry";
    EXPECT_EQ(hote.ouvert->first, "short");
    moteur.reset();
    EXPECT_FALSE(moteur.running());
    EXPECT_FALSE(moteur.plan_suspendu());
    EXPECT_EQ(hote.resume(), std::vector<std::string>{"short:0"});
}

TEST_F(MoteurBureauTest, TheDayEnds) {
    temps.poser_heure(paris(17, 40));
    moteur.reset();
    moteur.toggle();
    temps.avancer(300);
    EXPECT_TRUE(moteur.finished());
    EXPECT_EQ(hote.fin, true);
    EXPECT_EQ(hote.resume(), std::vector<std::string>{"work:300:fin"});
    EXPECT_EQ(hote.alertes.back(), std::make_pair(std::string("work"), false));
    EXPECT_EQ(temps.en_attente(), 0u);
    veiller(60);
    EXPECT_TRUE(moteur.finished()) << "a finished day stays so until a reset";
    moteur.toggle();
    EXPECT_TRUE(moteur.finished()) << "after the plan, a start shows the finished day again";
    temps.poser_heure(paris(24 + 8, 0));
    moteur.reset();
    EXPECT_EQ(moteur.phase(), "attente") << "the next morning, the next day's plan";
    EXPECT_EQ(moteur.remaining(), 3600);
}

TEST(Horloge, ClockTexts) {
    const struct {
        double s;
        const char* horloge;
        const char* duree;
    } cas[] = {
        {299, "04:59", "00:04:59"},      {3900, "1:05:00", "01:05:00"},   {1500, "25:00", "00:25:00"},
        {0.5, "00:00", "00:00:00"},      {1.5, "00:02", "00:00:02"},      {2.5, "00:02", "00:00:02"},
        {59.5, "01:00", "00:01:00"},     {-3, "00:00", "00:00:00"},       {3599.6, "1:00:00", "01:00:00"},
        {36000, "10:00:00", "10:00:00"}, {360000, "100:00:00", "100:00:00"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(format_horloge(c.s), c.horloge);
        EXPECT_EQ(format_duree(c.s), c.duree);
    }
}

}  // namespace
}  // namespace korvel
