#include "ui/kit/nuancier.h"

#include <QMouseEvent>
#include <QPainter>

#include "i18n/strings.h"
#include "ui/kit/peinture.h"

namespace korvel {

namespace {

constexpr double RETRAIT_ANNEAU = 4;
constexpr double EPAISSEUR_ANNEAU = 2;

}  // namespace

Nuancier::Nuancier(QWidget* master, std::function<void(const std::string&)> choisir, const Palette& theme,
                   std::optional<std::string> choix)
    : WidgetKit(master), choisir_(std::move(choisir)), theme_(theme), choix_(std::move(choix)) {
    installer_accessibilite();
    setFixedSize(LARGEUR, HAUTEUR);
}

QPointF Nuancier::coin(std::size_t i) {
    return QPointF(double(i % PAR_RANGEE) * (TAILLE + ECART), double(i / PAR_RANGEE) * (TAILLE + ECART));
}

std::optional<std::string> Nuancier::teinte_a(QPointF point) const {
    for (std::size_t i = 0; i < NUANCIER.size(); ++i) {
        // A swatch covers TAILLE pixels from its corner; the next pixel is the gap.
        const QPointF c = coin(i);
        if (point.x() >= c.x() && point.x() < c.x() + TAILLE && point.y() >= c.y() && point.y() < c.y() + TAILLE)
            return std::string(NUANCIER[i]);
    }
    return std::nullopt;
}

void Nuancier::marquer(std::optional<std::string> teinte) {
    if (teinte == choix_) return;
    choix_ = std::move(teinte);
    update();
    annoncer_valeur(this, valeur_accessible());
}

void Nuancier::apply_theme(const Palette& theme) {
    if (theme == theme_) return;
    theme_ = theme;
    update();
}

void Nuancier::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (const auto teinte = teinte_a(e->position()); teinte && choisir_) choisir_(*teinte);
}

void Nuancier::peindre(QPainter& p) const {
    p.fillRect(QRectF(0, 0, LARGEUR, HAUTEUR), qcouleur(theme_.card));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen contour(qcouleur(theme_.separator), 1);
    for (std::size_t i = 0; i < NUANCIER.size(); ++i) {
        // Outlines are drawn inside their box, so the swatch spans exactly TAILLE.
        const QRectF carre(coin(i), QSizeF(TAILLE, TAILLE));
        p.setPen(contour);
        p.setBrush(qcouleur(NUANCIER[i]));
        p.drawEllipse(carre.adjusted(0.5, 0.5, -0.5, -0.5));
        if (choix_ && *choix_ == NUANCIER[i]) {
            const double r = RETRAIT_ANNEAU + EPAISSEUR_ANNEAU / 2;
            p.setPen(QPen(qcouleur(encre_sur(NUANCIER[i])), EPAISSEUR_ANNEAU));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(carre.adjusted(r, r, -r, -r));
        }
    }
    p.restore();
}

QString Nuancier::nom_accessible() const { return qs(t("couleur")); }

QString Nuancier::valeur_accessible() const { return choix_ ? qs(*choix_) : QString(); }

}  // namespace korvel
