#pragma once

namespace korvel {

// The desktop systems whose services differ. Pure functions that build
// command lines take one, so that every branch is tested on any system.
enum class Systeme { Linux, MacOS, Windows };

}  // namespace korvel
