#include "ui/kit/onglet_texte.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

OngletTexte::OngletTexte(QWidget* parent, const std::string& texte, std::function<void()> action, const QFont& police,
                         const Palette& theme)
    : BoutonKit(parent),
      texte_(texte),
      action_(std::move(action)),
      police_(police),
      fond_(theme.elevated),
      encre_(theme.muted) {
    setFont(police_);
    setCursor(CURSEUR_MAIN);
    mesurer();
}

void OngletTexte::mesurer() {
    const QFontMetrics m(police_);
    const QSize taille(m.horizontalAdvance(qs(texte_)) + 2 * ESPACE_X, m.height() + 2 * ESPACE_Y);
    if (taille == size()) return;
    setFixedSize(taille);
    updateGeometry();
}

void OngletTexte::set_texte(const std::string& texte) {
    if (texte == texte_) return;
    texte_ = texte;
    mesurer();
    update();
    annoncer_nom(this);
}

void OngletTexte::set_couleurs(const std::string& fond, const std::string& encre) {
    if (fond == fond_ && encre == encre_) return;
    fond_ = fond;
    encre_ = encre;
    update();
}

void OngletTexte::set_selectionne(bool selectionne) { selectionne_ = selectionne; }

void OngletTexte::peindre(QPainter& p) const {
    p.fillRect(QRectF(0, 0, width(), height()), qcouleur(fond_));
    p.setFont(police_);
    p.setPen(qcouleur(encre_));
    p.drawText(QRectF(0, 0, width(), height()), Qt::AlignCenter, qs(texte_));
}

QString OngletTexte::nom_accessible() const { return qs(texte_); }

void OngletTexte::etat_accessible(QAccessible::State& etat) const { etat.selected = selectionne_; }

void OngletTexte::activer_accessible() {
    if (action_) action_();
}

}  // namespace korvel
