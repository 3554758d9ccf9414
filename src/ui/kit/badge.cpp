/*
 * Paints a small state label whose width follows its word. `set` stores the word and tint, resizes
 * the widget when the measured width differs, then asks for a repaint; `peindre` later draws from
 * those stored values and the theme's card colour.
 */
#include "ui/kit/badge.h"

#include <QPainter>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

Badge::Badge(QWidget* parent, const Palette& theme)
    : WidgetKit(parent), theme_(theme), teinte_(theme.muted), police_(police(FAMILLES_TEXTE, 10, "bold")) {
    installer_accessibilite();
    setFixedSize(MARGES, HAUTEUR);
}

QString Badge::nom_accessible() const { return qs(mot_); }

void Badge::set(const std::string& mot, const std::string& teinte) {
    if (mot == mot_ && teinte == teinte_) return;
    const bool nom_change = mot != mot_;
    mot_ = mot;
    teinte_ = teinte;
    // Announced once `mot_` holds the new word, because `nom_accessible` reads the name from it.
    if (nom_change) annoncer_nom(this);
    // A word measured at 40 pixels gives a badge 72 wide: 23 before the text and 9 after it.
    const int largeur = largeur_texte(police_, qs(mot_)) + MARGES;
    if (largeur != width()) {
        setFixedSize(largeur, HAUTEUR);
        updateGeometry();
    }
    update();
}

void Badge::apply_theme(const Palette& theme) {
    if (theme == theme_) return;
    theme_ = theme;
    update();
}

std::string Badge::remplissage() const { return melange_hex(theme_.card, teinte_, MELANGE); }

void Badge::peindre(QPainter& p) const {
    forme_arrondie(p, QPointF(0, 0), width(), HAUTEUR, RAYON, qcouleur(theme_.card), qcouleur(remplissage()));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(qcouleur(teinte_));
    p.drawEllipse(QRectF(9, 8, 7, 7));
    p.setPen(qcouleur(teinte_));
    p.setFont(police_);
    texte_a_gauche(p, QPointF(X_MOT, HAUTEUR / 2.0), qs(mot_));
}

}  // namespace korvel
