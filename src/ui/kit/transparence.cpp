#include "ui/kit/transparence.h"

#include <QWidget>

#include "core/couleurs.h"
#include "ui/kit/peinture.h"

namespace korvel {

QColor fond_transparent(QWidget* fenetre) {
    if (!fenetre) return qcouleur(THEMES().at("dark").card);
    // Qt gives per-pixel transparency on every desktop it supports (no colour
    // key needed), but only if asked before the native window is created.
    if (!fenetre->testAttribute(Qt::WA_WState_Created)) {
        fenetre->setAttribute(Qt::WA_TranslucentBackground);
        fenetre->setAttribute(Qt::WA_NoSystemBackground);
        fenetre->setAutoFillBackground(false);
        return QColor(Qt::transparent);
    }
    const QColor plein = qcouleur(THEMES().at("dark").card);
    QPalette pal = fenetre->palette();
    pal.setColor(QPalette::Window, plein);
    fenetre->setPalette(pal);
    fenetre->setAutoFillBackground(true);
    return plein;
}

}  // namespace korvel
