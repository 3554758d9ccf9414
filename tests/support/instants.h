#pragma once

#include <chrono>

namespace korvel::test {

// Seconds since the epoch of a UTC date and time, worked out without the
// local time zone, so that tests can state instants the program must find.
inline double utc(int annee, unsigned mois, unsigned jour, int heures = 0, int minutes = 0, int secondes = 0) {
    using namespace std::chrono;
    const sys_days d = year{annee} / month{mois} / day{jour};
    return static_cast<double>(d.time_since_epoch().count()) * 86400.0 + heures * 3600.0 + minutes * 60.0 + secondes;
}

}  // namespace korvel::test
