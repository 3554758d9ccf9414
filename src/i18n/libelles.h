#pragma once

#include <string>
#include <string_view>

#include "platform/barre_menus.h"

namespace korvel {

struct Rythme;

// Label of a phase in the current language; an unknown phase shows its own name.
std::string libelle_phase(std::string_view phase);
// The same, with `repli` for an unknown phase.
std::string libelle_phase(std::string_view phase, std::string_view repli);

// Name of a rhythm in the current language.
std::string nom_rythme(const Rythme& rythme);

// Title of the quick rail while `phase` runs: "Réglage rapide · Travail".
std::string titre_rapide(std::string_view phase);

// The texts of the menu-bar item's menu in the current language.
TextesMenu textes_menu_barre();

}  // namespace korvel
