#include "ui/kit/nuancier.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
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
    rendre_focalisable();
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

void Nuancier::focusInEvent(QFocusEvent* e) {
    // The keyboard starts on the colour chosen.
    for (std::size_t i = 0; i < NUANCIER.size(); ++i)
        if (choix_ && *choix_ == NUANCIER[i]) curseur_ = i;
    WidgetKit::focusInEvent(e);
}

bool Nuancier::touche(QKeyEvent* e) {
    const int n = static_cast<int>(NUANCIER.size());
    int i = static_cast<int>(curseur_);
    switch (e->key()) {
    case Qt::Key_Left: i -= 1; break;
    case Qt::Key_Right: i += 1; break;
    case Qt::Key_Up: i -= PAR_RANGEE; break;
    case Qt::Key_Down: i += PAR_RANGEE; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!e->isAutoRepeat()) activer_partie(i);
        return true;
    default: return false;
    }
    if (i >= 0 && i < n && i != static_cast<int>(curseur_)) {
        curseur_ = static_cast<std::size_t>(i);
        update();
        annoncer_focus_partie(this, i);
    }
    return true;
}

QPainterPath Nuancier::contour_focus() const {
    QPainterPath chemin;
    chemin.addEllipse(QRectF(coin(curseur_), QSizeF(TAILLE, TAILLE)).adjusted(1, 1, -1, -1));
    return chemin;
}

ControleAccessible::Partie Nuancier::partie_accessible(int i) const {
    Partie p;
    p.role = QAccessible::ListItem;
    p.nom = qs(NUANCIER[static_cast<std::size_t>(i)]);
    p.zone = QRectF(coin(static_cast<std::size_t>(i)), QSizeF(TAILLE, TAILLE)).toRect();
    p.selectionnable = true;
    p.selectionnee = choix_ && *choix_ == NUANCIER[static_cast<std::size_t>(i)];
    return p;
}

void Nuancier::activer_partie(int i) {
    if (choisir_) choisir_(std::string(NUANCIER[static_cast<std::size_t>(i)]));
}

QString Nuancier::nom_accessible() const { return qs(t("couleur")); }

QString Nuancier::valeur_accessible() const { return choix_ ? qs(*choix_) : QString(); }

}  // namespace korvel
