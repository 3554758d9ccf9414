// The settings view opened and closed, and its sections switched: elements
// are shown and hidden, never built, so both stay well within a frame.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "app/korvel.h"
#include "support/dossier_temporaire.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/vue_reglages.h"

namespace {

using namespace korvel;

struct Programme {
    test::DossierTemporaire home;
    test::FauxTemps temps;
    Korvel k{home.chemin(), temps, temps, nullptr, std::make_unique<test::FauxServices>()};
    Programme() {
        k.fenetre().show();
        temps.avancer(0.3);
    }
};

// Open then close: the home view and the settings view change places, the window fits its
// height; with `peint`, the whole window is painted after each change as well.
void BM_OuvrirFermerReglages(benchmark::State& state) {
    Programme p;
    FenetrePrincipale& f = p.k.fenetre();
    const bool peindre = state.range(0) != 0;
    for (auto _ : state) {
        f.montrer_reglages();
        if (peindre) benchmark::DoNotOptimize(f.grab());
        f.cacher_reglages();
        if (peindre) benchmark::DoNotOptimize(f.grab());
    }
}
BENCHMARK(BM_OuvrirFermerReglages)->Arg(0)->Arg(1)->ArgName("peint")->Unit(benchmark::kMicrosecond);

// One section after another, the six in turn.
void BM_ChangerSection(benchmark::State& state) {
    Programme p;
    FenetrePrincipale& f = p.k.fenetre();
    f.montrer_reglages();
    const auto& groupes = VueReglages::GROUPES();
    const bool peindre = state.range(0) != 0;
    std::size_t i = 0;
    for (auto _ : state) {
        f.vue_reglages().montrer_groupe(groupes[i++ % groupes.size()].first);
        if (peindre) benchmark::DoNotOptimize(f.grab());
    }
}
BENCHMARK(BM_ChangerSection)->Arg(0)->Arg(1)->ArgName("peint")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
