#pragma once

#include <ctime>

namespace korvel {

// The local calendar time of an instant; false when the system cannot say.
bool temps_local(std::time_t instant, std::tm& sortie);

// Puts the process in the time zone `tz` (a POSIX rule such as
// "CET-1CEST,M3.5.0,M10.5.0/3"), or back in the system's own with nullptr.
void changer_fuseau(const char* tz);

}  // namespace korvel
