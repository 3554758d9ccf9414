#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/couleurs.h"

namespace korvel {

// What the window's elements are coloured with: the theme, its palette, the
// accent of the current phase, and the settings for the colours the user
// gave the phases.
struct Habillage {
    std::string theme = "light";
    Palette pal = palette_du_theme("light");
    std::string accent;
    const Config* cfg = nullptr;

    std::string couleur(std::string_view phase) const { return couleur_phase(theme, phase, cfg); }
};

// The accent for a widget that keeps its own until the window knows the phase.
inline std::optional<std::string> accent_ou_defaut(const Habillage& h) {
    if (h.accent.empty()) return std::nullopt;
    return h.accent;
}

}  // namespace korvel
