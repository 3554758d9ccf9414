#include "platform/fenetre.h"

// Outside macOS the toolkit's windows keep their square corners, their
// shadow and their desktop; nothing here can fail, nothing happens.

namespace korvel {

void* fenetre_cocoa(QWidget*) { return nullptr; }
bool arrondir_fenetre(QWidget*, double) { return false; }
void rafraichir_ombre(QWidget*) {}
bool enlever_ombre_fenetre(QWidget*, bool) { return false; }
bool suivre_tous_les_bureaux(QWidget*) { return false; }
void brancher_dock(std::function<void()>) {}

}  // namespace korvel
