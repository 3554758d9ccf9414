/*
 * Times reading a journal from disk, closing a phase, and gathering one day's figures, on
 * generated journals of 1000 to 100'000 entries. The first two work on a folder filled beforehand
 * and removed afterwards; the last runs on the list in memory alone.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "journal_realiste.h"
#include "storage/journal.h"

namespace {

namespace fs = std::filesystem;
using korvel::bench::journal_realiste;

fs::path dossier(const char* nom, int n) {
    auto p = fs::temp_directory_path() / ("korvel-bench-" + std::string(nom) + "-" + std::to_string(n));
    // Clears what an interrupted run may have left, so that the folder starts with just the
    // generated journal.
    fs::remove_all(p);
    fs::create_directories(p);
    korvel::save_historique(journal_realiste(n), p);
    return p;
}

void BM_load_historique(benchmark::State& state) {
    const auto home = dossier("load", static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(korvel::load_historique(home));
    state.counters["MB"] = static_cast<double>(fs::file_size(home / korvel::HISTO_PATH)) / 1e6;
    fs::remove_all(home);
}
BENCHMARK(BM_load_historique)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One phase closed: the entry is appended and the whole list rewritten.
void BM_append_and_save(benchmark::State& state) {
    const auto home = dossier("save", static_cast<int>(state.range(0)));
    korvel::Journal journal(home);
    // Later than the generated entries: 100'000 of them span at most 93 million seconds from
    // 1'600'000'000.
    double t = 1'700'000'000.0;
    for (auto _ : state) {
        // The phase is opened at t and closed 1500 s later, its planned length. The journal grows
        // by one entry per iteration.
        journal.note_phase("work", {t, t}, 1500);
        t += 1500;
        benchmark::DoNotOptimize(
            journal.log_phase({t, t}, true, false, {.intention = "Écrire la section méthodologie"}));
    }
    fs::remove_all(home);
}
BENCHMARK(BM_append_and_save)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One pass over the list gathering a day's figures.
void BM_day_figures(benchmark::State& state) {
    const auto entrees = journal_realiste(static_cast<int>(state.range(0)));
    const std::string jour = entrees[entrees.size() / 2].date;
    for (auto _ : state) {
        long sessions = 0, travail = 0, pauses = 0, passees = 0;
        for (const auto& e : entrees) {
            if (e.date != jour) continue;
            if (e.type == "work") {
                sessions += e.terminee;
                travail += e.duree_reelle - e.absent_s;
            } else {
                (e.sautee ? passees : pauses) += 1;
            }
        }
        // Summing the four counters keeps the compiler from dropping any of them.
        benchmark::DoNotOptimize(sessions + travail + pauses + passees);
    }
}
BENCHMARK(BM_day_figures)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
