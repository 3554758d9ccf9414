#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <string_view>

class QPainter;

namespace korvel {

// Helpers shared by the kit's paint code.

QString qs(std::string_view s);
// A "#rrggbb" colour; an unreadable one paints black, as the colour functions read it.
QColor qcouleur(std::string_view s);

// Width of a text in a font, in whole pixels, as the widgets measure themselves.
int largeur_texte(const QFont& police, const QString& texte);

// Text whose box (advance by ascent + descent) is centred on `centre`.
void texte_centre(QPainter& p, QPointF centre, const QString& texte);
// Text whose box starts at x and is centred vertically on y.
void texte_a_gauche(QPainter& p, QPointF gauche_milieu, const QString& texte);

}  // namespace korvel
