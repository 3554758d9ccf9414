/*
 * Builds in memory the journal that several benchmarks read or save. Entries alternate work and
 * break along a simulated clock, and each is assembled as a JSON object, then converted by the
 * journal's own reader. The draws come from a fixed seed, so the same n gives the same durations
 * and answers.
 */
#pragma once

#include <random>
#include <vector>

#include "storage/journal.h"

namespace korvel::bench {

inline constexpr double DEBUT_JOURNAL = 1'600'000'000.0;

// A journal of `n` entries as years of use write it: work sessions with an
// intention now and then, breaks with a proposed exercise and an answer,
// from DEBUT_JOURNAL on; `fin` receives the instant after the last one.
inline std::vector<korvel::EntreeJournal> journal_realiste(int n, double* fin = nullptr) {
    std::mt19937 rng(42);
    const char* intentions[] = {"Relire le rapport trimestriel et corriger les tableaux",
                                "Préparer la réunion d'équipe de jeudi", "Répondre aux courriels en attente",
                                "Écrire la section méthodologie", ""};
    const char* pauses[] = {"yeux-20-20-20", "nuque-rentrer-menton", "dos-extension-debout", "energie-marcher",
                            "tete-vider-sur-papier"};
    const char* ressentis[] = {"mieux", "pareil", "moins_bien"};
    std::vector<korvel::EntreeJournal> out;
    out.reserve(n);
    double t = DEBUT_JOURNAL;
    for (int i = 0; i < n; ++i) {
        const bool travail = i % 2 == 0;
        korvel::Json::Object o;
        o.emplace_back("date", korvel::date_locale(t));
        o.emplace_back("debut", korvel::heure_locale(t));
        // Only the branch taken draws a number. Work lasts 1441 to 1500 s, a break 271 to 300 s.
        const int duree = travail ? 1500 - static_cast<int>(rng() % 60) : 300 - static_cast<int>(rng() % 30);
        o.emplace_back("fin", korvel::heure_locale(t + duree));
        // Breaks have odd indexes, so i = 1, 3, 5 are short and 7 is long: one break in four.
        o.emplace_back("type", travail ? "work" : (i % 8 == 7 ? "long" : "short"));
        o.emplace_back("duree_prevue", travail ? 1500 : 300);
        o.emplace_back("duree_reelle", duree);
        o.emplace_back("terminee", rng() % 5 != 0);
        o.emplace_back("sautee", !travail && rng() % 7 == 0);
        o.emplace_back("mode", "classique");
        // At most 199 s, below the shortest duration of 271 s, so time worked less absence stays
        // positive.
        if (rng() % 4 == 0) o.emplace_back("absent_s", static_cast<int>(rng() % 200));
        if (travail) {
            // The empty intention, one draw in five, leaves the key out altogether.
            if (const char* s = intentions[rng() % 5]; *s) o.emplace_back("intention", s);
        } else {
            o.emplace_back("pause_id", pauses[rng() % 5]);
            o.emplace_back("etat", "yeux");
            o.emplace_back("pause_faite", true);
            o.emplace_back("ressenti", ressentis[rng() % 3]);
        }
        out.push_back(korvel::EntreeJournal::depuis_json(korvel::Json(std::move(o))));
        // Leaves 30 s between entries; `fin` therefore includes that gap after the last one.
        t += duree + 30;
    }
    if (fin) *fin = t;
    return out;
}

}  // namespace korvel::bench
