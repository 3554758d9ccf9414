#include "ui/kit/lien_entete.h"

#include <QPainter>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pictos.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

constexpr double CENTRE_ICONE = 13;
constexpr double X_TEXTE = 32;

}  // namespace

LienEntete::LienEntete(QWidget* master, std::string texte, std::string icone, std::function<void()> command,
                       const Palette& theme)
    : BoutonKit(master),
      texte_(std::move(texte)),
      icone_(std::move(icone)),
      command_(std::move(command)),
      theme_(theme),
      accent_(theme.text),
      fond_parent_(theme.bg),
      police_(police(FAMILLES_TEXTE, 11, "bold")) {
    setCursor(CURSEUR_MAIN);
    rayon_focus_ = HAUTEUR / 2.0;
    mesurer();
}

void LienEntete::mesurer() {
    largeur_ = largeur_texte(police_, qs(texte_)) + 2 * MARGE + ECART_ICONE;
    if (size() != QSize(largeur_, HAUTEUR)) {
        setFixedSize(largeur_, HAUTEUR);
        updateGeometry();
    }
}

void LienEntete::set_texte(const std::string& texte, std::optional<std::string> icone) {
    std::string nouvelle = icone.value_or(icone_);
    const bool change = texte != texte_ || nouvelle != icone_;
    const int avant = largeur_;
    texte_ = texte;
    icone_ = std::move(nouvelle);
    mesurer();
    if (change || largeur_ != avant) update();
    if (change) annoncer_nom(this);
}

void LienEntete::apply_theme(const Palette& theme, std::optional<std::string> accent,
                             std::optional<std::string> fond_parent) {
    std::string a = accent.value_or(accent_);
    std::string f = fond_parent.value_or(fond_parent_);
    if (theme == theme_ && a == accent_ && f == fond_parent_) return;
    theme_ = theme;
    accent_ = std::move(a);
    fond_parent_ = std::move(f);
    update();
}

void LienEntete::peindre(QPainter& p) const {
    const QColor fond = qcouleur(fond_parent_);
    const QColor accent = qcouleur(accent_);
    p.fillRect(QRectF(0, 0, largeur_, HAUTEUR), fond);
    const std::string remplissage = survole_ ? melange_hex(theme_.card, accent_, 0.08) : theme_.card;
    forme_arrondie(p, QPointF(0, 0), largeur_, HAUTEUR, HAUTEUR / 2.0, fond, qcouleur(remplissage), 10);
    dessiner_glyphe_lien(p, icone_, QPointF(CENTRE_ICONE, CENTRE_ICONE), accent);
    p.setFont(police_);
    p.setPen(accent);
    texte_a_gauche(p, QPointF(X_TEXTE, HAUTEUR / 2.0), qs(texte_));
}

QString LienEntete::nom_accessible() const { return qs(texte_); }

void LienEntete::activer_accessible() {
    if (command_) command_();
}

}  // namespace korvel
