#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvel {

// Nearest whole number, halves to even; not-a-number counts as 0 and values
// are kept inside what 64 bits hold.
inline std::int64_t arrondi_pair(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int64_t>(std::nearbyint(std::clamp(v, -9e15, 9e15)));
}

}  // namespace korvel
