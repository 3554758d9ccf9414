#pragma once

#include <string>

#include "platform/barre_menus.h"

namespace korvel {

class Moteur;
class Config;

// What the timer face shows for the engine's state.
struct ValeursFace {
    double secondes = 0;    // shown seconds: remaining + 0.999, cut, at least 0
    std::string clock;      // "24:59"
    std::string title;      // "24:59 Korvel - Travail (en pause)"
    std::string title_fixe; // the same without the clock: "Korvel - Travail (en pause)"
    std::string phase;      // phase label
    std::string cycle;      // session line, or the office-day line
    double arc = 0;         // ring extent in degrees, 0 to -360, in half-degree steps
    std::string long_note;  // note about long breaks
};

ValeursFace valeurs_face(const Moteur& moteur, const Config& cfg, bool bureau);

// What the menu-bar item or tray icon shows: the same clock text and title,
// and the accent of the current phase in the window's theme.
EtatBarre etat_barre(const Moteur& moteur, const Config& cfg);

// Extent of the progress ring for a phase with `remaining` left of `total`.
double etendue_arc(double remaining, double total);

}  // namespace korvel
