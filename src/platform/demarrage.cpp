#include "platform/demarrage.h"

namespace korvel {

namespace {

bool renseignee(const std::optional<std::string>& v) { return v && !v->empty(); }

}  // namespace

std::optional<std::string> plateforme_affichage(const VariablesSession& v) {
    if (renseignee(v.qt_qpa_platform)) return std::nullopt;
    const bool wayland = v.xdg_session_type == "wayland" || renseignee(v.wayland_display);
    if (wayland && renseignee(v.display)) return "xcb";
    return std::nullopt;
}

}  // namespace korvel
