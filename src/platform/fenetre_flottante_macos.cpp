#include "platform/fenetre_flottante.h"

#include <QWidget>

#include "platform/fenetre.h"

namespace korvel {

// A tool window, which AppKit would hide with the application: the widgets
// ask it to stay shown (Qt::WA_MacAlwaysShowToolWindow).
Qt::WindowFlags drapeaux_fenetre_flottante() {
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}

void preparer_fenetre_flottante(QWidget* fenetre) {
    if (!fenetre) return;
    suivre_tous_les_bureaux(fenetre);
}

// The Dock's policy does it for the whole application (vivre_dans_la_barre).
bool hors_barre_des_taches(QWidget*, bool) { return false; }

void poser_opacite(QWidget* fenetre, double valeur) {
    if (fenetre) fenetre->setWindowOpacity(valeur);
}

}  // namespace korvel
