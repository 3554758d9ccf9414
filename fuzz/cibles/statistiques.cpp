// The statistics of any journal the reader takes, hand-edited ones
// included: whatever the numbers, every figure lies between nothing and what
// a day per entry allows, no sum overflows (the sanitizers stop the run),
// and no text shows a negative amount. The day is fixed within the seeds'
// dates, so that the fuzzer works on entries that count.

#include <string>

#include "cibles/outils_fuzz.h"
#include "i18n/strings.h"
#include "stats/statistiques.h"
#include "storage/journal.h"

using namespace korvel;

namespace {

constexpr double MAINTENANT = 1781006400.0;  // 2026-06-09 12:00 UTC, a Tuesday
constexpr std::int64_t JOUR = 86400;

bool sans_negatif(std::string_view texte) { return texte.find('-') == std::string_view::npos; }

// The average of the line, before any break's name (which may hold anything).
std::string_view moyenne(std::string_view ligne) {
    const std::size_t fin = ligne.find(" par jour en moyenne");
    return fin == std::string_view::npos ? std::string_view() : ligne.substr(0, fin);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lu = lire_journal(fuzz::texte(data, size));
    if (!lu) return 0;
    std::int64_t travaux = 0, pauses = 0;
    for (const EntreeJournal& e : *lu) {
        VERIFIER(e.duree_prevue >= 0 && e.duree_prevue <= JOUR);
        VERIFIER(e.duree_reelle >= 0 && e.duree_reelle <= JOUR);
        VERIFIER(e.absent_s >= 0 && e.absent_s <= JOUR);
        if (e.type == "work") ++travaux;
        else ++pauses;
    }
    for (const Periode& p : PERIODES) {
        const StatsPeriode s = stats_periode(*lu, p.cle, MAINTENANT);
        VERIFIER(s.sessions >= 0 && s.sessions <= travaux);
        VERIFIER(s.travail_s >= 0 && s.travail_s <= travaux * JOUR);
        VERIFIER(s.absent_s >= 0 && s.absent_s <= travaux * JOUR);
        VERIFIER(s.pauses_prises >= 0 && s.pauses_prises <= pauses);
        VERIFIER(s.pauses_sautees >= 0 && s.pauses_sautees <= pauses);
        VERIFIER(s.jours_actifs >= 0 && s.jours_actifs <= 31 && s.jours_actifs <= s.sessions);
        const VueStats vue = calculer_vue_stats(*lu, {}, p.cle, MAINTENANT);
        VERIFIER(vue.stats == s);
        VERIFIER(sans_negatif(vue.travail) && sans_negatif(moyenne(vue.ligne)));
        for (const JourTravail& j : vue.semaine) VERIFIER(j.minutes >= 0 && j.minutes <= travaux * (JOUR / 60));
        for (const char* langue : {"fr", "en"}) {
            set_langue(langue);
            VERIFIER(sans_negatif(phrase_bilan(s)));
        }
    }
    for (const PauseUtile& p : pauses_utiles(*lu, {})) VERIFIER(p.score > 0);
    return 0;
}
