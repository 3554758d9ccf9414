#pragma once

#include <cstdint>
#include <memory>

#include "platform/inactivite.h"

namespace korvel {

// Idle time from which the user counts as away, in seconds.
inline constexpr double ABSENCE_SEUIL = 180.0;
// Shortest interval between two probes, in seconds.
inline constexpr double ABSENCE_PAS = 10.0;
// The most that one probe adds: a long gap (a pause, a sleep) is not all absence.
inline constexpr double ABSENCE_MAX_SONDE = 2 * ABSENCE_PAS;

// How long the user was away during the open journal record, measured from
// the system's idle time. Instants are on the continuous clock, so that a
// change of the system time neither adds absence nor stops the probes.
class Absence {
public:
    // Without a source nothing is ever counted.
    explicit Absence(SourceInactivite* source);
    Absence(const Absence&) = delete;
    Absence& operator=(const Absence&) = delete;

    // One step, called often: asks the system at most every ABSENCE_PAS while
    // the timer runs with the option on; idleness of ABSENCE_SEUIL or more
    // adds the time since the previous probe, at most ABSENCE_MAX_SONDE.
    void mesurer_absence(double instant, bool running, bool option);
    // A journal record opens at `instant`: counting starts again.
    void note_phase(double instant);
    // The record's entry was written with the absence.
    void entree_ecrite() { absence_cumul_ = 0.0; }

    double absence_cumul() const { return absence_cumul_; }
    double absence_sonde() const { return absence_sonde_; }

private:
    SourceInactivite* source_;
    double absence_cumul_ = 0.0;
    double absence_sonde_ = 0.0;
    // Which record an answer belongs to: a late answer for an earlier record is dropped.
    std::uint64_t record_ = 0;
    // Answers may come after this object is gone; they then find it expired.
    std::shared_ptr<Absence*> vivant_;
};

}  // namespace korvel
