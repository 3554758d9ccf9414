#include "platform/fenetre_flottante.h"

#include <QVariant>
#include <QWidget>

#include "platform/fenetre.h"

namespace korvel {

namespace {

// A see-through window also loses AppKit's own background.
void sans_ombre(QWidget* fenetre) { enlever_ombre_fenetre(fenetre, fenetre->testAttribute(Qt::WA_TranslucentBackground)); }

}  // namespace

// A tool window, which AppKit would hide with the application: the widgets
// ask it to stay shown (Qt::WA_MacAlwaysShowToolWindow).
Qt::WindowFlags drapeaux_fenetre_flottante() {
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}

void preparer_fenetre_flottante(QWidget* fenetre) {
    if (!fenetre) return;
    suivre_tous_les_bureaux(fenetre);
    // AppKit draws a shadow behind every borderless window, a pale grey
    // rectangle behind see-through digits, and draws it again after each
    // move or resize.
    if (!fenetre->property("korvel_sans_ombre").toBool()) {
        fenetre->setProperty("korvel_sans_ombre", true);
        sur_configuration(fenetre, [fenetre] { sans_ombre(fenetre); });
    }
    sans_ombre(fenetre);
}

// The Dock's policy does it for the whole application (vivre_dans_la_barre).
bool hors_barre_des_taches(QWidget*, bool) { return false; }

void poser_opacite(QWidget* fenetre, double valeur) {
    if (!fenetre) return;
    fenetre->setWindowOpacity(valeur);
    // An opacity change repaints AppKit's background as an opaque rectangle
    // behind the digits: the clear background is set again at once.
    if (fenetre->testAttribute(Qt::WA_TranslucentBackground)) enlever_ombre_fenetre(fenetre, true);
}

}  // namespace korvel
