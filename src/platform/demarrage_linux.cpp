#include "platform/demarrage.h"

#include <cstdlib>

namespace korvel {

namespace {

std::optional<std::string> variable(const char* nom) {
    const char* v = std::getenv(nom);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

}  // namespace

void preparer_affichage() {
    // A second of countdown repaints a few thousand pixels. Through shared
    // memory, X11 asks for a round trip to the server before each paint;
    // sent over the socket, the same pixels cost less and wake the program
    // less often. A user's own choice stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    // On a Wayland desktop the floating timer goes through XWayland, where it
    // can keep its place and stay on top.
    const auto plateforme = plateforme_affichage({.xdg_session_type = variable("XDG_SESSION_TYPE"),
                                                  .wayland_display = variable("WAYLAND_DISPLAY"),
                                                  .display = variable("DISPLAY"),
                                                  .qt_qpa_platform = variable("QT_QPA_PLATFORM")});
    if (plateforme) setenv("QT_QPA_PLATFORM", plateforme->c_str(), 1);
}

}  // namespace korvel
