#pragma once

#include <optional>
#include <string>

namespace korvel {

// Settles how the toolkit talks to the display, before the application
// object is made.
void preparer_affichage();

// The session's variables that choose the toolkit's way to the display
// (nothing: not set).
struct VariablesSession {
    std::optional<std::string> xdg_session_type;
    std::optional<std::string> wayland_display;
    std::optional<std::string> display;
    std::optional<std::string> qt_qpa_platform;
};

// The toolkit platform to ask for: "xcb" on a Wayland session that runs
// XWayland, where a Wayland client could neither place the floating timer
// nor keep it above the other windows; nothing when the user chose a
// platform, or elsewhere.
std::optional<std::string> plateforme_affichage(const VariablesSession& v);

}  // namespace korvel
