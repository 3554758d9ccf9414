#include "ui/kit/widget_kit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "ui/kit/peinture.h"

namespace korvel {

namespace {

constexpr double EPAISSEUR_ANNEAU = 2;
// A move along the arrow counts once; a move across it, twice: the
// neighbour on the same row or column wins over a nearer one off it.
constexpr double POIDS_TRAVERS = 2;
constexpr const char* PROPRIETE_ANNEAU = "korvel_anneau";
constexpr const char* PROPRIETE_FOND = "korvel_fond_anneau";
// Until the window gives its own: the dark theme's work accent and background.
constexpr std::string_view ANNEAU_DEFAUT = "#ff7d63";
constexpr std::string_view FOND_DEFAUT = "#0f1322";

}  // namespace

WidgetKit::WidgetKit(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void WidgetKit::rendre_focalisable() { setFocusPolicy(Qt::TabFocus); }

void WidgetKit::poser_couleurs_focus(QWidget* fenetre, const std::string& anneau, const std::string& fond) {
    const QString a = qs(anneau), f = qs(fond);
    if (fenetre->property(PROPRIETE_ANNEAU).toString() == a && fenetre->property(PROPRIETE_FOND).toString() == f)
        return;
    fenetre->setProperty(PROPRIETE_ANNEAU, a);
    fenetre->setProperty(PROPRIETE_FOND, f);
    if (QWidget* w = fenetre->focusWidget(); w && dynamic_cast<WidgetKit*>(w)) w->update();
}

std::string WidgetKit::couleur_anneau() const {
    const QString a = window()->property(PROPRIETE_ANNEAU).toString();
    return a.isEmpty() ? std::string(ANNEAU_DEFAUT) : a.toStdString();
}

QPainterPath WidgetKit::contour_focus() const {
    QPainterPath chemin;
    const double r = std::max(0.0, rayon_focus_ - 1);
    chemin.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), r, r);
    return chemin;
}

void WidgetKit::peindre_focus(QPainter& p) const {
    const QPainterPath chemin = contour_focus();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(qcouleur(couleur_anneau()), EPAISSEUR_ANNEAU));
    p.drawPath(chemin);
    // Just inside, a line of the surface: the ring stays apart from a fill in the accent.
    QPainterPathStroker trait;
    trait.setWidth(EPAISSEUR_ANNEAU + 1);
    const QPainterPath dedans = chemin.subtracted(trait.createStroke(chemin));
    const QString fond = window()->property(PROPRIETE_FOND).toString();
    p.setPen(QPen(fond.isEmpty() ? QColor(FOND_DEFAUT.data()) : QColor(fond), 1));
    p.drawPath(dedans);
    p.restore();
}

void WidgetKit::paintEvent(QPaintEvent*) {
    QPainter p(this);
    peindre(p);
    if (hasFocus()) peindre_focus(p);
}

void WidgetKit::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void WidgetKit::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

void WidgetKit::keyPressEvent(QKeyEvent* e) {
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && e->key() == Qt::Key_Escape) {
        // The keys go back to the window; a second Escape is the window's.
        window()->setFocus(Qt::OtherFocusReason);
        e->accept();
        return;
    }
    if (mods == Qt::NoModifier && touche(e)) {
        e->accept();
        return;
    }
    e->ignore();
}

bool WidgetKit::touche(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (e->isAutoRepeat()) return true;
        presser();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: vers_voisin(e->key()); return true;
    default: return false;
    }
}

bool WidgetKit::vers_voisin(int cle) {
    QWidget* parent = parentWidget();
    if (!parent) return false;
    const QPointF ici = QRectF(geometry()).center();
    WidgetKit* meilleur = nullptr;
    double score_min = std::numeric_limits<double>::max();
    for (WidgetKit* w : parent->findChildren<WidgetKit*>(Qt::FindDirectChildrenOnly)) {
        if (w == this || typeid(*w) != typeid(*this) || !w->isVisible() || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const QPointF d = QRectF(w->geometry()).center() - ici;
        double le_long = 0, en_travers = 0;
        switch (cle) {
        case Qt::Key_Left: le_long = -d.x(), en_travers = d.y(); break;
        case Qt::Key_Right: le_long = d.x(), en_travers = d.y(); break;
        case Qt::Key_Up: le_long = -d.y(), en_travers = d.x(); break;
        default: le_long = d.y(), en_travers = d.x(); break;
        }
        // Only what lies ahead, and not more across than along.
        if (le_long <= 0.5 || std::abs(en_travers) > le_long + 0.5) continue;
        const double score = le_long + POIDS_TRAVERS * std::abs(en_travers);
        if (score < score_min) score_min = score, meilleur = w;
    }
    if (!meilleur) return false;
    meilleur->setFocus(Qt::TabFocusReason);
    return true;
}

BoutonKit::BoutonKit(QWidget* parent) : WidgetKit(parent) {
    installer_accessibilite();
    rendre_focalisable();
}

void BoutonKit::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && activable()) activer_accessible();
}

void BoutonKit::presser() {
    if (activable()) activer_accessible();
}

void BoutonKit::enterEvent(QEnterEvent*) {
    if (survole_) return;
    survole_ = true;
    if (eclaire_au_survol()) update();
}

void BoutonKit::leaveEvent(QEvent*) {
    if (!survole_) return;
    survole_ = false;
    if (eclaire_au_survol()) update();
}

}  // namespace korvel
