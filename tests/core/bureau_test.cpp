/*
 * Checks the office day from the text typed in its fields to the position of the timer at a given
 * instant. Times and durations are parsed, plan_bureau turns the settings into back-to-back blocks
 * of work, breaks and lunch, and SuiviBureau finds the block an instant falls in. Local times
 * depend on the time zone, so tests that need one install it before they ask for a plan. The
 * expected plans are written as wall-clock times, while block lengths are checked in real seconds,
 * which differ on days when the clock changes.
 */
#include "core/bureau.h"

#include <gtest/gtest.h>

#include "core/jour_local.h"
#include "i18n/libelles.h"
#include "support/fuseau.h"
#include "support/instants.h"

namespace korvel {
namespace {

using test::utc;

// The plan as the clock on the wall shows it: "work 09:00-10:10".
std::vector<std::string> lecture(const PlanJour& plan) {
    std::vector<std::string> out;
    for (const auto& b : plan)
        out.push_back(std::string(b.phase) + " " + heure_minute_locale(b.debut) + "-" + heure_minute_locale(b.fin));
    return out;
}

// The plan of the default settings. 09:00 to 17:30 is 510 minutes; four breaks of 15 and a lunch
// of 45 leave 405, or 67.5 for each of six sessions. In steps of five minutes that is 13.5, a tie
// that goes to the even 14, hence blocks of 70 minutes and an end at 17:45.
const std::vector<std::string> JOURNEE_TYPE = {
    "work 09:00-10:10", "short 10:10-10:25", "work 10:25-11:35", "short 11:35-11:50",
    "work 11:50-13:00", "dej 13:00-13:45",   "work 13:45-14:55", "short 14:55-15:10",
    "work 15:10-16:20", "short 16:20-16:35", "work 16:35-17:45",
};

// The result is in minutes since midnight, so 23:59 gives 1439 and 24:00 is refused. Missing
// minutes count as zero, as in "9:". Signs, a dot, a tab or a third field make the whole text
// unreadable, and a number too big for an integer is refused rather than wrapped.
TEST(ParseHeure, ReadsTheUsualWaysOfWritingATime) {
    const struct {
        const char* texte;
        std::optional<int> minutes;
    } cas[] = {
        {"9", 540},
        {"9h", 540},
        {"9h30", 570},
        {"09:30", 570},
        {"9 h 30", 570},
        {"9H30", 570},
        {" 23:59 ", 1439},
        {"0", 0},
        {"0:0", 0},
        {"9:", 540},
        {"24:00", {}},
        {"9:75", {}},
        {"9:30:00", {}},
        {"", {}},
        {"   ", {}},
        {"h30", {}},
        {"9h3O", {}},
        {"-1", {}},
        {"9.30", {}},
        {"9:-5", {}},
        {"+9", {}},
        {"9\t30", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(parse_heure(c.texte), c.minutes);
    }
}

// The result is in seconds, but a bare number counts minutes: "15" gives 900. Two fields are
// minutes and seconds, three are hours, minutes and seconds. A comma or a dot separates fields and
// is no decimal point, so "1,5" is 1 min 5 s, 65. After an "h" the next number is minutes:
// "2h05:30" is 7200 + 300 + 30.
TEST(ParseDuree, ReadsMinutesSecondsAndHours) {
    const struct {
        const char* texte;
        std::optional<std::int64_t> secondes;
    } cas[] = {
        {"15", 900},
        {"00:45:00", 2700},
        {"12:30", 750},
        {"1:30:00", 5400},
        {"45m", 2700},
        {"1m30", 90},
        {"0", 0},
        {"1,5", 65},
        {"12.30", 750},
        {" 15 ", 900},
        // With an "h" the number before it counts hours, whatever the case.
        {"1h30", 5400},
        {"1H30", 5400},
        {"1h", 3600},
        {"1h30m", 5400},
        {"2h05:30", 7530},
        {"1 h 30", 5400},
        {"0h45", 2700},
        {"", {}},
        {"::", {}},
        {"1:2:3:4", {}},
        {"-5", {}},
        {"1h2h", {}},
        {"h30", {}},
        {"abc", {}},
        {"1h1:2:3", {}},
        {"1:2h", {}},
        {"1 5", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(parse_duree(c.texte), c.secondes);
    }
}

class PlanTest : public ::testing::Test {
protected:
    test::Fuseau paris{test::PARIS};
    Config cfg;
    // 2026-06-09, a Tuesday of summer time in Paris (UTC+2).
    static double paris_ete(int h, int m, int s = 0) { return utc(2026, 6, 9, h - 2, m, s); }
};

TEST_F(PlanTest, DaysOfManyShapes) {
    // Each case names only what differs from the default day. Without lunch there are five breaks,
    // and 435 minutes over six sessions make 72.5, rounded to 70. With four sessions lunch may
    // follow the work ending at 10:40 or at 12:30; 11:35 is the exact middle and goes to the
    // earlier one. In the five-minute day, five breaks of 60 s use up all 300 s, so no plan is
    // left; breaks of two hours need 31500 s of a day of 30600.
    const struct {
        const char* nom;
        const char* debut = "09:00";
        const char* fin = "17:30";
        int sessions = 6;
        int pause = 900;
        const char* dej = "13:00";
        int dej_duree = 2700;
        std::vector<std::string> plan;  // empty: no plan
    } cas[] = {
        {.nom = "the defaults: lunch after the third block, the day ends 15 minutes late", .plan = JOURNEE_TYPE},
        {.nom = "lunch before arrival: breaks only",
         .dej = "08:00",
         .plan = {"work 09:00-10:10", "short 10:10-10:25", "work 10:25-11:35", "short 11:35-11:50", "work 11:50-13:00",
                  "short 13:00-13:15", "work 13:15-14:25", "short 14:25-14:40", "work 14:40-15:50", "short 15:50-16:05",
                  "work 16:05-17:15"}},
        {.nom = "lunch at the very arrival is not inside the day",
         .dej = "09:00",
         .plan = {"work 09:00-10:10", "short 10:10-10:25", "work 10:25-11:35", "short 11:35-11:50", "work 11:50-13:00",
                  "short 13:00-13:15", "work 13:15-14:25", "short 14:25-14:40", "work 14:40-15:50", "short 15:50-16:05",
                  "work 16:05-17:15"}},
        {.nom = "lunch at departure is not inside the day",
         .dej = "17:30",
         .plan = {"work 09:00-10:10", "short 10:10-10:25", "work 10:25-11:35", "short 11:35-11:50", "work 11:50-13:00",
                  "short 13:00-13:15", "work 13:15-14:25", "short 14:25-14:40", "work 14:40-15:50", "short 15:50-16:05",
                  "work 16:05-17:15"}},
        {.nom = "no lunch length",
         .dej_duree = 0,
         .plan = {"work 09:00-10:10", "short 10:10-10:25", "work 10:25-11:35", "short 11:35-11:50", "work 11:50-13:00",
                  "short 13:00-13:15", "work 13:15-14:25", "short 14:25-14:40", "work 14:40-15:50", "short 15:50-16:05",
                  "work 16:05-17:15"}},
        {.nom = "a lunch under a minute is no lunch",
         .dej_duree = 59,
         .plan = {"work 09:00-10:10", "short 10:10-10:25", "work 10:25-11:35", "short 11:35-11:50", "work 11:50-13:00",
                  "short 13:00-13:15", "work 13:15-14:25", "short 14:25-14:40", "work 14:40-15:50", "short 15:50-16:05",
                  "work 16:05-17:15"}},
        {.nom = "a single session has no lunch", .sessions = 1, .plan = {"work 09:00-17:30"}},
        {.nom = "one hour, two sessions: 1350 s rounds to the even 1200",
         .fin = "10:00",
         .sessions = 2,
         .plan = {"work 09:00-09:20", "short 09:20-09:35", "work 09:35-09:55"}},
        {.nom = "lunch halfway between two boundaries follows the earlier",
         .fin = "17:00",
         .sessions = 4,
         .pause = 600,
         .dej = "11:35",
         .dej_duree = 3600,
         .plan = {"work 09:00-10:40", "dej 10:40-11:40", "work 11:40-13:20", "short 13:20-13:30", "work 13:30-15:10",
                  "short 15:10-15:20", "work 15:20-17:00"}},
        {.nom = "one minute later it follows the next",
         .fin = "17:00",
         .sessions = 4,
         .pause = 600,
         .dej = "11:36",
         .dej_duree = 3600,
         .plan = {"work 09:00-10:40", "short 10:40-10:50", "work 10:50-12:30", "dej 12:30-13:30", "work 13:30-15:10",
                  "short 15:10-15:20", "work 15:20-17:00"}},
        {.nom = "short blocks round to the minute, 8.5 down to 8",
         .fin = "09:18",
         .sessions = 2,
         .pause = 60,
         .dej_duree = 0,
         .plan = {"work 09:00-09:08", "short 09:08-09:09", "work 09:09-09:17"}},
        {.nom = "short blocks round to the minute, 9.5 up to 10",
         .fin = "09:20",
         .sessions = 2,
         .pause = 60,
         .dej_duree = 0,
         .plan = {"work 09:00-09:10", "short 09:10-09:11", "work 09:11-09:21"}},
        {.nom = "five minutes for six sessions", .fin = "09:05", .pause = 60},
        {.nom = "departure before arrival", .debut = "17:30", .fin = "09:00"},
        {.nom = "departure at arrival", .fin = "09:00"},
        {.nom = "no session", .sessions = 0},
        {.nom = "25 sessions", .sessions = 25},
        {.nom = "breaks under a minute", .pause = 59},
        {.nom = "unreadable arrival", .debut = "9h75"},
        {.nom = "breaks longer than the day", .pause = 7200},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // All six settings are written for every case, so nothing carries over from the one
        // before.
        cfg.set(cles::bureau_debut, c.debut);
        cfg.set(cles::bureau_fin, c.fin);
        cfg.set(cles::bureau_sessions, c.sessions);
        cfg.set(cles::bureau_pause_duree, c.pause);
        cfg.set(cles::bureau_dej_debut, c.dej);
        cfg.set(cles::bureau_dej_duree, c.dej_duree);
        const auto plan = plan_bureau(cfg, paris_ete(12, 0));
        if (c.plan.empty()) {
            EXPECT_FALSE(plan);
            continue;
        }
        ASSERT_TRUE(plan);
        EXPECT_EQ(lecture(*plan), c.plan);
        // Each block starts at the very instant the previous one ends, so no moment inside the day
        // falls between two blocks.
        for (std::size_t i = 1; i < plan->size(); ++i) EXPECT_EQ((*plan)[i].debut, (*plan)[i - 1].fin);
    }
}

// Checks the instants themselves, which the text form cannot do since it stops at the minute: 4200
// s of work, 900 s of break, 2700 s of lunch.
TEST_F(PlanTest, TheWorkedExampleToTheSecond) {
    const auto plan = plan_bureau(cfg, paris_ete(8, 0));
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->size(), 11u);
    EXPECT_EQ(plan->front().debut, paris_ete(9, 0));
    EXPECT_EQ(plan->back().fin, paris_ete(17, 45));
    for (const auto& b : *plan) {
        SCOPED_TRACE(b.phase);
        EXPECT_EQ(b.fin - b.debut, b.phase == "work" ? 4200 : b.phase == "dej" ? 2700 : 900);
    }
    // Any instant of the day gives that day's plan, the next day the next one.
    EXPECT_EQ(plan_bureau(cfg, paris_ete(0, 0, 0))->front().debut, paris_ete(9, 0));
    EXPECT_EQ(plan_bureau(cfg, paris_ete(23, 59, 59))->front().debut, paris_ete(9, 0));
    EXPECT_EQ(plan_bureau(cfg, paris_ete(24, 0, 0))->front().debut, paris_ete(9, 0) + 86400);
}

// A block includes its start and excludes its end: at 10:10:00 the break has begun, and at
// 17:45:00 the day is over and there is no position. Before arrival the block is -1 and the wait
// counts down to 09:00, with total equal to remaining. Breaks and lunch keep the number of the
// session they follow, so lunch after the third block is session 3.
TEST_F(PlanTest, WhereThePlanPutsTheTimer) {
    const struct {
        int h, m, s;
        std::optional<int> bloc;  // nothing after the day
        std::string phase;
        int session;
        double remaining, total;
        std::string info;
    } cas[] = {
        {8, 30, 0, -1, "attente", 1, 1800, 1800, "Début à 09:00"},
        {8, 59, 59, -1, "attente", 1, 1, 1, "Début à 09:00"},
        {9, 0, 0, 0, "work", 1, 4200, 4200, "Bloc 1 / 6 – fin à 10:10"},
        {10, 10, 0, 1, "short", 1, 900, 900, "Reprise à 10:25"},
        {12, 59, 59, 4, "work", 3, 1, 4200, "Bloc 3 / 6 – fin à 13:00"},
        {13, 0, 0, 5, "dej", 3, 2700, 2700, "Reprise à 13:45"},
        {14, 0, 0, 6, "work", 4, 3300, 4200, "Bloc 4 / 6 – fin à 14:55"},
        {16, 30, 0, 9, "short", 5, 300, 900, "Reprise à 16:35"},
        {17, 44, 59, 10, "work", 6, 1, 4200, "Bloc 6 / 6 – fin à 17:45"},
        {17, 45, 0, {}, "", 0, 0, 0, ""},
        {23, 59, 0, {}, "", 0, 0, 0, ""},
    };
    SuiviBureau suivi(cfg);
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.h << ":" << c.m << ":" << c.s);
        const auto p = suivi.position(paris_ete(c.h, c.m, c.s));
        ASSERT_EQ(p.has_value(), c.bloc.has_value());
        // Past the end of the day the other columns are only fillers and must not be compared.
        if (!p) continue;
        EXPECT_EQ(p->bloc, *c.bloc);
        EXPECT_EQ(p->phase, c.phase);
        EXPECT_EQ(p->session, c.session);
        EXPECT_EQ(p->sessions_total, 6);
        EXPECT_DOUBLE_EQ(p->remaining, c.remaining);
        EXPECT_DOUBLE_EQ(p->total, c.total);
        EXPECT_EQ(texte_ligne_bureau(p->info), c.info);
    }
    // The same SuiviBureau is asked again after the settings change, so it must not go on
    // answering from the plan it worked out earlier.
    cfg.set(cles::bureau_debut, "9h");
    EXPECT_EQ(texte_ligne_bureau(suivi.position(paris_ete(7, 0))->info), "Début à 9h") << "the arrival as the user wrote it";
    EXPECT_EQ(suivi.position(paris_ete(7, 0))->remaining, 7200);
    cfg.set(cles::bureau_fin, "8h");
    EXPECT_FALSE(suivi.position(paris_ete(7, 0))) << "no plan";
}

// On the days the clock changes, the office day keeps its hours on the wall.
TEST(PlanChangementHeure, TheDayKeepsItsHoursOnTheWall) {
    const struct {
        const char* nom;
        const char* fuseau;
        int annee;
        unsigned mois, jour;
        int decalage;  // hours ahead of UTC at 09:00 local
    } cas[] = {
        {"Paris, spring", test::PARIS, 2026, 3, 29, 2},
        {"Paris, autumn", test::PARIS, 2026, 10, 25, 1},
        {"Sao Paulo, spring: the day has no midnight", test::SAO_PAULO_2018, 2018, 11, 4, -2},
        {"Sao Paulo, autumn: 23:00 comes twice", test::SAO_PAULO_2018, 2019, 2, 16, -2},
    };
    Config cfg;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        test::Fuseau fuseau(c.fuseau);
        // 09:00 local as an instant: the offset is taken off, so in Sao Paulo, at -2, it is 11:00
        // UTC. The plan is then asked for an hour later, at an instant that only serves to pick
        // the day.
        const double neuf_heures = utc(c.annee, c.mois, c.jour, 9 - c.decalage, 0);
        const auto plan = plan_bureau(cfg, neuf_heures + 3600);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->front().debut, neuf_heures);
        EXPECT_EQ(lecture(*plan), JOURNEE_TYPE);
    }
}

// A day whose hours contain the change: arrival and departure stay where the
// clock shows them, and every block lasts its length in real time.
TEST(PlanChangementHeure, ADayAcrossTheChange) {
    // Lengths come from real time and labels from the clock. In the Paris spring, 01:00 to 05:00
    // lasts 10800 s; less a 900 s break and halved that is 4950, 16.5 steps of 300, rounded to the
    // even 16: 4800 s. The first block then ends at 03:20, as the clock jumps from 02:00 to 03:00.
    // In autumn the same hours last 18000 s and give 8400. Lunch at 13:00 falls outside each of
    // these days.
    const struct {
        const char* nom;
        const char* fuseau;
        double instant;
        const char* debut;
        const char* fin;
        std::vector<std::string> plan;
        double bloc;  // seconds of each work block
    } cas[] = {
        {"Paris, spring: three real hours",
         test::PARIS,
         utc(2026, 3, 29, 0, 30),
         "01:00",
         "05:00",
         {"work 01:00-03:20", "short 03:20-03:35", "work 03:35-04:55"},
         4800},
        {"Paris, autumn: five real hours",
         test::PARIS,
         utc(2026, 10, 24, 23, 30),
         "01:00",
         "05:00",
         {"work 01:00-02:20", "short 02:20-02:35", "work 02:35-04:55"},
         8400},
        {"Sao Paulo, spring: an arrival the clock skips starts when it jumps",
         test::SAO_PAULO_2018,
         utc(2018, 11, 4, 4, 0),
         "00:30",
         "04:00",
         {"work 01:00-02:20", "short 02:20-02:35", "work 02:35-03:55"},
         4800},
        {"Sao Paulo, autumn: a time shown twice is the first one",
         test::SAO_PAULO_2018,
         utc(2019, 2, 17, 0, 30),
         "22:00",
         "23:30",
         {"work 22:00-22:40", "short 22:40-22:55", "work 22:55-23:35"},
         2400},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        test::Fuseau fuseau(c.fuseau);
        Config cfg;
        cfg.set(cles::bureau_debut, c.debut);
        cfg.set(cles::bureau_fin, c.fin);
        cfg.set(cles::bureau_sessions, 2);
        const auto plan = plan_bureau(cfg, c.instant);
        ASSERT_TRUE(plan);
        // Comparing labels alone would miss a wrong length: in the Paris autumn, "01:00-02:20"
        // stands for 8400 s and not 4800. The lengths are therefore checked separately below.
        EXPECT_EQ(lecture(*plan), c.plan);
        EXPECT_EQ((*plan)[0].fin - (*plan)[0].debut, c.bloc);
        EXPECT_EQ((*plan)[1].fin - (*plan)[1].debut, 900);
        EXPECT_EQ((*plan)[2].fin - (*plan)[2].debut, c.bloc);
    }
}

// Minutes are those the wall clock shows, not those elapsed since the day began: on the Paris
// spring day, 210 is 03:30, only two and a half real hours after midnight. A skipped time gives
// the instant of the jump, so 0, 59 and 60 all give 03:00 UTC in Sao Paulo. A time shown twice
// gives its first passage.
TEST(Date, TimesTheClockSkipsOrShowsTwice) {
    const struct {
        const char* nom;
        const char* fuseau;
        Date jour;
        int minutes;
        double attendu;
    } cas[] = {
        {"before the jump", test::PARIS, {2026, 3, 29}, 90, utc(2026, 3, 29, 0, 30)},
        {"skipped: the instant of the jump", test::PARIS, {2026, 3, 29}, 150, utc(2026, 3, 29, 1, 0)},
        {"after the jump", test::PARIS, {2026, 3, 29}, 210, utc(2026, 3, 29, 1, 30)},
        {"before the hour comes back", test::PARIS, {2026, 10, 25}, 90, utc(2026, 10, 24, 23, 30)},
        {"shown twice: the first", test::PARIS, {2026, 10, 25}, 150, utc(2026, 10, 25, 0, 30)},
        {"after it", test::PARIS, {2026, 10, 25}, 210, utc(2026, 10, 25, 2, 30)},
        {"no midnight", test::SAO_PAULO_2018, {2018, 11, 4}, 0, utc(2018, 11, 4, 3, 0)},
        {"no 00:59 either", test::SAO_PAULO_2018, {2018, 11, 4}, 59, utc(2018, 11, 4, 3, 0)},
        {"01:00 is the jump", test::SAO_PAULO_2018, {2018, 11, 4}, 60, utc(2018, 11, 4, 3, 0)},
        {"23:30 twice: the first", test::SAO_PAULO_2018, {2019, 2, 16}, 1410, utc(2019, 2, 17, 1, 30)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        test::Fuseau fuseau(c.fuseau);
        EXPECT_EQ(instant_local(c.jour, c.minutes), c.attendu);
        // Both ways of turning minutes into an instant must agree, on days with a clock change
        // too.
        EXPECT_EQ(HeuresDuJour(c.jour).instant(c.minutes), c.attendu);
    }
    test::Fuseau sao_paulo(test::SAO_PAULO_2018);
    // The opposite direction. The new day starts at the jump itself, and one second earlier still
    // belongs to the 3rd. The extra brackets keep the macro from splitting the braces at their
    // commas.
    EXPECT_EQ(jour_local(utc(2018, 11, 4, 3, 0)), (Date{2018, 11, 4}));
    EXPECT_EQ(jour_local(utc(2018, 11, 4, 2, 59, 59)), (Date{2018, 11, 3}));
    EXPECT_EQ(jour_local(utc(2019, 2, 17, 2, 30)), (Date{2019, 2, 16})) << "23:30 the second time";
}

class ChampsBureauTest : public ::testing::Test {
protected:
    test::Fuseau paris{test::PARIS};
    Config cfg;
    ChampsBureauTest() { cfg.set(cles::bureau, true); }
};

// Accepted values are stored in the setting's own form: numbers for sessions, seconds for
// durations, and for times the text as typed, without its outer spaces. Sessions stop at 24, and
// breaks go from 60 s to 4 h. Lunch takes 0, which means none, or a real length: 5 minutes passes
// and 4 does not. A setting outside the office day, such as work, is ignored whatever the text.
TEST_F(ChampsBureauTest, WhatEachFieldAccepts) {
    const struct {
        IdCle cle;
        const char* texte;
        std::optional<Json> stocke;  // nothing: ignored
    } cas[] = {
        {cles::bureau_sessions, "8", Json(8)},
        {cles::bureau_sessions, " 12 ", Json(12)},
        {cles::bureau_sessions, "24", Json(24)},
        {cles::bureau_sessions, "0", {}},
        {cles::bureau_sessions, "25", {}},
        {cles::bureau_sessions, "6.5", {}},
        {cles::bureau_sessions, "-3", {}},
        {cles::bureau_sessions, "", {}},
        {cles::bureau_pause_duree, "15", Json(900)},
        {cles::bureau_pause_duree, "00:45:00", Json(2700)},
        {cles::bureau_pause_duree, "12:30", Json(750)},
        {cles::bureau_pause_duree, "1h30", Json(5400)},
        {cles::bureau_pause_duree, "4h", Json(14400)},
        {cles::bureau_pause_duree, "1", Json(60)},
        {cles::bureau_pause_duree, "0:59", {}},
        {cles::bureau_pause_duree, "4h01", {}},
        {cles::bureau_pause_duree, "quinze", {}},
        {cles::bureau_dej_duree, "0", Json(0)},
        {cles::bureau_dej_duree, "5", Json(300)},
        {cles::bureau_dej_duree, "1h", Json(3600)},
        {cles::bureau_dej_duree, "4", {}},
        {cles::bureau_dej_duree, "4h30", {}},
        {cles::bureau_debut, "9h30", Json("9h30")},
        {cles::bureau_debut, " 8:15 ", Json("8:15")},
        {cles::bureau_debut, "24:00", {}},
        {cles::bureau_debut, "9:75", {}},
        {cles::bureau_fin, "9:30:00", {}},
        {cles::bureau_fin, "18 h", Json("18 h")},
        {cles::bureau_dej_debut, "12h", Json("12h")},
        {cles::bureau_dej_debut, "", {}},
        {cles::work, "25", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::Message() << nom_cle(c.cle) << " \"" << c.texte << "\"");
        // Compared as a whole after a refusal, so a rejected text may not alter another setting
        // either.
        const Config avant = cfg;
        const EffetChamp effet = on_bureau_changed(cfg, c.cle, c.texte, false, utc(2026, 6, 9, 10, 0));
        if (!c.stocke) {
            EXPECT_EQ(effet, EffetChamp::Ignore);
            EXPECT_EQ(cfg, avant);
            continue;
        }
        EXPECT_NE(effet, EffetChamp::Ignore);
        EXPECT_EQ(cfg.brut(c.cle), *c.stocke);
        // Back to the defaults with the office day on, so a value stored by one case cannot affect
        // the next.
        cfg = Config();
        cfg.set(cles::bureau, true);
    }
}

// Remise is expected only when the office day is on, the timer is at rest and the new settings
// make a plan. Leaving at 08:00, before the 09:00 arrival, makes none, so the timer keeps what it
// has. The text is stored in all four cases, whatever the effect returned.
TEST_F(ChampsBureauTest, TheTimerAtRestStartsTheNewPlan) {
    const struct {
        const char* nom;
        bool bureau;
        bool running;
        const char* fin;
        EffetChamp effet;
    } cas[] = {
        {"at rest", true, false, "18:00", EffetChamp::Remise},
        {"running", true, true, "18:00", EffetChamp::Garde},
        {"free timer", false, false, "18:00", EffetChamp::Garde},
        {"stored though it makes no plan", true, false, "08:00", EffetChamp::Garde},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        cfg.set(cles::bureau, c.bureau);
        EXPECT_EQ(on_bureau_changed(cfg, cles::bureau_fin, c.fin, c.running, utc(2026, 6, 9, 10, 0)), c.effet);
        EXPECT_EQ(cfg.texte(cles::bureau_fin), c.fin);
    }
}

// The expected list follows the order of CHAMPS_BUREAU. Durations are shown as hours, minutes and
// seconds, a form that parse_duree reads back to the same value: "00:45:00" gives 2700 again, so
// confirming a field unchanged does not alter it.
TEST_F(ChampsBureauTest, WhatTheFieldsShow) {
    std::vector<std::string> vus;
    for (auto cle : CHAMPS_BUREAU) vus.push_back(texte_champ_bureau(cfg, cle));
    EXPECT_EQ(vus, (std::vector<std::string>{"09:00", "17:30", "6", "00:15:00", "13:00", "00:45:00"}));
    cfg.set(cles::bureau_pause_duree, 5400);
    EXPECT_EQ(texte_champ_bureau(cfg, cles::bureau_pause_duree), "01:30:00");
}

}  // namespace
}  // namespace korvel
