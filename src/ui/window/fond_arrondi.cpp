#include "ui/window/fond_arrondi.h"

#include <QPainter>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"

namespace korvel {

FondArrondi::FondArrondi(QWidget* parent, int largeur, int hauteur, double rayon) : QWidget(parent), rayon_(rayon) {
    setFixedSize(largeur, hauteur);
}

void FondArrondi::set_couleurs(const std::string& fond, const std::string& couleur) {
    if (fond == fond_ && couleur == couleur_) return;
    fond_ = fond;
    couleur_ = couleur;
    update();
}

void FondArrondi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    forme_arrondie(p, QPointF(0, 0), width(), height(), rayon_, qcouleur(fond_), qcouleur(couleur_));
}

}  // namespace korvel
