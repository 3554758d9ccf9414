#include "platform/horloge_continue.h"

// windows.h first: the API set header relies on its types.
#include <windows.h>

#include <realtimeapiset.h>

namespace korvel {

double secondes_continues() {
    // Interrupt time counts sleep and hibernation (the "unbiased" one does not),
    // in units of 100 ns, and ignores changes of the system time.
    ULONGLONG t = 0;
    QueryInterruptTimePrecise(&t);
    return static_cast<double>(t) * 1e-7;
}

}  // namespace korvel
