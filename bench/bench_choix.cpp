/*
 * Times one break choice against a journal of 100'000 entries, in three cases. A seeded generator
 * builds the journal in memory from the loaded catalogue, and the configuration and the requested
 * state are then set up for the case. The timed loop holds only the building of the context and
 * the choice itself, so loading and preparation stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "breaks/calendrier.h"
#include "breaks/catalogue.h"
#include "breaks/choix.h"

namespace {

using namespace korvel;

constexpr double MAINTENANT = 1'780'000'000.0;

// Years of daily use up to yesterday: about twenty entries a day, one in two
// a break carrying a guided break, most of them rated.
std::vector<EntreeJournal> journal(const std::vector<Pause>& pauses, std::size_t n) {
    // The fixed seed gives the same draws on each run, so timings can be compared. Each break
    // draws three times, in the order break, state, answer; changing that order changes the rest
    // of the journal.
    std::mt19937 gen(42);
    std::vector<EntreeJournal> entrees;
    entrees.reserve(n);
    // With n = 100'000 the first day lies 5001 days before MAINTENANT. As i / 20 never exceeds n /
    // 20, each entry is at least a full 86400 s before MAINTENANT.
    const double premier_jour = MAINTENANT - static_cast<double>(n / 20 + 1) * 86400.0;
    const char* ressentis[] = {"mieux", "pareil", "moins_bien", ""};
    const char* etats[] = {"yeux", "nuque", "dos", "poignets", "tete", "energie", "moral", ""};
    for (std::size_t i = 0; i < n; ++i) {
        EntreeJournal e;
        e.date = texte_date(jour_local(premier_jour + static_cast<double>(i / 20) * 86400.0));
        e.debut = "10:25:00";
        e.fin = "10:30:00";
        e.mode = "classique";
        e.terminee = true;
        if (i % 2 == 0) {
            e.type = "work";
            e.duree_prevue = e.duree_reelle = 1500;
            e.brut = R"({"date": ")" + e.date +
                     R"(", "debut": "10:00:00", "fin": "10:25:00", "type": "work", "duree_prevue": 1500, )"
                     R"("duree_reelle": 1500, "terminee": true, "sautee": false, "mode": "classique", )"
                     R"("intention": "Relire le chapitre trois"})";
        } else {
            e.type = "short";
            e.duree_prevue = e.duree_reelle = 300;
            // Needs a catalogue that is not empty, for the modulo, and an id on each break, since
            // the optional is dereferenced directly.
            e.pause_id = *pauses[gen() % pauses.size()].id;
            e.etat = etats[gen() % 8];
            e.ressenti = ressentis[gen() % 4];
            e.pause_faite = !e.ressenti.empty();
            e.brut = R"({"date": ")" + e.date +
                     R"(", "debut": "10:25:00", "fin": "10:30:00", "type": "short", "duree_prevue": 300, )"
                     R"("duree_reelle": 300, "terminee": true, "sautee": false, "mode": "classique", "pause_id": ")" +
                     e.pause_id + R"(", "etat": ")" + e.etat + R"(", "pause_faite": true, "ressenti": ")" + e.ressenti +
                     R"("})";
        }
        entrees.push_back(std::move(e));
    }
    return entrees;
}

// Passed through Args as an integer and cast back from state.range(1).
enum Cas { TIRAGE, ZONE, PROGRAMME };

// One choice walks the whole journal: it must stay well under a frame of the
// break panel's opening, whatever the journal's age.
void BM_choisir_pause(benchmark::State& state) {
    const auto contenus = load_contenus(KORVEL_CONTENUS_SOURCE, "fr");
    const auto historique = journal(contenus.pauses, static_cast<std::size_t>(state.range(0)));
    const auto cas = static_cast<Cas>(state.range(1));
    Config cfg;
    if (cas == PROGRAMME) {
        // Its break of the day is not in the journal yet: the whole journal is searched.
        cfg.set(korvel::cles::programme_id, contenus.programmes.front().id);
        cfg.set(korvel::cles::programme_debut, texte_date(jour_local(MAINTENANT)));
    }
    // Kept outside the loop: successive iterations draw on from the same sequence, which repeats
    // from run to run.
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    const Aleatoire alea = [&] { return uniforme(gen); };
    const auto etat = cas == ZONE ? std::optional<std::string>("nuque") : std::nullopt;
    for (auto _ : state) {
        const ContexteChoix ctx{contenus.pauses,         contenus.programmes, historique, cfg, etat,
                                &contenus.pauses.back(), MAINTENANT,          alea};
        benchmark::DoNotOptimize(choisir_pause(ctx));
    }
}
BENCHMARK(BM_choisir_pause)
    ->ArgNames({"entrees", "cas"})
    ->Args({100'000, TIRAGE})
    ->Args({100'000, ZONE})
    ->Args({100'000, PROGRAMME})
    ->Unit(benchmark::kMillisecond);

}  // namespace
