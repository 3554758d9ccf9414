#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "storage/journal.h"

namespace {

namespace fs = std::filesystem;

// A journal of `n` entries as years of use write it: work sessions with an
// intention now and then, breaks with a proposed exercise and an answer.
std::vector<korvel::EntreeJournal> journal_realiste(int n) {
    std::mt19937 rng(42);
    const char* intentions[] = {"Relire le rapport trimestriel et corriger les tableaux",
                                "Préparer la réunion d'équipe de jeudi", "Répondre aux courriels en attente",
                                "Écrire la section méthodologie", ""};
    const char* pauses[] = {"yeux-20-20-20", "nuque-rentrer-menton", "dos-extension-debout", "energie-marcher",
                            "tete-vider-sur-papier"};
    const char* ressentis[] = {"mieux", "pareil", "moins_bien"};
    std::vector<korvel::EntreeJournal> out;
    out.reserve(n);
    double t = 1'600'000'000.0;
    for (int i = 0; i < n; ++i) {
        const bool travail = i % 2 == 0;
        korvel::Json::Object o;
        o.emplace_back("date", korvel::date_locale(t));
        o.emplace_back("debut", korvel::heure_locale(t));
        const int duree = travail ? 1500 - static_cast<int>(rng() % 60) : 300 - static_cast<int>(rng() % 30);
        o.emplace_back("fin", korvel::heure_locale(t + duree));
        o.emplace_back("type", travail ? "work" : (i % 8 == 7 ? "long" : "short"));
        o.emplace_back("duree_prevue", travail ? 1500 : 300);
        o.emplace_back("duree_reelle", duree);
        o.emplace_back("terminee", rng() % 5 != 0);
        o.emplace_back("sautee", !travail && rng() % 7 == 0);
        o.emplace_back("mode", "classique");
        if (rng() % 4 == 0) o.emplace_back("absent_s", static_cast<int>(rng() % 200));
        if (travail) {
            if (const char* s = intentions[rng() % 5]; *s) o.emplace_back("intention", s);
        } else {
            o.emplace_back("pause_id", pauses[rng() % 5]);
            o.emplace_back("etat", "yeux");
            o.emplace_back("pause_faite", true);
            o.emplace_back("ressenti", ressentis[rng() % 3]);
        }
        out.push_back(korvel::EntreeJournal::depuis_json(korvel::Json(std::move(o))));
        t += duree + 30;
    }
    return out;
}

fs::path dossier(const char* nom, int n) {
    auto p = fs::temp_directory_path() / ("korvel-bench-" + std::string(nom) + "-" + std::to_string(n));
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
    double t = 1'700'000'000.0;
    for (auto _ : state) {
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
        benchmark::DoNotOptimize(sessions + travail + pauses + passees);
    }
}
BENCHMARK(BM_day_figures)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
