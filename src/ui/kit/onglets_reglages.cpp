#include "ui/kit/onglets_reglages.h"

#include <QKeyEvent>
#include <QPainterPath>

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

OngletsReglages::OngletsReglages(QWidget* master, Sections sections, std::function<void(const std::string&)> choisir,
                                 const Palette& theme, int largeur)
    : WidgetKit(master),
      sections_(std::move(sections)),
      choisir_(std::move(choisir)),
      theme_(theme),
      police_(police(FAMILLES_TEXTE, 12, "bold")) {
    installer_accessibilite();
    rendre_focalisable();
    if (!sections_.empty()) actif_ = sections_.front().first;
    setMouseTracking(true);
    setFixedSize(largeur, HAUTEUR);
}

double OngletsReglages::pas() const {
    return sections_.empty() ? 0 : (width() - 2.0 * MARGE) / static_cast<double>(sections_.size());
}

std::optional<std::string> OngletsReglages::onglet_a(QPointF point) const {
    if (point.y() < MARGE || point.y() > HAUTEUR - MARGE) return std::nullopt;
    const double p = pas();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const double debut = MARGE + i * p;
        if (point.x() >= debut && point.x() <= debut + p) return sections_[i].first;
    }
    return std::nullopt;
}

void OngletsReglages::marquer(const std::string& cle) {
    if (cle == actif_) return;
    actif_ = cle;
    update();
    annoncer_valeur(this, valeur_accessible());
    annoncer_selection(this, index_actif());
    annoncer_focus_partie(this, index_actif());
}

void OngletsReglages::renommer(const std::string& cle, const std::string& libelle) {
    for (auto& [k, l] : sections_)
        if (k == cle && l != libelle) {
            l = libelle;
            update();
            annoncer_nom(this);
        }
}

void OngletsReglages::apply_theme(const Palette& theme) {
    if (theme == theme_) return;
    theme_ = theme;
    update();
}

void OngletsReglages::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const auto cle = onglet_a(e->position());
    if (cle && *cle != actif_ && choisir_) choisir_(*cle);
}

void OngletsReglages::survoler(std::optional<std::string> cle) {
    if (cle == survole_) return;
    survole_ = std::move(cle);
    update();
}

void OngletsReglages::mouseMoveEvent(QMouseEvent* e) { survoler(onglet_a(e->position())); }

void OngletsReglages::leaveEvent(QEvent*) { survoler(std::nullopt); }

void OngletsReglages::peindre(QPainter& p) const {
    const QColor carte = qcouleur(theme_.card);
    const QColor rail = qcouleur(theme_.elevated);
    // The bar sits on the view's own surface: its corners show that, not a card.
    const QColor fond = qcouleur(theme_.bg);
    const int w = width();
    p.fillRect(QRectF(0, 0, w, HAUTEUR), fond);
    forme_arrondie(p, QPointF(0, 0), w, HAUTEUR, RAYON_RAIL, fond, rail);
    const double l = pas();
    p.setFont(police_);
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const double debut = MARGE + i * l;
        const bool actif = sections_[i].first == actif_;
        if (actif)
            forme_arrondie(p, pave(static_cast<int>(i)).topLeft(), static_cast<int>(l) - 2, HAUTEUR - 2 * MARGE,
                           RAYON_ONGLET, rail, carte);
        const bool vif = actif || sections_[i].first == survole_;
        p.setPen(qcouleur(vif ? theme_.text : theme_.muted));
        texte_centre(p, QPointF(debut + l / 2, HAUTEUR / 2.0), qs(sections_[i].second));
    }
}

int OngletsReglages::index_actif() const {
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (sections_[i].first == actif_) return static_cast<int>(i);
    return -1;
}

QRectF OngletsReglages::pave(int i) const {
    const double l = pas();
    return QRectF(static_cast<int>(MARGE + i * l + 1), MARGE, static_cast<int>(l) - 2, HAUTEUR - 2 * MARGE);
}

QPainterPath OngletsReglages::contour_focus() const {
    QPainterPath chemin;
    const int i = index_actif();
    if (i < 0) return WidgetKit::contour_focus();
    chemin.addRoundedRect(pave(i).adjusted(1, 1, -1, -1), RAYON_ONGLET - 1, RAYON_ONGLET - 1);
    return chemin;
}

bool OngletsReglages::touche(QKeyEvent* e) {
    const int n = static_cast<int>(sections_.size());
    int cible = index_actif();
    switch (e->key()) {
    case Qt::Key_Left: cible = std::max(0, cible - 1); break;
    case Qt::Key_Right: cible = std::min(n - 1, cible + 1); break;
    case Qt::Key_Home: cible = 0; break;
    case Qt::Key_End: cible = n - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return true;
    default: return false;
    }
    if (cible >= 0 && cible != index_actif()) activer_partie(cible);
    return true;
}

ControleAccessible::Partie OngletsReglages::partie_accessible(int i) const {
    Partie p;
    p.role = QAccessible::PageTab;
    p.nom = qs(sections_[static_cast<std::size_t>(i)].second);
    const double l = pas();
    p.zone = QRectF(MARGE + i * l, MARGE, l, HAUTEUR - 2 * MARGE).toRect();
    p.selectionnable = true;
    p.selectionnee = sections_[static_cast<std::size_t>(i)].first == actif_;
    return p;
}

void OngletsReglages::activer_partie(int i) {
    const std::string& cle = sections_[static_cast<std::size_t>(i)].first;
    if (cle != actif_ && choisir_) choisir_(cle);
}

QString OngletsReglages::valeur_accessible() const {
    for (const auto& [cle, libelle] : sections_)
        if (cle == actif_) return qs(libelle);
    return {};
}

}  // namespace korvel
