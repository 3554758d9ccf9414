#include <benchmark/benchmark.h>

#include <functional>

#include "core/bureau.h"
#include "core/moteur.h"
#include "platform/temps_local.h"

namespace {

// Both run every second while a stopped office day follows the clock.
// Instants of 2026-06-09 in Paris, and of the day the clocks go forward,
// where each time is looked up on its own.
constexpr double JOUR_ORDINAIRE = 1'781'000'000.0;
constexpr double JOUR_DU_CHANGEMENT = 1'774'771'200.0;  // 2026-03-29 08:00 UTC

class EnParis {
public:
    EnParis() { korvel::changer_fuseau("CET-1CEST,M3.5.0,M10.5.0/3"); }
    ~EnParis() { korvel::changer_fuseau(nullptr); }
};

void BM_plan_bureau(benchmark::State& state) {
    const EnParis paris;
    korvel::Config cfg;
    double t = state.range(0) ? JOUR_DU_CHANGEMENT : JOUR_ORDINAIRE;
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvel::plan_bureau(cfg, t));
        t += 1;
    }
}
BENCHMARK(BM_plan_bureau)->Arg(0)->Arg(1);

// Time that does not move and timers that never run: bureau_sync needs neither.
class Immobile : public korvel::Horloge, public korvel::Planificateur {
public:
    double maintenant() const override { return JOUR_ORDINAIRE; }
    double monotone() const override { return 0; }
    Id apres(int, std::function<void()>) override { return 0; }
    void annuler(Id) override {}
};

// The engine aligned on the plan: the plan, the block of the instant, its line.
void BM_bureau_sync(benchmark::State& state) {
    const EnParis paris;
    korvel::Config cfg;
    cfg.set(korvel::cles::bureau, true);
    korvel::SuiviBureau suivi(cfg);
    Immobile temps;
    korvel::Moteur moteur(cfg, temps, temps, {.bureau = &suivi});
    double t = state.range(0) ? JOUR_DU_CHANGEMENT : JOUR_ORDINAIRE;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moteur.bureau_sync(t));
        t += 1;
    }
}
BENCHMARK(BM_bureau_sync)->Arg(0)->Arg(1);

}  // namespace
