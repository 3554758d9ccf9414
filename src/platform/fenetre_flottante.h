#pragma once

#include <Qt>

#include "platform/systeme.h"

class QWidget;

namespace korvel {

// Whether the window system hands the pointer, with its coming and going, to
// a window whose background is see-through. X11 (and Wayland) do over the
// whole window; Windows and macOS let the pointer fall through the
// transparent pixels, so there a second, nearly invisible window must catch
// it and the pointer is polled to know when to show that window.
constexpr bool pointeur_sur_fenetre_transparente(Systeme systeme) { return systeme == Systeme::Linux; }

// The floating timer's windows: no frame, above the others, never given the
// keyboard focus, out of the task bar (a tool window, except on X11: see
// fenetre_flottante_linux.cpp).
Qt::WindowFlags drapeaux_fenetre_flottante();

// What the system needs beyond the flags, called each time the window is
// about to be shown: out of the task bar, the window switcher and the pager,
// on every desktop. Failures are ignored.
void preparer_fenetre_flottante(QWidget* fenetre);

// Keeps a window with a frame out of the task bar and the window switcher
// (`dehors`), or puts it back; true if the system took it. Linux (X11) only:
// elsewhere the task bar is left alone and the answer is false.
bool hors_barre_des_taches(QWidget* fenetre, bool dehors);

// The whole window's opacity, on screen at once even when nothing is painted
// after it.
void poser_opacite(QWidget* fenetre, double valeur);

}  // namespace korvel
