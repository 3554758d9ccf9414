#include "platform/combinaison.h"

#include <algorithm>

namespace korvel {

namespace {

// NSEventModifierFlags.
constexpr std::uint64_t MAC_CONTROLE = 1u << 18;
constexpr std::uint64_t MAC_OPTION = 1u << 19;
// RegisterHotKey's modifiers.
constexpr std::uint32_t WIN_ALT = 0x1;
constexpr std::uint32_t WIN_CONTROLE = 0x2;
constexpr std::uint32_t WIN_SHIFT = 0x4;
constexpr std::uint32_t WIN_TOUCHE_WINDOWS = 0x8;

bool tous(std::uint64_t bits, std::uint64_t voulus) { return (bits & voulus) == voulus; }

}  // namespace

bool raccourci_correspond(Systeme systeme, std::uint64_t modificateurs, std::uint32_t touche, bool repetition) {
    if (repetition) return false;
    switch (systeme) {
    case Systeme::MacOS: return touche == TOUCHE_P_MACOS && tous(modificateurs, MAC_CONTROLE | MAC_OPTION);
    case Systeme::Linux:
        return (touche == KEYSYM_P_MINUSCULE || touche == KEYSYM_P_MAJUSCULE) &&
               tous(modificateurs, X11_CONTROLE | X11_MOD1);
    case Systeme::Windows: return touche == VK_P_WINDOWS && tous(modificateurs, WIN_CONTROLE | WIN_ALT);
    }
    return false;
}

std::vector<std::uint16_t> masques_x11(std::uint16_t verr_num, std::uint16_t super) {
    std::vector<std::uint16_t> ignores;
    for (std::uint16_t b : {X11_SHIFT, X11_VERROU_MAJ, verr_num, super}) {
        // Ctrl and Alt themselves are not "other" modifiers.
        b &= static_cast<std::uint16_t>(~(X11_CONTROLE | X11_MOD1));
        if (b && std::find(ignores.begin(), ignores.end(), b) == ignores.end()) ignores.push_back(b);
    }
    std::vector<std::uint16_t> masques;
    for (unsigned sous = 0; sous < (1u << ignores.size()); ++sous) {
        std::uint16_t m = X11_CONTROLE | X11_MOD1;
        for (std::size_t i = 0; i < ignores.size(); ++i)
            if (sous & (1u << i)) m |= ignores[i];
        if (std::find(masques.begin(), masques.end(), m) == masques.end()) masques.push_back(m);
    }
    return masques;
}

std::vector<std::uint32_t> modificateurs_windows() {
    const std::uint32_t base = WIN_CONTROLE | WIN_ALT;
    return {base, base | WIN_SHIFT, base | WIN_TOUCHE_WINDOWS, base | WIN_SHIFT | WIN_TOUCHE_WINDOWS};
}

VoieRaccourci voie_raccourci(std::string_view type_session, bool wayland, bool x11) {
    if (type_session == "wayland" || wayland) return VoieRaccourci::Portail;
    if (x11) return VoieRaccourci::X11;
    return VoieRaccourci::Aucune;
}

}  // namespace korvel
