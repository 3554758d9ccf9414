/*
 * Checks the texts and the ring angle derived from a timer's state, for the main face and for the
 * tray. The timer is a real Moteur on a fake clock, brought to an exact remaining time by
 * en_pause_a, so each expected text follows from a known number of seconds. A second Moteur, fed
 * by a fake desk plan, covers the case where blocks follow the time of day. There is no fixture,
 * so a test that changes the language restores it itself.
 */
#include "ui/window/valeurs_face.h"

#include <gtest/gtest.h>

#include "core/moteur.h"
#include "i18n/strings.h"
#include "support/faux_ecouteurs.h"
#include "support/faux_temps.h"

namespace korvel {
namespace {

// Puts a fresh timer of `total` seconds, paused with `remaining` left.
void en_pause_a(Moteur& m, Config& cfg, test::FauxTemps& temps, double total, double remaining) {
    // The length is set before reset so that the new phase starts with it. remaining must lie
    // above 0 and not exceed total: for 4000 and 59.5, the clock moves 3940.5 s between the two
    // toggles.
    cfg.set(cles::work, total);
    m.reset();
    m.toggle();
    temps.avancer(total - remaining);
    m.toggle();
}

TEST(Face, ShownSecondsAndClock) {
    Config cfg;
    test::FauxTemps temps;
    Moteur m(cfg, temps, temps);
    // Seconds round up: 59.5 shows as 01:00 and 3599.2 as 1:00:00. An excess as small as 0.0005 is
    // dropped first, so 4.0005 reads 00:04 and not 00:05.
    const struct {
        double remaining;
        const char* clock;
    } cas[] = {{59.5, "01:00"}, {0.0005, "00:00"}, {3599, "59:59"}, {3599.2, "1:00:00"}, {4.2, "00:05"}, {4.0005, "00:04"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.remaining);
        en_pause_a(m, cfg, temps, 4000, c.remaining);
        EXPECT_EQ(valeurs_face(m, cfg, false).clock, c.clock);
    }
}

TEST(Face, TitleLinesAndNote) {
    set_langue("fr");
    Config cfg;
    // Zero is treated as 1: the note says so below, and the first session is already followed by a
    // long break.
    cfg.set(cles::long_every, 0);
    test::FauxTemps temps;
    Moteur m(cfg, temps, temps);
    m.reset();
    auto f = valeurs_face(m, cfg, false);
    EXPECT_EQ(f.title, "25:00 Korvel - Travail") << "not started: no paused suffix";
    EXPECT_EQ(f.cycle, "Session 1 / 4");
    EXPECT_EQ(f.long_note, "Pause longue toutes les 1 sessions");
    en_pause_a(m, cfg, temps, 1500, 720);
    EXPECT_EQ(valeurs_face(m, cfg, false).title, "12:00 Korvel - Travail (en pause)");
    m.skip();
    EXPECT_EQ(valeurs_face(m, cfg, false).cycle, "Après la session 1");
    set_langue("en");
    m.toggle();
    // Takes the break's length from the configuration and stops 120 s before its end, hence 02:00.
    temps.avancer(cfg.nombre(cles::long_) - 120);
    m.toggle();
    EXPECT_EQ(valeurs_face(m, cfg, false).title, "02:00 Korvel - Long break (paused)");
    test::FauxEcouteurs plan;
    // The plan is handed over by pointer, so it is declared before the engine that uses it and
    // outlives it.
    plan.bureau = true;
    plan.plan = {test::bloc(2, "work", 600, {LigneBureau::Genre::Bloc, 2, 6, "11:35"})};
    Moteur bureau(cfg, temps, temps, {.bureau = &plan});
    bureau.reset();
    EXPECT_EQ(valeurs_face(bureau, cfg, true).cycle, "Block 2 / 6 – ends at 11:35");
    EXPECT_EQ(valeurs_face(bureau, cfg, true).title, "10:00 Korvel - Focus") << "at rest the day follows the clock";
    // The clock does not move between the two toggles, so the block still shows its full 600 s and
    // only the suffix changes.
    bureau.toggle();
    bureau.toggle();
    EXPECT_EQ(valeurs_face(bureau, cfg, true).title, "10:00 Korvel - Focus (paused)") << "suspended by the user";
    // m has no plan, yet the plan's note appears: it depends on the last argument, not on the
    // engine.
    EXPECT_EQ(valeurs_face(m, cfg, true).long_note, "The plan follows real time, even after sleep");
    set_langue("fr");
}

TEST(Face, TrayShowsTheFacesClockAndTheMinutes) {
    set_langue("fr");
    Config cfg;
    test::FauxTemps temps;
    Moteur m(cfg, temps, temps);
    m.reset();
    EXPECT_EQ(etat_barre(m, cfg).infobulle, "Travail — 25 min") << "not started: no paused suffix";
    // Minutes round up from the seconds shown: 60.5 s becomes 61 s on the clock, then 2 min. The
    // tooltip therefore never reads 0 min while some time remains, as 0.2 s shows.
    const struct {
        double remaining;
        const char* clock;
        const char* infobulle;
    } cas[] = {{720, "12:00", "Travail — 12 min (en pause)"},
               {719.5, "12:00", "Travail — 12 min (en pause)"},
               {60.5, "01:01", "Travail — 2 min (en pause)"},
               {0.2, "00:01", "Travail — 1 min (en pause)"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.remaining);
        en_pause_a(m, cfg, temps, 1500, c.remaining);
        const EtatBarre e = etat_barre(m, cfg);
        EXPECT_EQ(e.clock, c.clock);
        // The tray and the face must agree to the second, so they are compared directly as well as
        // with the table.
        EXPECT_EQ(e.clock, valeurs_face(m, cfg, false).clock);
        EXPECT_EQ(e.infobulle, c.infobulle);
        EXPECT_EQ(e.phase, "work");
        EXPECT_FALSE(e.running);
    }
    test::FauxEcouteurs plan;
    plan.bureau = true;
    plan.plan = {test::bloc(2, "work", 600, {LigneBureau::Genre::Bloc, 2, 6, "11:35"})};
    Moteur bureau(cfg, temps, temps, {.bureau = &plan});
    bureau.reset();
    EXPECT_EQ(etat_barre(bureau, cfg).infobulle, "Travail — 10 min") << "at rest the day follows the clock";
    bureau.toggle();
    bureau.toggle();
    EXPECT_EQ(etat_barre(bureau, cfg).infobulle, "Travail — 10 min (en pause)") << "suspended by the user";
}

TEST(Face, RingMovesInHalfDegrees) {
    // The angle follows the time elapsed: none at the start, -360 at the end. A total of 0 gives 0
    // instead of a division by zero, and a negative remaining time stops at a full turn.
    EXPECT_EQ(etendue_arc(50, 100), -180.0);
    EXPECT_EQ(etendue_arc(0, 100), -360.0);
    EXPECT_EQ(etendue_arc(100, 100), 0.0);
    EXPECT_EQ(etendue_arc(0, 0), 0.0);
    EXPECT_EQ(etendue_arc(-5, 100), -360.0);
    EXPECT_EQ(etendue_arc(1499, 1500), -0.0);  // 0.24 degrees rounds to 0
    // Two seconds of 1500 are 0.48 degrees, which rounds to a half degree.
    EXPECT_EQ(etendue_arc(1498, 1500), -0.5);
    // A step of 7.3 gives uneven values, and doubling a multiple of 0.5 must give a whole number.
    for (double r = 0; r <= 1500; r += 7.3) {
        const double e = etendue_arc(r, 1500);
        EXPECT_EQ(e * 2, std::round(e * 2));
    }
}

}  // namespace
}  // namespace korvel
