#pragma once

namespace korvel {

// Seconds on a clock that keeps counting while the computer sleeps and that a
// change of the system time does not move; its origin is arbitrary (the boot).
double secondes_continues();

}  // namespace korvel
