#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// The floating timer's place as the settings keep it: "+x+y", a negative
// coordinate written "+-12". Nothing for a text that does not start with "+"
// or does not hold two whole numbers.
std::optional<QPoint> lire_position(std::string_view texte);
std::string ecrire_position(QPoint position);

// Where it goes when it has no place of its own: 40 pixels in from the right
// edge of the main screen, 170 below its top.
QPoint position_par_defaut(const QRect& ecran_principal, int largeur_totale);

// Whether a window of `taille` at `position` can still be seen and grabbed:
// the middle of its digit zone (`hauteur_chiffres` high) lies on one of the screens.
bool position_visible(QPoint position, QSize taille, int hauteur_chiffres, const std::vector<QRect>& ecrans);

}  // namespace korvel
