#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "breaks/catalogue.h"
#include "core/config.h"
#include "storage/journal.h"

namespace korvel {

// Shortest break, in seconds, for which the program asks what is tiring.
inline constexpr int ETAT_DUREE_MINI = 120;
// Draw weight of a break: max(1, POIDS_BASE + its score).
inline constexpr std::int64_t POIDS_BASE = 3;
// Chance that a water reminder takes the tip's place, when asked for.
inline constexpr double CHANCE_RAPPEL_EAU = 0.34;

// One tile of the question, in display order; the empty zone is "all is well".
struct Etat {
    std::string_view zone;
    std::string_view libelle;  // string key
    std::string_view icone;    // pictogram name
};

inline constexpr std::array<Etat, 8> ETATS{{
    {"yeux", "etat_yeux", "yeux"},
    {"nuque", "etat_nuque", "nuque"},
    {"dos", "etat_dos", "dos"},
    {"poignets", "etat_poignets", "poignets"},
    {"tete", "etat_tete", "tete"},
    {"energie", "etat_energie", "energie"},
    {"moral", "etat_moral", "moral"},
    {"", "etat_bien", "bien"},
}};

struct ZoneSignal {
    std::string_view zone;
    std::string_view signal;
};

// The tip signal echoing each zone; the other zones have none.
inline constexpr std::array<ZoneSignal, 5> ZONE_VERS_SIGNAL{{
    {"yeux", "yeux"},
    {"nuque", "nuque"},
    {"dos", "dos"},
    {"poignets", "tension"},
    {"tete", "dispersion"},
}};

std::optional<std::string_view> signal_de_zone(std::string_view zone);

struct RappelEau {
    std::string_view title;  // string keys
    std::string_view texte;
};

inline constexpr std::array<RappelEau, 6> RAPPELS_EAU{{
    {"eau_1_titre", "eau_1_texte"},
    {"eau_2_titre", "eau_2_texte"},
    {"eau_3_titre", "eau_3_texte"},
    {"eau_4_titre", "eau_4_texte"},
    {"eau_5_titre", "eau_5_texte"},
    {"eau_6_titre", "eau_6_texte"},
}};

// A uniform number in [0, 1). Injected so that tests can replay a draw; it
// is passed by reference, so a generator held inside it keeps its state.
using Aleatoire = std::function<double()>;
// The program's own source: a generator seeded by the system.
Aleatoire alea_systeme();

// What one answer adds to its break's score; nothing for an unknown answer.
std::optional<std::int64_t> poids_ressenti(std::string_view ressenti);

// Feeling score of each rated break over the whole journal: mieux +2,
// pareil 0, moins_bien -2. Breaks never rated are absent (score 0).
using Scores = std::unordered_map<std::string, std::int64_t>;
Scores score_pauses(const std::vector<EntreeJournal>& historique);

// The breaks serving a zone, in catalogue order; all of them for the empty
// zone or when none serves it.
std::vector<const Pause*> pauses_pour_zone(const std::vector<Pause>& pauses, std::string_view zone);

// Draws one candidate with probability proportional to max(1, 3 + score),
// leaving out the break on screen when another candidate remains.
// Nothing only for an empty list.
const Pause* tirage_pondere(std::vector<const Pause*> candidats, const Pause* courante, const Scores& scores,
                            const Aleatoire& alea);

// Whether a journal entry of the local date of `maintenant` carries this break.
bool pause_vue_aujourdhui(const std::vector<EntreeJournal>& historique, std::string_view id, double maintenant);

// Everything a choice reads. The references must outlive the call.
struct ContexteChoix {
    const std::vector<Pause>& pauses;
    const std::vector<Programme>& programmes;
    const std::vector<EntreeJournal>& historique;
    const Config& cfg;
    // The answer to the question: a zone, "" for "all is well", nothing when not answered.
    std::optional<std::string> etat_choisi;
    // The break on screen, which a new choice avoids.
    const Pause* pause_courante = nullptr;
    double maintenant = 0.0;
    const Aleatoire& alea;
    // The break's length in seconds: exercises longer than it give way to
    // those that fit, when some do. 0: no limit.
    double duree_pause = 0.0;
};

// The candidates that fit in a break of `duree` seconds, or all of them when
// none does (or `duree` is 0).
std::vector<const Pause*> pauses_qui_tiennent(std::vector<const Pause*> candidats, double duree);

// The break to show, pointing into `ctx.pauses`; nothing for an empty catalogue.
const Pause* choisir_pause(const ContexteChoix& ctx);

// The tip shown with `pause`: a water reminder about one time in three when
// `hydratation` is on, else a tip echoing the zone answered or the break.
std::optional<Conseil> choisir_conseil(const std::vector<Conseil>& conseils, const Pause& pause, const Config& cfg,
                                       const std::optional<std::string>& etat_choisi, const Aleatoire& alea);

// Whether to ask what is tiring before a break of `total` seconds.
bool demander_etat(const Config& cfg, double total, std::size_t nb_pauses);

}  // namespace korvel
