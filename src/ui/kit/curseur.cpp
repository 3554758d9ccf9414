/*
 * Turns a horizontal position, a key or an accessibility request into a whole value on a rail, and
 * paints the knob at the matching place. User input ends in prendre, which stores the value,
 * repaints, announces it and then calls the command; set does the same without the command. The
 * geometry rests on largeur_, which follows the widget's width, so valeur_a and centre_bille use
 * the same rail ends.
 */
#include "ui/kit/curseur.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"

namespace korvel {

namespace {

constexpr double CY = Curseur::HAUTEUR / 2.0;

}  // namespace

Curseur::Curseur(QWidget* master, int mini, int maxi, double valeur, std::function<void(int)> command,
                 const Palette& theme, int largeur, int pas)
    : WidgetKit(master),
      mini_(mini),
      maxi_(std::max(mini, maxi)),
      pas_(std::max(1, pas)),
      valeur_(std::clamp(valeur, double(mini_), double(maxi_))),
      largeur_(largeur),
      command_(std::move(command)),
      theme_(theme),
      accent_(theme.text),
      fond_(theme.bg) {
    installer_accessibilite();
    rendre_focalisable();
    setCursor(Qt::ArrowCursor);
    setFixedHeight(HAUTEUR);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(largeur_, HAUTEUR);
}

int Curseur::valeur_a(double x) const {
    const double part = std::clamp((x - x0()) / std::max(1.0, x1() - x0()), 0.0, 1.0);
    const double brut = mini_ + part * (maxi_ - mini_);
    const double v = std::nearbyint(brut / pas_) * pas_;
    return static_cast<int>(std::clamp(v, double(mini_), double(maxi_)));
}

void Curseur::pointer(double x) { prendre(valeur_a(x)); }

// An unchanged value stops here, so a drag within one step neither repaints nor calls the command
// again. The value is stored before the command runs, which can therefore read it back.
void Curseur::prendre(int v) {
    if (v == valeur_) return;
    valeur_ = v;
    update();
    annoncer_valeur(this, valeur_);
    if (command_) command_(v);
}

void Curseur::set(double valeur) {
    // Not rounded to the step: a value of 12 stays 12 even with a step of 5.
    const double v = std::clamp(std::trunc(valeur), double(mini_), double(maxi_));
    if (v == valeur_) return;
    valeur_ = v;
    update();
    annoncer_valeur(this, valeur_);
}

void Curseur::apply_theme(const Palette& theme, const std::string& accent, const std::string& fond) {
    if (theme == theme_ && accent == accent_ && fond == fond_) return;
    theme_ = theme;
    accent_ = accent;
    fond_ = fond;
    update();
}

void Curseur::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pointer(e->position().x());
}

void Curseur::mouseMoveEvent(QMouseEvent* e) {
    // A drag may run past either end of the rail; valeur_a holds it at the bounds.
    if (e->buttons() & Qt::LeftButton) pointer(e->position().x());
}

void Curseur::resizeEvent(QResizeEvent*) {
    if (width() > 10 && width() != largeur_) {
        largeur_ = width();
        update();
    }
}

void Curseur::peindre(QPainter& p) const {
    const QColor fond = qcouleur(fond_);
    const QColor accent = qcouleur(accent_);
    p.fillRect(QRectF(0, 0, largeur_, HAUTEUR), fond);
    const double debut = x0();
    const double fin = x1();
    const double cx = centre_bille();
    const double haut = CY - RAIL / 2.0;
    forme_arrondie(p, QPointF(debut, haut), static_cast<int>(fin - debut), RAIL, RAIL / 2.0, fond,
                   qcouleur(theme_.elevated));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A fill of a pixel or less is left out. Otherwise it stops at the knob's centre, and the knob
    // drawn afterwards covers its end.
    if (cx > debut + 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPolygon(points_arrondis(debut, haut, cx, haut + RAIL, RAIL / 2.0, 6));
    }
    // The outline sits inside the knob's radius, as the rest of the kit draws outlines.
    p.setPen(QPen(qcouleur(theme_.separator), 1));
    p.setBrush(qcouleur(theme_.card));
    p.drawEllipse(QPointF(cx, CY), BILLE - 0.5, BILLE - 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(QPointF(cx, CY), 7.0, 7.0);
    p.restore();
}

double Curseur::centre_bille() const {
    // When both bounds are equal the divisor is 1 and the knob rests at the left end.
    return x0() + (valeur_ - mini_) / std::max(1, maxi_ - mini_) * (x1() - x0());
}

QPainterPath Curseur::contour_focus() const {
    QPainterPath chemin;
    chemin.addEllipse(QPointF(centre_bille(), CY), BILLE - 1, BILLE - 1);
    return chemin;
}

bool Curseur::touche(QKeyEvent* e) {
    const int v = static_cast<int>(valeur_);
    switch (e->key()) {
    case Qt::Key_Left:
    // The sum is rounded to a step afterwards: from 12 with a step of 5, Right asks for 17 and
    // gets 15, Left asks for 7 and gets 5.
    case Qt::Key_Down: regler_accessible(v - pas_); break;
    case Qt::Key_Right:
    case Qt::Key_Up: regler_accessible(v + pas_); break;
    case Qt::Key_PageDown: regler_accessible(v - 10 * pas_); break;
    case Qt::Key_PageUp: regler_accessible(v + 10 * pas_); break;
    case Qt::Key_Home: regler_accessible(mini_); break;
    case Qt::Key_End: regler_accessible(maxi_); break;
    default: return false;
    }
    return true;
}

QString Curseur::valeur_accessible() const { return QString::number(valeur_); }

std::optional<ControleAccessible::Plage> Curseur::plage_accessible() const {
    return Plage{double(mini_), double(maxi_), valeur_, double(pas_)};
}

void Curseur::regler_accessible(double valeur) {
    // As a press at that value would: whole steps from 0, within the range.
    const double v = std::nearbyint(valeur / pas_) * pas_;
    prendre(static_cast<int>(std::clamp(v, double(mini_), double(maxi_))));
}

}  // namespace korvel
