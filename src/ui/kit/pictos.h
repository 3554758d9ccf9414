#pragma once

#include <QColor>
#include <QPointF>

#include <map>
#include <string>
#include <string_view>

class QPainter;

namespace korvel {

// Pictograms of the round buttons, centred on `centre` at scale `t` (about
// the glyph's half-size): "lecture", "pause", "suivant", "agrandir", "reset".
// An unknown name draws nothing.
void dessiner_picto(QPainter& p, std::string_view nom, QPointF centre, double t, const QColor& couleur);

// The 14-pixel line glyphs of the header link: "roue" and "maison".
void dessiner_glyphe_lien(QPainter& p, std::string_view nom, QPointF centre, const QColor& couleur);

// Statistics icons in a 22 x 22 box at the painter's origin: "sessions",
// "temps", "pause", "passee".
void dessiner_icone_stat(QPainter& p, std::string_view nom, const QColor& couleur);

// Body-zone icons in a 22-pixel box centred on `centre`: "yeux", "nuque",
// "dos", "poignets", "tete", "energie", "moral", "bien".
void dessiner_icone_etat(QPainter& p, std::string_view nom, QPointF centre, const QColor& couleur);

// Zone key to icon; the empty key (nothing is tired) shows "bien".
const std::map<std::string, std::string, std::less<>>& ICONES_ETATS();

}  // namespace korvel
