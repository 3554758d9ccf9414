#include "ui/kit/pilule.h"

#include <QPainter>

#include <algorithm>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

Pilule::Pilule(QWidget* master, std::string texte, std::function<void()> command, const Palette& theme, std::string ton,
               int taille, int hauteur)
    : BoutonKit(master),
      texte_(std::move(texte)),
      command_(std::move(command)),
      theme_(theme),
      ton_(std::move(ton)),
      accent_(theme.text),
      fond_parent_(theme.bg),
      hauteur_(hauteur),
      police_(korvel::police(FAMILLES_TEXTE, taille)) {
    setCursor(Qt::ArrowCursor);
    rayon_focus_ = hauteur_ / 2.0;
    mesurer();
}

int Pilule::largeur_voulue() const { return std::max(largeur_texte(police_, qs(texte_)) + 2 * MARGE, hauteur_); }

void Pilule::mesurer() {
    const int l = largeur_voulue();
    if (l == largeur_ && size() == QSize(l, hauteur_)) return;
    largeur_ = l;
    setFixedSize(largeur_, hauteur_);
    updateGeometry();
    update();
}

void Pilule::set_texte(const std::string& texte) {
    if (texte == texte_) return;
    texte_ = texte;
    mesurer();
    update();
    annoncer_nom(this);
}

void Pilule::set_ton(const std::string& ton) {
    if (ton == ton_) return;
    ton_ = ton;
    update();
}

void Pilule::apply_theme(const Palette& theme, std::optional<std::string> accent,
                         std::optional<std::string> fond_parent) {
    std::string a = accent.value_or(accent_);
    std::string f = fond_parent.value_or(theme.bg);
    if (theme == theme_ && a == accent_ && f == fond_parent_) return;
    theme_ = theme;
    accent_ = std::move(a);
    fond_parent_ = std::move(f);
    update();
}

void Pilule::set_police(const QFont& police) {
    police_ = police;
    mesurer();
    update();
}

std::pair<std::string, std::string> Pilule::teintes() const {
    // Unavailable: barely apart from what it stands on, its text faded.
    if (!isEnabled()) return {melange_hex(fond_parent_, theme_.text, 0.025), melange_hex(theme_.muted, fond_parent_, 0.35)};
    if (ton_ == "accent") return {accent_, encre_sur(accent_)};
    std::string fond = ton_ == "discret" ? theme_.card : theme_.elevated;
    const std::string& encre = ton_ == "discret" ? theme_.muted : theme_.text;
    if (survole_) fond = melange_hex(fond, theme_.text, 0.12);
    return {fond, encre};
}

void Pilule::peindre(QPainter& p) const {
    const QColor fond = qcouleur(fond_parent_);
    const auto [remplissage, encre] = teintes();
    p.fillRect(QRectF(0, 0, largeur_, hauteur_), fond);
    forme_arrondie(p, QPointF(0, 0), largeur_, hauteur_, hauteur_ / 2.0, fond, qcouleur(remplissage), 10);
    p.setFont(police_);
    p.setPen(qcouleur(encre));
    texte_centre(p, QPointF(largeur_ / 2.0, hauteur_ / 2.0), qs(texte_));
}

QString Pilule::nom_accessible() const { return qs(texte_); }

void Pilule::activer_accessible() {
    if (command_) command_();
}

}  // namespace korvel
