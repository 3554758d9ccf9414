/*
 * Converts instants with localtime_r and changes the process-wide zone through TZ, which tzset
 * then rereads.
 */
#include "platform/temps_local.h"

#include <cstdlib>

namespace korvel {

bool temps_local(std::time_t instant, std::tm& sortie) { return localtime_r(&instant, &sortie) != nullptr; }

void changer_fuseau(const char* tz) {
    if (tz)
        setenv("TZ", tz, 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace korvel
