#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/ligne_commande.h"

namespace korvel {

// What a launch with options does before any window exists.
struct ReponseLigne {
    // Leave with this status; nothing: start the program.
    std::optional<int> code;
    // Orders for the program once it is built (none ran to take them).
    std::vector<Ordre> au_demarrage;
};

// Answers --help, --version and a wrong command line; writes the export;
// hands the orders to the running program (over the session bus where it
// has one, else with the show request, waiting a little for it to be taken);
// prints the status from the published file, without waking the program.
ReponseLigne repondre_en_ligne(const Demande& demande, const std::filesystem::path& home, std::ostream& sortie,
                               std::ostream& erreurs);

}  // namespace korvel
