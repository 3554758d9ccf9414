#include "ui/kit/widget_kit.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvel {

WidgetKit::WidgetKit(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void WidgetKit::paintEvent(QPaintEvent*) {
    QPainter p(this);
    peindre(p);
}

BoutonKit::BoutonKit(QWidget* parent) : WidgetKit(parent) { installer_accessibilite(); }

void BoutonKit::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && activable()) activer_accessible();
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
