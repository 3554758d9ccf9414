#include "ui/kit/onglets_reglages.h"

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
            forme_arrondie(p, QPointF(static_cast<int>(debut + 1), MARGE), static_cast<int>(l) - 2, HAUTEUR - 2 * MARGE,
                           RAYON_ONGLET, rail, carte);
        const bool vif = actif || sections_[i].first == survole_;
        p.setPen(qcouleur(vif ? theme_.text : theme_.muted));
        texte_centre(p, QPointF(debut + l / 2, HAUTEUR / 2.0), qs(sections_[i].second));
    }
}

QString OngletsReglages::nom_accessible() const {
    QStringList libelles;
    for (const auto& [cle, libelle] : sections_) libelles << qs(libelle);
    return libelles.join(", ");
}

QString OngletsReglages::valeur_accessible() const {
    for (const auto& [cle, libelle] : sections_)
        if (cle == actif_) return qs(libelle);
    return {};
}

}  // namespace korvel
