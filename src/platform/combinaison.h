#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/systeme.h"

namespace korvel {

// Ctrl + Alt + P from any application: Control and Alt (Option on macOS)
// held, the P key, whatever else is held (Shift, Command, Caps Lock...).
// A key held down repeats its press: the repeats do nothing, as with the
// window's own keys.

// What each system hands over for a key press:
// - macOS: the NSEvent's modifierFlags and its keyCode (35 is P);
// - Linux: the X11 event's state (Alt on Mod1) and the keysym of its key;
// - Windows: WM_HOTKEY's modifiers (the low word of lParam) and its virtual key.
bool raccourci_correspond(Systeme systeme, std::uint64_t modificateurs, std::uint32_t touche,
                          bool repetition = false);

inline constexpr std::uint16_t TOUCHE_P_MACOS = 35;
inline constexpr std::uint32_t KEYSYM_P_MINUSCULE = 0x70;
inline constexpr std::uint32_t KEYSYM_P_MAJUSCULE = 0x50;
inline constexpr std::uint32_t VK_P_WINDOWS = 0x50;

// X11 modifier bits.
inline constexpr std::uint16_t X11_SHIFT = 1 << 0;
inline constexpr std::uint16_t X11_VERROU_MAJ = 1 << 1;
inline constexpr std::uint16_t X11_CONTROLE = 1 << 2;
inline constexpr std::uint16_t X11_MOD1 = 1 << 3;
inline constexpr std::uint16_t X11_MOD2 = 1 << 4;
inline constexpr std::uint16_t X11_MOD4 = 1 << 6;

// An X11 key grab matches the modifiers exactly, so Ctrl + Alt is grabbed
// once with each combination of the modifiers the rule ignores: Shift,
// Caps Lock, Num Lock (`verr_num`, the bit it sits on, usually Mod2) and
// Super (`super`, usually Mod4). A bit given as 0 is left out; duplicates go.
std::vector<std::uint16_t> masques_x11(std::uint16_t verr_num, std::uint16_t super);

// Windows: the modifier sets given to RegisterHotKey, which also matches
// exactly: Ctrl + Alt, with and without Shift and the Windows key.
std::vector<std::uint32_t> modificateurs_windows();

// The shortcut as the desktop portal's global-shortcuts interface writes a trigger.
inline constexpr std::string_view DECLENCHEUR_PORTAIL = "CTRL+ALT+p";

// How the shortcut is had on Linux: a key grab on an X11 display, the
// desktop portal on a Wayland session (where a grab sees only the keys of
// the program's own windows), nothing without either.
enum class VoieRaccourci { X11, Portail, Aucune };
// `type_session`: XDG_SESSION_TYPE; `wayland`: whether WAYLAND_DISPLAY is set;
// `x11`: whether the toolkit speaks to an X server.
VoieRaccourci voie_raccourci(std::string_view type_session, bool wayland, bool x11);

}  // namespace korvel
