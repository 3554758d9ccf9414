/*
 * Paints a fixed-size rounded panel from two colours, the one behind its corners and its own fill;
 * set_couleurs changes them and asks for a repaint.
 */
#include "ui/kit/fond_arrondi.h"

#include <QPainter>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"

namespace korvel {

FondArrondi::FondArrondi(QWidget* parent, int largeur, int hauteur, double rayon, const Palette& theme)
    : WidgetKit(parent), rayon_(rayon), fond_(theme.bg), couleur_(theme.card) {
    setFixedSize(largeur, hauteur);
}

void FondArrondi::set_couleurs(const std::string& fond, const std::string& couleur) {
    // Setting the same pair again costs no repaint.
    if (fond == fond_ && couleur == couleur_) return;
    fond_ = fond;
    couleur_ = couleur;
    update();
}

void FondArrondi::peindre(QPainter& p) const {
    forme_arrondie(p, QPointF(0, 0), width(), height(), rayon_, qcouleur(fond_), qcouleur(couleur_));
}

}  // namespace korvel
