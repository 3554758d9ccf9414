#include "stats/statistiques.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unordered_map>

#include "breaks/choix.h"
#include "core/jour_local.h"
#include "core/phases.h"
#include "i18n/strings.h"

namespace korvel {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

sys_days jour_calendaire(double instant) {
    const Date d = jour_local(instant);
    return sys_days{std::chrono::year{d.annee} / d.mois / d.jour};
}

std::string texte_date(sys_days jour) {
    const year_month_day d{jour};
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return tampon;
}

// Monday 0 to Sunday 6.
unsigned rang_semaine(sys_days jour) { return std::chrono::weekday{jour}.iso_encoding() - 1; }

// The dates of a period, sorted: a test of range turns most entries away
// before the exact look-up, which a hand-edited date could otherwise fool.
class Dates {
public:
    explicit Dates(std::vector<std::string> dates) : dates_(std::move(dates)) {
        std::sort(dates_.begin(), dates_.end());
    }

    // Index of `date` in the sorted list, or -1.
    int rang(std::string_view date) const {
        if (dates_.empty() || date < dates_.front() || date > dates_.back()) return -1;
        const auto it = std::lower_bound(dates_.begin(), dates_.end(), date);
        return it != dates_.end() && *it == date ? static_cast<int>(it - dates_.begin()) : -1;
    }
    std::size_t taille() const { return dates_.size(); }

private:
    std::vector<std::string> dates_;
};

std::int64_t travail_reel(const EntreeJournal& e) { return std::max<std::int64_t>(0, e.duree_reelle - e.absent_s); }

std::string s_si(bool pluriel) { return pluriel ? "s" : ""; }

}  // namespace

bool est_periode(std::string_view cle) {
    return std::any_of(PERIODES.begin(), PERIODES.end(), [cle](const Periode& p) { return p.cle == cle; });
}

std::vector<std::string> dates_periode(std::string_view periode, double maintenant) {
    const sys_days aujourdhui = jour_calendaire(maintenant);
    unsigned recul = 0;
    if (periode == "semaine") {
        recul = rang_semaine(aujourdhui);
    } else if (periode != "jour") {
        recul = static_cast<unsigned>(year_month_day{aujourdhui}.day()) - 1;
    }
    std::vector<std::string> dates;
    dates.reserve(recul + 1);
    for (sys_days d = aujourdhui - std::chrono::days{recul}; d <= aujourdhui; d += std::chrono::days{1})
        dates.push_back(texte_date(d));
    return dates;
}

StatsPeriode stats_periode(const std::vector<EntreeJournal>& historique, std::string_view periode, double maintenant) {
    const Dates dates(dates_periode(periode, maintenant));
    StatsPeriode s;
    std::vector<bool> actif(dates.taille(), false);
    for (const EntreeJournal& e : historique) {
        const int rang = dates.rang(e.date);
        if (rang < 0) continue;
        if (e.type == "work") {
            s.travail_s += travail_reel(e);
            s.absent_s += e.absent_s;
            if (e.terminee) {
                ++s.sessions;
                actif[static_cast<std::size_t>(rang)] = true;
            }
        } else if (est_pause(e.type)) {
            if (e.terminee) ++s.pauses_prises;
            if (e.sautee) ++s.pauses_sautees;
        }
    }
    s.jours_actifs = std::count(actif.begin(), actif.end(), true);
    return s;
}

std::vector<PauseUtile> pauses_utiles(const std::vector<EntreeJournal>& historique, const std::vector<Pause>& pauses,
                                      std::size_t limite) {
    // Scores in the order in which each break was first rated.
    std::vector<PauseUtile> notees;
    std::unordered_map<std::string_view, std::size_t> rang;
    for (const EntreeJournal& e : historique) {
        if (e.pause_id.empty()) continue;
        const auto poids = poids_ressenti(e.ressenti);
        if (!poids) continue;
        const auto [it, nouvelle] = rang.try_emplace(e.pause_id, notees.size());
        if (nouvelle) notees.push_back({e.pause_id, 0});
        notees[it->second].score += *poids;
    }
    std::stable_sort(notees.begin(), notees.end(),
                     [](const PauseUtile& a, const PauseUtile& b) { return a.score > b.score; });
    if (notees.size() > limite) notees.resize(limite);
    std::erase_if(notees, [](const PauseUtile& p) { return p.score <= 0; });
    for (PauseUtile& p : notees) {
        const auto trouvee =
            std::find_if(pauses.begin(), pauses.end(), [&](const Pause& c) { return c.id && *c.id == p.nom; });
        if (trouvee != pauses.end()) p.nom = trouvee->title;
    }
    return notees;
}

std::array<JourTravail, 7> travail_sept_jours(const std::vector<EntreeJournal>& historique, double maintenant) {
    const sys_days aujourdhui = jour_calendaire(maintenant);
    std::vector<std::string> textes;
    for (int k = 6; k >= 0; --k) textes.push_back(texte_date(aujourdhui - std::chrono::days{k}));
    // Dates grow with their text, so the sorted list keeps the days' order.
    const Dates dates(textes);
    std::array<std::int64_t, 7> secondes{};
    for (const EntreeJournal& e : historique) {
        if (e.type != "work") continue;
        const int rang = dates.rang(e.date);
        if (rang >= 0) secondes[static_cast<std::size_t>(rang)] += travail_reel(e);
    }
    std::array<JourTravail, 7> jours;
    for (std::size_t i = 0; i < 7; ++i) {
        const sys_days d = aujourdhui - std::chrono::days{6 - static_cast<int>(i)};
        jours[i] = {t(JOURS_COURTS[rang_semaine(d)]), secondes[i] / 60, i == 6};
    }
    return jours;
}

std::string texte_minutes(std::int64_t minutes) {
    char tampon[32];
    if (minutes >= 60) {
        std::snprintf(tampon, sizeof tampon, "%lldh%02lld", static_cast<long long>(minutes / 60),
                      static_cast<long long>(minutes % 60));
    } else {
        std::snprintf(tampon, sizeof tampon, "%lld min", static_cast<long long>(minutes));
    }
    return tampon;
}

std::string texte_travail(std::int64_t secondes) { return texte_minutes(secondes / 60); }

std::string ligne_pause_utile(std::string_view periode, const StatsPeriode& stats,
                              const std::vector<PauseUtile>& meilleures) {
    std::string ligne;
    if (!meilleures.empty()) ligne = t("stats_meilleure_pause", {{"nom", meilleures.front().nom}});
    if ((periode == "semaine" || periode == "mois") && stats.jours_actifs > 1) {
        const std::int64_t moyenne = stats.travail_s / stats.jours_actifs / 60;
        const std::string jours =
            t("stats_jours_moyenne", {{"n", stats.jours_actifs}, {"h", moyenne / 60}, {"min", moyenne % 60}});
        ligne = ligne.empty() ? jours : jours + " – " + ligne;
    }
    // Zeros and flat bars alone would look like a fault: say that nothing ran yet.
    if (stats.sessions == 0) {
        const std::string vide = t(periode == "jour" ? "stats_vide_jour"
                                   : periode == "semaine" ? "stats_vide_semaine"
                                                          : "stats_vide_mois");
        ligne = ligne.empty() ? vide : vide + " " + ligne;
    }
    return ligne;
}

VueStats calculer_vue_stats(const std::vector<EntreeJournal>& historique, const std::vector<Pause>& pauses,
                            std::string_view periode, double maintenant) {
    VueStats vue;
    vue.stats = stats_periode(historique, periode, maintenant);
    vue.travail = texte_travail(vue.stats.travail_s);
    vue.ligne = ligne_pause_utile(periode, vue.stats, pauses_utiles(historique, pauses, 1));
    vue.semaine = travail_sept_jours(historique, maintenant);
    return vue;
}

std::string phrase_bilan(const StatsPeriode& jour) {
    if (jour.sessions == 0 && jour.pauses_prises == 0) return {};
    const std::int64_t heures = jour.travail_s / 3600;
    const std::int64_t reste = jour.travail_s % 3600;
    const std::string duree = heures > 0
                                  ? t("bilan_n_heures", {{"n", heures}, {"s", s_si(heures > 1)}, {"min", reste / 60}})
                                  : t("bilan_n_minutes", {{"n", reste / 60}, {"s", s_si(reste >= 120)}});
    std::string phrase = t("bilan_n_sessions", {{"n", jour.sessions}, {"s", s_si(jour.sessions > 1)}}) + ", " +
                         t("bilan_duree_travail", {{"duree", duree}}) + ", " +
                         t("bilan_n_pauses_prises", {{"n", jour.pauses_prises}, {"s", s_si(jour.pauses_prises > 1)}}) +
                         ".";
    if (jour.pauses_sautees > 0)
        phrase += t("bilan_n_pauses_passees", {{"n", jour.pauses_sautees}, {"s", s_si(jour.pauses_sautees > 1)}});
    return phrase;
}

}  // namespace korvel
