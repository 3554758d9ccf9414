#include <benchmark/benchmark.h>

#include <string>

#include "breaks/catalogue.h"
#include "journal_realiste.h"
#include "stats/statistiques.h"

namespace {

// One refresh of the statistics card, after a journal entry: the period's
// figures, the break that does the most good and the seven days of the chart.
void BM_refresh_stats(benchmark::State& state, const char* periode) {
    double maintenant = 0;
    const auto historique = korvel::bench::journal_realiste(static_cast<int>(state.range(0)), &maintenant);
    const auto contenus = korvel::load_contenus(KORVEL_CONTENUS_SOURCE, "fr");
    for (auto _ : state)
        benchmark::DoNotOptimize(korvel::calculer_vue_stats(historique, contenus.pauses, periode, maintenant));
}
BENCHMARK_CAPTURE(BM_refresh_stats, jour, "jour")->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_refresh_stats, semaine, "semaine")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_refresh_stats, mois, "mois")->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
