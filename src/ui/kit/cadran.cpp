#include "ui/kit/cadran.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/kit/chiffres.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

Cadran::Cadran(QWidget* parent, const Palette& theme)
    : WidgetKit(parent),
      fond_(theme.bg),
      piste_(theme.track),
      accent_(theme.text),
      texte_(theme.text),
      attenue_(theme.muted) {
    setFixedSize(2 * RAYON_ANNEAU, 2 * RAYON_ANNEAU);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Cadran::set_horloge(const std::string& texte) {
    if (texte == horloge_) return;
    horloge_ = texte;
    update();
}

void Cadran::set_cycle(const std::string& texte) {
    if (texte == cycle_) return;
    cycle_ = texte;
    update();
}

void Cadran::set_arc(double etendue) {
    if (etendue == arc_) return;
    arc_ = etendue;
    update();
}

void Cadran::set_couleurs(const std::string& fond, const std::string& piste, const std::string& accent,
                          const std::string& texte, const std::string& attenue) {
    if (fond == fond_ && piste == piste_ && accent == accent_ && texte == texte_ && attenue == attenue_) return;
    fond_ = fond;
    piste_ = piste;
    accent_ = accent;
    texte_ = texte;
    attenue_ = attenue;
    update();
}

void Cadran::peindre(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 2 * RAYON_ANNEAU, 2 * RAYON_ANNEAU), qcouleur(fond_));
    // Both ring items share one circle: the band runs from radius 100 to 110.
    const double s = EPAISSEUR_ANNEAU;
    const QRectF boite(s / 2, s / 2, 2 * RAYON_ANNEAU - s, 2 * RAYON_ANNEAU - s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(qcouleur(piste_), s));
    p.drawEllipse(boite);
    if (arc_ != 0) {
        QPen stylo(qcouleur(accent_), s);
        stylo.setCapStyle(Qt::FlatCap);
        p.setPen(stylo);
        // Qt counts sixteenths of a degree, counter-clockwise from three o'clock.
        p.drawArc(boite, 90 * 16, static_cast<int>(std::lround(arc_ * 16)));
    }
    dessiner_chiffres(p, QPointF(RAYON_ANNEAU, RAYON_ANNEAU - 12), qs(horloge_), police(FAMILLES_CHIFFRES, 52, "bold"),
                      qcouleur(texte_));
    p.setFont(police(FAMILLES_TEXTE, 11));
    p.setPen(qcouleur(attenue_));
    texte_centre(p, QPointF(RAYON_ANNEAU, RAYON_ANNEAU + 24), qs(cycle_));
}

void Cadran::paintEvent(QPaintEvent* e) {
    ++repeintures_;
    WidgetKit::paintEvent(e);
}

}  // namespace korvel
