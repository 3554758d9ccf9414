/*
 * Checks how time away from the keyboard is added up over one timer record. The tests feed Absence
 * a clock value at each call and a fake source that reports how long the user has been idle; at a
 * probe, 180 s of idleness or more adds the time since the previous probe. note_phase opens a
 * record and must come first, since it clears the sum and starts the ten-second wait before a
 * probe.
 */
#include "core/absence.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/fausse_inactivite.h"

namespace korvel {
namespace {

using test::FausseInactivite;

// A stretch of time watched once a second, as the one-second watcher does.
struct Moment {
    double secondes;
    bool running = true;
    bool absent = false;  // the keyboard and mouse rest from the start of the stretch on
};

class AbsenceTest : public ::testing::Test {
protected:
    FausseInactivite source;
    Absence absence{&source};
    double t = 5000;  // the continuous clock
    double parti = 0;
    bool absent = false;

    void vivre(const Moment& m, bool option = true) {
        // The departure time is kept across consecutive absent stretches, so idleness goes on
        // growing when only the timer's state changes between them.
        if (m.absent && !absent) parti = t;
        absent = m.absent;
        for (int i = 0; i < static_cast<int>(m.secondes); ++i) {
            t += 1;
            source.secondes = absent ? static_cast<std::int64_t>(t - parti) : 0;
            absence.mesurer_absence(t, m.running, option);
        }
    }
};

TEST_F(AbsenceTest, OnlyIdlenessOfThreeMinutesCounts) {
    // For ten minutes away, idleness starts at 60 s and reaches 180 at the probe at 240 s. Probes
    // from 240 to 660 s make 43, each adding 10 s: 430. In the paused case the first probe after
    // resuming finds a gap of about 1800 s, and the cap lets only 20 s of it in.
    const struct {
        const char* nom;
        std::vector<Moment> journee;
        double cumul;
        bool option = true;
    } cas[] = {
        {"present all along", {{600}}, 0},
        {"ten minutes away count about seven", {{60}, {600, true, true}, {60}}, 430},
        {"2 min 50 s away count nothing", {{60}, {170, true, true}, {60}}, 0},
        {"179 s at a probe add nothing", {{1}, {179, true, true}}, 0},
        {"180 s at a probe add the ten seconds since the last", {{180, true, true}}, 10},
        {"with the option off nothing counts", {{600, true, true}}, 0, false},
        {"a stopped timer counts nothing", {{600, false, true}}, 0},
        {"thirty minutes paused while away add at most 20 s", {{60}, {1800, false, true}, {10, true, true}}, 20},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        absence.note_phase(t);
        absent = false;
        for (const auto& m : c.journee) vivre(m, c.option);
        EXPECT_DOUBLE_EQ(absence.absence_cumul(), c.cumul);
    }
}

// 240 calls 0.25 s apart cover 60 s, so the source is asked at 5010, 5020 and so on up to 5060:
// six times.
TEST_F(AbsenceTest, TheSystemIsAskedAtMostEveryTenSeconds) {
    absence.note_phase(t);
    // The floating timer's poll calls four times a second.
    for (int i = 0; i < 240; ++i) absence.mesurer_absence(t += 0.25, true, true);
    EXPECT_EQ(source.demandes, 6);
    EXPECT_DOUBLE_EQ(absence.absence_sonde(), 5060);
}

TEST_F(AbsenceTest, ANewRecordStartsFromNothing) {
    source.secondes = 600;
    absence.note_phase(t);
    absence.mesurer_absence(t + 10, true, true);
    absence.mesurer_absence(t + 20, true, true);
    EXPECT_DOUBLE_EQ(absence.absence_cumul(), 20);
    absence.note_phase(t + 25);
    EXPECT_DOUBLE_EQ(absence.absence_cumul(), 0);
    absence.mesurer_absence(t + 30, true, true);
    EXPECT_DOUBLE_EQ(absence.absence_cumul(), 0) << "five seconds after the record opened: too early";
    absence.mesurer_absence(t + 35, true, true);
    // Adds 10 s, counted from the opening at t + 25, and not the 15 s since the last probe of the
    // record before.
    EXPECT_DOUBLE_EQ(absence.absence_cumul(), 10);
    absence.entree_ecrite();
    EXPECT_DOUBLE_EQ(absence.absence_cumul(), 0);
}

TEST_F(AbsenceTest, WithoutASourceNothingCounts) {
    Absence sans(nullptr);
    sans.note_phase(0);
    for (int i = 1; i <= 600; ++i) sans.mesurer_absence(i, true, true);
    EXPECT_DOUBLE_EQ(sans.absence_cumul(), 0);
}

// A source that asks another process answers later, on the event loop.
TEST_F(AbsenceTest, LateAnswers) {
    // The fake source now holds each answer until repondre, so a record can close, or the Absence
    // itself be destroyed, between question and answer.
    source.differee = true;
    source.secondes = 600;
    absence.note_phase(t);
    absence.mesurer_absence(t + 10, true, true);
    EXPECT_DOUBLE_EQ(absence.absence_cumul(), 0);
    source.repondre();
    EXPECT_DOUBLE_EQ(absence.absence_cumul(), 10);

    absence.mesurer_absence(t + 20, true, true);
    absence.note_phase(t + 21);
    source.repondre();
    EXPECT_DOUBLE_EQ(absence.absence_cumul(), 0) << "the answer belonged to the record before";

    source.secondes = std::nullopt;
    // Ten seconds after the record opened at t + 21, so the source really is asked and the zero
    // comes from its empty answer.
    absence.mesurer_absence(t + 31, true, true);
    source.repondre();
    EXPECT_DOUBLE_EQ(absence.absence_cumul(), 0) << "a system that cannot say counts nothing";

    auto breve = std::make_unique<Absence>(&source);
    breve->note_phase(t);
    breve->mesurer_absence(t + 10, true, true);
    breve.reset();
    source.repondre();  // finds it gone
}

}  // namespace
}  // namespace korvel
