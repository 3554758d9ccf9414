/*
 * Local time on the Windows C runtime, where an empty value removes TZ.
 */
#include "platform/temps_local.h"

#include <cstdlib>

namespace korvel {

bool temps_local(std::time_t instant, std::tm& sortie) { return localtime_s(&sortie, &instant) == 0; }

void changer_fuseau(const char* tz) {
    _putenv_s("TZ", tz ? tz : "");
    _tzset();
}

}  // namespace korvel
