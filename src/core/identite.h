#pragma once

namespace korvel {

inline constexpr const char* APP_NAME = "Korvel";
inline constexpr const char* VERSION = "1.0";

}  // namespace korvel
