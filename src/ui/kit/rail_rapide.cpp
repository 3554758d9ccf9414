#include "ui/kit/rail_rapide.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPainter>

#include <cstdlib>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

constexpr int BOITE_EN_PLUS = 18;  // around the label
constexpr int ECART_BOITES = 2;

}  // namespace

RailRapide::RailRapide(QWidget* master, std::vector<int> pas, std::function<void(int)> ajuster, const Palette& theme,
                       int largeur, std::optional<int> hauteur, std::optional<std::string> fond, int corps)
    : WidgetKit(master),
      pas_(std::move(pas)),
      ajuster_(std::move(ajuster)),
      theme_(theme),
      fond_rail_(std::move(fond)),
      police_pas_(police(FAMILLES_TEXTE, 11, "bold")),
      police_valeur_(police(FAMILLES_CHIFFRES, corps, "bold")) {
    installer_accessibilite();
    rendre_focalisable();
    if (hauteur) {
        hauteur_ = *hauteur;
        hauteur_pas_ = *hauteur - 8;
        rayon_pas_ = (*hauteur - 8) / 2.0;
        rayon_ = 11;
        marge_ = 5;
    }
    setMouseTracking(true);
    setFixedSize(largeur, hauteur_);
}

QString RailRapide::libelle(int pas) {
    return pas < 0 ? QString(QChar(0x2212)) + QString::number(std::abs(pas)) : "+" + QString::number(pas);
}

std::vector<RailRapide::Boite> RailRapide::boites() const {
    std::vector<Boite> b;
    double x = marge_;
    for (std::size_t i = 0; i < pas_.size() && i < 2; ++i) {
        const double l = largeur_texte(police_pas_, libelle(pas_[i])) + BOITE_EN_PLUS;
        b.push_back({pas_[i], x, x + l});
        x += l + ECART_BOITES;
    }
    x = width() - marge_;
    for (std::size_t i = pas_.size(); i > 2; --i) {
        const double l = largeur_texte(police_pas_, libelle(pas_[i - 1])) + BOITE_EN_PLUS;
        b.push_back({pas_[i - 1], x - l, x});
        x -= l + ECART_BOITES;
    }
    return b;
}

std::optional<int> RailRapide::pas_a(QPointF point) const {
    const double haut = (hauteur_ - hauteur_pas_) / 2.0;
    if (point.y() < haut || point.y() > haut + hauteur_pas_) return std::nullopt;
    for (const Boite& b : boites())
        if (point.x() >= b.x0 && point.x() <= b.x1) return b.pas;
    return std::nullopt;
}

void RailRapide::set_valeur(const std::string& texte) {
    if (texte == valeur_) return;
    valeur_ = texte;
    update();
    annoncer_valeur(this, valeur_accessible());
}

void RailRapide::apply_theme(const Palette& theme) {
    if (theme == theme_) return;
    theme_ = theme;
    update();
}

void RailRapide::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (const auto pas = pas_a(e->position()); pas && ajuster_) ajuster_(*pas);
}

void RailRapide::survoler(std::optional<int> pas) {
    if (pas == survole_) return;
    survole_ = pas;
    update();
}

void RailRapide::mouseMoveEvent(QMouseEvent* e) { survoler(pas_a(e->position())); }

void RailRapide::leaveEvent(QEvent*) { survoler(std::nullopt); }

void RailRapide::peindre(QPainter& p) const {
    // On a card the rail is hollowed in the window colour; on the window it is raised.
    const std::string* nomme = fond_rail_ ? couleur_du_role(theme_, *fond_rail_) : nullptr;
    const std::string& surface = nomme ? *nomme : theme_.bg;
    const std::string& rail = nomme ? theme_.bg : theme_.elevated;
    const std::string& puce = nomme ? surface : theme_.card;
    const int w = width();
    p.fillRect(QRectF(0, 0, w, hauteur_), qcouleur(surface));
    forme_arrondie(p, QPointF(0, 0), w, hauteur_, rayon_, qcouleur(surface), qcouleur(rail));
    const double haut = (hauteur_ - hauteur_pas_) / 2.0;
    p.setFont(police_pas_);
    for (const Boite& b : boites()) {
        const bool vif = survole_ == b.pas;
        if (vif)
            forme_arrondie(p, QPointF(static_cast<int>(b.x0), static_cast<int>(haut)), static_cast<int>(b.x1 - b.x0),
                           hauteur_pas_, rayon_pas_, qcouleur(rail), qcouleur(puce));
        p.setPen(qcouleur(vif ? theme_.text : theme_.muted));
        texte_centre(p, QPointF((b.x0 + b.x1) / 2, hauteur_ / 2.0), libelle(b.pas));
    }
    p.setFont(police_valeur_);
    p.setPen(qcouleur(theme_.text));
    texte_centre(p, QPointF(w / 2.0, hauteur_ / 2.0), qs(valeur_));
}

QString RailRapide::valeur_accessible() const { return qs(valeur_); }

// Parts in the order of the steps as given, which reads left to right.
ControleAccessible::Partie RailRapide::partie_accessible(int i) const {
    Partie p;
    const int pas = pas_[static_cast<std::size_t>(i)];
    p.nom = libelle(pas);
    const double haut = (hauteur_ - hauteur_pas_) / 2.0;
    for (const Boite& b : boites())
        if (b.pas == pas) p.zone = QRectF(b.x0, haut, b.x1 - b.x0, hauteur_pas_).toRect();
    return p;
}

void RailRapide::activer_partie(int i) {
    if (ajuster_) ajuster_(pas_[static_cast<std::size_t>(i)]);
}

QPainterPath RailRapide::contour_focus() const {
    QPainterPath chemin;
    chemin.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), rayon_ - 1, rayon_ - 1);
    return chemin;
}

bool RailRapide::touche(QKeyEvent* e) {
    std::optional<int> choisi;
    const auto garder = [&](bool monte, bool grand) {
        for (int pas : pas_) {
            if ((pas > 0) != monte) continue;
            if (!choisi || (grand ? std::abs(pas) > std::abs(*choisi) : std::abs(pas) < std::abs(*choisi))) choisi = pas;
        }
    };
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: garder(false, false); break;
    case Qt::Key_Right:
    case Qt::Key_Up: garder(true, false); break;
    case Qt::Key_PageDown: garder(false, true); break;
    case Qt::Key_PageUp: garder(true, true); break;
    default: return false;
    }
    if (choisi && ajuster_) ajuster_(*choisi);
    return true;
}

}  // namespace korvel
