#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "breaks/catalogue.h"
#include "storage/journal.h"

namespace korvel {

// A period of the statistics card and the string key of its tab.
struct Periode {
    std::string_view cle;
    std::string_view libelle;
};

inline constexpr std::array<Periode, 3> PERIODES{{
    {"jour", "periode_jour"},
    {"semaine", "periode_semaine"},
    {"mois", "periode_mois"},
}};
inline constexpr std::string_view PERIODE_DEPART = "jour";

bool est_periode(std::string_view cle);

// String keys of the chart's day labels, Monday first.
inline constexpr std::array<std::string_view, 7> JOURS_COURTS = {
    "jour_court_lun", "jour_court_mar", "jour_court_mer", "jour_court_jeu",
    "jour_court_ven", "jour_court_sam", "jour_court_dim"};

// The local dates a period covers at `maintenant`, oldest first: today for
// "jour", from this week's Monday for "semaine", from the 1st of the month
// for any other key. Days are counted on the calendar, so a change to or
// from summer time neither skips nor repeats one.
std::vector<std::string> dates_periode(std::string_view periode, double maintenant);

struct StatsPeriode {
    std::int64_t sessions = 0;        // work phases run to their end
    std::int64_t travail_s = 0;       // real work, absences taken off
    std::int64_t absent_s = 0;        // absences during work
    std::int64_t pauses_prises = 0;   // breaks run to their end
    std::int64_t pauses_sautees = 0;  // breaks skipped
    std::int64_t jours_actifs = 0;    // dates with a work phase run to its end

    friend bool operator==(const StatsPeriode&, const StatsPeriode&) = default;
};

// Figures of the journal's entries dated within the period.
StatsPeriode stats_periode(const std::vector<EntreeJournal>& historique, std::string_view periode, double maintenant);

struct PauseUtile {
    std::string nom;  // the break's title, or its identifier once gone from the catalogue
    std::int64_t score = 0;

    friend bool operator==(const PauseUtile&, const PauseUtile&) = default;
};

// Up to `limite` breaks that did the most good over the whole journal, best
// first; among equal scores, the one rated first. None with a score of 0 or less.
std::vector<PauseUtile> pauses_utiles(const std::vector<EntreeJournal>& historique, const std::vector<Pause>& pauses,
                                      std::size_t limite = 3);

struct JourTravail {
    std::string libelle;  // in the current language
    std::int64_t minutes = 0;
    bool aujourdhui = false;

    friend bool operator==(const JourTravail&, const JourTravail&) = default;
};

// Minutes of real work of the last seven calendar days, oldest first, today last.
std::array<JourTravail, 7> travail_sept_jours(const std::vector<EntreeJournal>& historique, double maintenant);

// Seconds of work as the card shows them: "1h05", or "42 min" under an hour.
std::string texte_travail(std::int64_t secondes);
// Minutes as the chart writes them above a bar: "1h05", or "42 min".
std::string texte_minutes(std::int64_t minutes);

// The line under the export link: that no session ran yet in the period, the
// break that does the most good and, for the week and the month, the average
// work of the active days. Empty when there is nothing to say.
std::string ligne_pause_utile(std::string_view periode, const StatsPeriode& stats,
                              const std::vector<PauseUtile>& meilleures);

// Everything one refresh of the card shows, computed in one go.
struct VueStats {
    StatsPeriode stats;
    std::string travail;  // texte_travail of stats.travail_s
    std::string ligne;
    std::array<JourTravail, 7> semaine;
};
VueStats calculer_vue_stats(const std::vector<EntreeJournal>& historique, const std::vector<Pause>& pauses,
                            std::string_view periode, double maintenant);

// One sentence on today, in the interface's language; empty when no work
// phase and no break ran to its end.
std::string phrase_bilan(const StatsPeriode& jour);

}  // namespace korvel
