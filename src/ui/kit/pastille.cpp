#include "ui/kit/pastille.h"

#include <QPainter>

#include "ui/kit/peinture.h"

namespace korvel {

Pastille::Pastille(QWidget* parent, int cote) : WidgetKit(parent), cote_(cote) { setFixedSize(cote, cote); }

void Pastille::set_couleurs(const std::string& fond, const std::string& couleur) {
    if (fond == fond_ && couleur == couleur_) return;
    fond_ = fond;
    couleur_ = couleur;
    update();
}

void Pastille::set_contour(const std::string& contour) {
    if (contour == contour_) return;
    contour_ = contour;
    update();
}

void Pastille::peindre(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    if (!fond_.empty()) p.fillRect(QRectF(0, 0, cote_, cote_), qcouleur(fond_));
    if (couleur_.empty()) return;
    p.setBrush(qcouleur(couleur_));
    if (contour_.empty()) {
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(0, 0, cote_, cote_));
    } else {
        p.setPen(QPen(qcouleur(contour_), 1));
        p.drawEllipse(QRectF(0.5, 0.5, cote_ - 1, cote_ - 1));
    }
}

}  // namespace korvel
