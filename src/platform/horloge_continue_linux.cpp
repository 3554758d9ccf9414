#include "platform/horloge_continue.h"

#include <ctime>

namespace korvel {

double secondes_continues() {
    // CLOCK_MONOTONIC stops while the system is suspended; the boot-time clock does not.
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0 && clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return 0.0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace korvel
