#pragma once

#include <filesystem>
#include <vector>

#include "platform/commandes.h"

namespace korvel {

// A rectangle of the desktop, in pixels, y downward.
struct Rect {
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The first screen that holds the point (left and top edges inclusive,
// right and bottom exclusive, so a shared edge belongs to the screen on the
// right or below); without one, (0, 0, default width, default height).
Rect ecran_contenant(const std::vector<Rect>& ecrans, int x, int y, int largeur_defaut, int hauteur_defaut);

// The window icon's file among the program's resources: the ICO on Windows, the PNG elsewhere.
std::filesystem::path fichier_icone(Systeme systeme, const std::filesystem::path& ressources);

}  // namespace korvel
