/*
 * Times saving and loading the settings file separately, each in a folder under the system's
 * temporary directory that is removed once the timed loop ends.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "storage/fichier_config.h"

namespace {

std::filesystem::path dossier_bench() {
    auto p = std::filesystem::temp_directory_path() / "korvel-bench-config";
    std::filesystem::create_directories(p);
    return p;
}

// Settings are saved after every change made in the window: a save must stay cheap.
void BM_save_config(benchmark::State& state) {
    const auto home = dossier_bench();
    korvel::Config cfg;
    for (auto _ : state) benchmark::DoNotOptimize(korvel::save_config(cfg, home));
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_save_config)->Unit(benchmark::kMicrosecond);

void BM_load_config(benchmark::State& state) {
    const auto home = dossier_bench();
    // A default configuration is written first, outside the timed loop, so that each load has a
    // file to read.
    korvel::save_config(korvel::Config(), home);
    for (auto _ : state) benchmark::DoNotOptimize(korvel::load_config(home));
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_load_config)->Unit(benchmark::kMicrosecond);

}  // namespace
