#pragma once

#include <functional>
#include <map>
#include <string>

class QLabel;

namespace korvel {

class Nuancier;
class Pilule;

// The floating timer's controls in the settings, registered by the settings
// view once it has built them, so that the floating timer can mark the
// choices in force; the markers do nothing before.
struct ControlesOverlay {
    QLabel* valeur_taille = nullptr;
    QLabel* valeur_opacite = nullptr;
    std::map<std::string, Pilule*, std::less<>> formes;   // "chiffres", "anneau"
    std::map<std::string, Pilule*, std::less<>> polices;  // keys of POLICES_OVERLAY
    Nuancier* nuancier = nullptr;
    Pilule* bouton_phase = nullptr;
};

}  // namespace korvel
