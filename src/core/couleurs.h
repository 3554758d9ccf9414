#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace korvel {

class Config;

// The neutral colours of one theme, by role. Colours are "#" and six hex digits.
struct Palette {
    std::string bg;         // window background and what sits directly on it
    std::string card;       // cards and everything inside them
    std::string elevated;   // raised controls: neutral pills, rails, switches when off
    std::string text;       // primary text and the ink of neutral controls
    std::string muted;      // captions, hints, secondary text
    std::string track;      // unfilled track of the clock ring
    std::string separator;  // hairlines and the outline of swatches

    friend bool operator==(const Palette&, const Palette&) = default;
};

// "dark" and "light".
const std::map<std::string, Palette, std::less<>>& THEMES();
// The light palette for "light", the dark one for any other name.
const Palette& palette_du_theme(std::string_view theme_name);
// A role by its name ("bg", "card"...); nullptr for an unknown name.
const std::string* couleur_du_role(const Palette& palette, std::string_view role);

using CouleursPhases = std::map<std::string, std::string, std::less<>>;
// Accent of each phase: deep colours that take white ink in the light theme,
// light ones that take the dark ink in the dark theme.
const CouleursPhases& PHASE_COLORS();
const CouleursPhases& PHASE_COLORS_LIGHT();

// The swatch picker's colours, seven to a row.
inline constexpr std::array<std::string_view, 14> NUANCIER = {
    "#0f1320", "#5b6478", "#d7deec", "#ffffff", "#d63a13", "#e07b00", "#f2b705",
    "#3f8f1f", "#0b8460", "#0d8fa8", "#1f6ae8", "#4b46d6", "#8a3af0", "#e0347a",
};

// The two inks of text laid on a coloured fill.
inline constexpr std::string_view ENCRE_CLAIRE = "#ffffff";
inline constexpr std::string_view ENCRE_SOMBRE = "#1c1f24";

// Colour functions. A colour that cannot be read (wrong length, not hex)
// counts as black channel by channel, so a hand-edited colour never stops
// the program.

// WCAG 2 relative luminance, 0 to 1.
double luminance(std::string_view couleur);
// WCAG 2 contrast ratio of two colours, 1 to 21.
double contraste(std::string_view a, std::string_view b);
// ENCRE_CLAIRE or ENCRE_SOMBRE, whichever contrasts more with `fond`; a tie gives white.
std::string encre_sur(std::string_view fond);
// a + (b - a) * t per channel, rounded half to even; t is not clamped.
std::string melange_hex(std::string_view a, std::string_view b, double t);
// `couleur` moved toward white by t, rounded half to even.
std::string eclaircir(std::string_view couleur, double t);
// The accent of `phase`: the user's colour from "couleurs_phases" when `cfg`
// is given and holds a seven-character text starting with "#", else the
// built-in one of the theme.
std::string couleur_phase(std::string_view theme_name, std::string_view phase, const Config* cfg = nullptr);

}  // namespace korvel
