#include "ui/window/lien_texte.h"

#include <QMouseEvent>

#include "ui/kit/polices.h"

namespace korvel {

LienTexte::LienTexte(QWidget* parent, std::function<void()> action) : QLabel(parent), action_(std::move(action)) {
    setCursor(CURSEUR_MAIN);
}

void LienTexte::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && action_) action_();
}

}  // namespace korvel
