#pragma once

#include <memory>

#include "platform/inactivite.h"

namespace korvel {

// The X11 screen-saver extension's idle time on `display` (an Xlib Display),
// read from libXss loaded at run time; none without the library or the
// extension.
std::unique_ptr<SourceInactivite> inactivite_x11(void* display);

// The desktop's idle monitor on the session bus: GNOME's (Mutter), then the
// freedesktop screen saver's (KDE and others). Answers nothing when neither
// answers.
std::unique_ptr<SourceInactivite> inactivite_bus();

}  // namespace korvel
