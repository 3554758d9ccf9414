#pragma once

#include <array>

namespace korvel {

// What a window key does.
enum class ActionClavier { Toggle, Reset, Skip, RamenerMinuteur, BasculerTheme, BasculerOverlay, BasculerReglages,
                           CacherReglages };

// A window key binding: its keys, its label (a string key, or a letter shown
// as it is), its description key and what it does.
struct Raccourci {
    std::array<int, 1> touches;
    const char* libelle;
    const char* description;
    ActionClavier action;
};

// The window's keys, in the order the shortcut list shows them. Letters match
// in either case; a key held down or pressed with Ctrl, Alt or Meta does nothing.
const std::array<Raccourci, 8>& RACCOURCIS();

// The system-wide shortcut, listed after the window's keys: its label (the
// same in both languages) and its description key.
inline constexpr const char* RACCOURCI_GLOBAL = "Ctrl + Alt + P";
inline constexpr const char* RACCOURCI_GLOBAL_DESC = "rac_global_desc";

}  // namespace korvel
