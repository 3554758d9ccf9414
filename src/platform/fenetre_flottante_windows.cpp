#include "platform/fenetre_flottante.h"

#include <QWidget>

namespace korvel {

Qt::WindowFlags drapeaux_fenetre_flottante() {
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}

// The flags already say it all on Windows: a tool window stays out of the
// task bar and of Alt+Tab, and one that does not accept the focus is never
// activated by a click.
void preparer_fenetre_flottante(QWidget*) {}

bool hors_barre_des_taches(QWidget*, bool) { return false; }

void poser_opacite(QWidget* fenetre, double valeur) {
    if (fenetre) fenetre->setWindowOpacity(valeur);
}

}  // namespace korvel
