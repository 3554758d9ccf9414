// The content loader and what reads the content: any file gives breaks,
// tips and programmes the choice of a break copes with.

#include "breaks/catalogue.h"
#include "breaks/choix.h"
#include "breaks/programmes.h"
#include "cibles/outils_fuzz.h"

using namespace korvel;

namespace {

constexpr double MAINTENANT = 1781000000.0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto tableau = tableau_contenu(fuzz::texte(data, size));
    if (!tableau) return 0;
    const auto pauses = lire_pauses(*tableau);
    const auto conseils = lire_conseils(*tableau);
    const auto programmes = lire_programmes(*tableau);

    Config cfg;
    // Turns on the hydration setting and, below, starts the first programme the day before
    // MAINTENANT, so that the choice also goes through a programme under way.
    cfg.set(cles::hydratation, true);
    if (!programmes.empty()) {
        cfg.set(cles::programme_id, programmes.front().id);
        cfg.set(cles::programme_debut, "2026-06-08");
    }
    const std::vector<EntreeJournal> historique;
    double tirage = 0.0;
    // The draws come from a counter, not a random source, so a failing input fails again. The
    // counter is shared by the three passes below, which therefore start from different draws.
    const Aleatoire alea = [&tirage] { return tirage = tirage >= 0.9 ? 0.0 : tirage + 0.3; };
    // No state, an empty one and a named one are three separate cases for the choice.
    for (std::optional<std::string> etat : {std::optional<std::string>(), std::optional<std::string>(""),
                                            std::optional<std::string>("yeux")}) {
        const ContexteChoix ctx{pauses, programmes, historique, cfg, etat, nullptr, MAINTENANT, alea};
        const Pause* p = choisir_pause(ctx);
        // The choice may come back empty-handed only when there are no breaks at all: no state,
        // setting or programme may rule out the last candidate.
        VERIFIER((p == nullptr) == pauses.empty());
        if (p) choisir_conseil(conseils, *p, cfg, etat, alea);
    }
    for (const auto& p : pauses)
        for (const auto& z : p.zones) pauses_pour_zone(pauses, z);
    pause_du_jour(programmes, pauses, cfg, MAINTENANT);
    carte_programme(programmes, cfg, MAINTENANT);
    return 0;
}
