#include "ui/kit/lien_texte.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

constexpr int ALIGNEMENT = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

LienTexte::LienTexte(QWidget* parent, std::function<void()> action, const QFont& police, const Palette& theme)
    : WidgetKit(parent), action_(std::move(action)), police_(police), encre_(theme.muted) {
    installer_accessibilite();
    rendre_focalisable();
    rayon_focus_ = 3;
    setFont(police_);
    setCursor(CURSEUR_MAIN);
    mesurer();
}

void LienTexte::mesurer() {
    // The box a text label of this font would take.
    const QSize taille = QFontMetrics(police_).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, qs(texte_)).size();
    if (taille == size()) return;
    setFixedSize(taille);
    updateGeometry();
}

void LienTexte::set_texte(const std::string& texte) {
    if (texte == texte_) return;
    texte_ = texte;
    mesurer();
    update();
    annoncer_nom(this);
}

void LienTexte::presser() {
    if (action_) action_();
}

void LienTexte::set_encre(const std::string& encre) {
    if (encre == encre_) return;
    encre_ = encre;
    update();
}

void LienTexte::peindre(QPainter& p) const {
    p.setFont(police_);
    p.setPen(qcouleur(encre_));
    p.drawText(QRectF(0, 0, width(), height()), ALIGNEMENT, qs(texte_));
}

void LienTexte::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && action_) action_();
}

QString LienTexte::nom_accessible() const { return qs(texte_); }

void LienTexte::activer_accessible() {
    if (action_) action_();
}

}  // namespace korvel
