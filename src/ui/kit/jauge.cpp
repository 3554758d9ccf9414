#include "ui/kit/jauge.h"

#include <QPainter>

#include <algorithm>

#include "i18n/strings.h"
#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"

namespace korvel {

Jauge::Jauge(QWidget* master) : WidgetKit(master) {
    installer_accessibilite();
    setFixedSize(largeur_pour(0), HAUTEUR);
}

QString Jauge::nom_accessible() const {
    return n_ > 0 ? qs(t("etape_n_sur_total", {{"n", index_ + 1}, {"total", n_}})) : QString();
}

std::optional<ControleAccessible::Plage> Jauge::plage_accessible() const {
    return Plage{n_ > 0 ? 1.0 : 0.0, double(n_), double(index_ + 1), 1};
}

int Jauge::largeur_pour(int n) { return std::max(1, n * (LARGEUR_BARRETTE + ECART_BARRETTE) - ECART_BARRETTE); }

void Jauge::montrer(int n, int index) {
    if (n == n_ && index == index_) return;
    n_ = std::max(0, n);
    index_ = index;
    setFixedSize(largeur_pour(n_), HAUTEUR);
    update();
    annoncer_nom(this);
    annoncer_valeur(this, index_ + 1);
}

void Jauge::set_couleurs(const std::string& fond, const std::string& accent, const std::string& eteinte) {
    if (fond == fond_ && accent == accent_ && eteinte == eteinte_) return;
    fond_ = fond;
    accent_ = accent;
    eteinte_ = eteinte;
    update();
}

void Jauge::peindre(QPainter& p) const {
    const QColor fond = qcouleur(fond_);
    p.fillRect(QRectF(0, 0, largeur_pour(n_), HAUTEUR), fond);
    for (int i = 0; i < n_; ++i) {
        const QColor c = qcouleur(i <= index_ ? accent_ : eteinte_);
        forme_arrondie(p, QPointF(i * (LARGEUR_BARRETTE + ECART_BARRETTE), 0), LARGEUR_BARRETTE, HAUTEUR, HAUTEUR / 2.0,
                       fond, c);
    }
}

}  // namespace korvel
