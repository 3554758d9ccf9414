#include "platform/horloge_continue.h"

#include <mach/mach_time.h>

namespace korvel {

double secondes_continues() {
    // mach_absolute_time stops during sleep; the continuous time goes on.
    static const double echelle = [] {
        mach_timebase_info_data_t base{};
        if (mach_timebase_info(&base) != KERN_SUCCESS || base.denom == 0) return 1e-9;
        return static_cast<double>(base.numer) / static_cast<double>(base.denom) * 1e-9;
    }();
    return static_cast<double>(mach_continuous_time()) * echelle;
}

}  // namespace korvel
