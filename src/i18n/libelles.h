#pragma once

#include <string>
#include <string_view>

#include "core/config.h"
#include "platform/barre_menus.h"

namespace korvel {

struct LigneBureau;
struct Rythme;

// Label of a phase in the current language; an unknown phase shows its own name.
std::string libelle_phase(std::string_view phase);
// The same, with `repli` for an unknown phase.
std::string libelle_phase(std::string_view phase, std::string_view repli);

// Name of a rhythm in the current language.
std::string nom_rythme(const Rythme& rythme);

// Title of the quick rail while `phase` runs: "Réglage rapide · Travail".
std::string titre_rapide(std::string_view phase);

// The office-day line under the clock: "Bloc 2 / 6 – fin à 11:35".
std::string texte_ligne_bureau(const LigneBureau& ligne);

// Value of a duration rail ("25 min") or of the cycles rail ("4 fois").
std::string texte_rail(const Config& cfg, Cle<TypeCle::Entier> cle);

// Name given to the `n`-th saved rhythm: "Mon rythme 3".
std::string nom_rythme_enregistre(std::size_t n);

// The texts of the menu-bar item's menu in the current language.
TextesMenu textes_menu_barre();

}  // namespace korvel
