#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <optional>

class QPainter;

namespace korvel {

// Cells of a counter set in a font with proportional digits.
struct PasChiffres {
    int chiffre = 0;      // widest digit
    int deux_points = 0;  // the colon
    friend bool operator==(const PasChiffres&, const PasChiffres&) = default;
};

// Nothing when the ten digits of `police` share one width (the text is then
// set normally); else the cells that keep a running counter from jittering.
std::optional<PasChiffres> pas_des_chiffres(const QFont& police);

// Sets `texte` centred on `centre`, in fixed cells when the font needs them,
// with a drop shadow in black offset by (1, 2) when `ombre`. Returns the width.
double dessiner_chiffres(QPainter& p, QPointF centre, const QString& texte, const QFont& police, const QColor& couleur,
                         bool ombre = false);

}  // namespace korvel
