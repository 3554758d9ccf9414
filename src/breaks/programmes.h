#pragma once

#include <string>
#include <vector>

#include "breaks/catalogue.h"
#include "core/config.h"

namespace korvel {

// The programme named by `programme_id`, anywhere in the catalogue; nothing
// when none runs (an empty `programme_id`) or the catalogue lacks it.
const Programme* programme_actif(const std::vector<Programme>& programmes, const Config& cfg);

struct JourCourant {
    const Programme* programme = nullptr;  // nothing: no programme runs, or its start date is unreadable
    const Jour* jour = nullptr;            // nothing: finished, or not begun
};

// Today's day of the running programme, counted in calendar days from
// `programme_debut` (day 0) to the local date of `maintenant`.
JourCourant jour_programme(const std::vector<Programme>& programmes, const Config& cfg, double maintenant);

// The break named by today's `pause_principale`, or nothing.
const Pause* pause_du_jour(const std::vector<Programme>& programmes, const std::vector<Pause>& pauses,
                           const Config& cfg, double maintenant);

// The card's action: stops a running programme, else starts the first one of
// the catalogue today. Returns whether the settings changed (then the caller
// saves them and refreshes the card).
bool basculer_programme(const std::vector<Programme>& programmes, Config& cfg, double maintenant);

enum class EtatCarte {
    Masquee,      // no programme in the catalogue
    Proposition,  // none running: offer the first
    Terminee,     // running, but no current day (finished, or a start date in the future)
    EnCours,      // running, a day is current
};

// What the programme card shows, in the current language.
struct CarteProgramme {
    EtatCarte etat = EtatCarte::Masquee;
    std::string detail;  // may hold a line break
    std::string exercice;
    std::string action;  // the button's label
};

CarteProgramme carte_programme(const std::vector<Programme>& programmes, const Config& cfg, double maintenant);

}  // namespace korvel
