#include "core/bureau.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/arrondi.h"
#include "core/jour_local.h"
#include "core/texte.h"

namespace korvel {

namespace {

// Digits only, at most `chiffres` of them.
std::optional<std::int64_t> entier_decimal(std::string_view s, std::size_t chiffres = 12) {
    if (s.empty() || s.size() > chiffres) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The pieces between the separators, without the white space around them;
// empty pieces are dropped.
std::vector<std::string_view> morceaux(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t debut = 0;
    while (debut <= s.size()) {
        std::size_t fin = s.find(':', debut);
        if (fin == std::string_view::npos) fin = s.size();
        if (const auto m = sans_blancs(s.substr(debut, fin - debut)); !m.empty()) out.push_back(m);
        debut = fin + 1;
    }
    return out;
}

// Minutes, then seconds, each an integer; at most `max` pieces.
std::optional<std::vector<std::int64_t>> nombres(std::string_view s, std::size_t max) {
    std::string t(s);
    for (char& c : t)
        if (c == ',' || c == '.' || c == 'm' || c == 'M') c = ':';
    const auto m = morceaux(t);
    if (m.size() > max) return std::nullopt;
    std::vector<std::int64_t> out;
    for (auto p : m) {
        const auto v = entier_decimal(p);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

bool est_travail(std::string_view phase) { return phase == "work"; }

}  // namespace

std::optional<int> parse_heure(std::string_view texte) {
    std::string s;
    for (char c : sans_blancs(texte)) {
        if (c == ' ') continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        s += c == 'h' ? ':' : c;
    }
    if (s.empty()) return std::nullopt;
    const std::size_t deux_points = s.find(':');
    if (deux_points != std::string::npos && s.find(':', deux_points + 1) != std::string::npos) return std::nullopt;
    const std::string_view tout(s);
    const auto heures = entier_decimal(tout.substr(0, deux_points), 9);
    std::optional<std::int64_t> minutes = 0;
    if (deux_points != std::string::npos && deux_points + 1 < s.size())
        minutes = entier_decimal(tout.substr(deux_points + 1), 9);
    if (!heures || !minutes || *heures > 23 || *minutes > 59) return std::nullopt;
    return static_cast<int>(*heures * 60 + *minutes);
}

std::optional<std::int64_t> parse_duree(std::string_view texte) {
    const std::string_view s = sans_blancs(texte);
    if (s.empty()) return std::nullopt;
    const std::size_t h = s.find_first_of("hH");
    if (h != std::string_view::npos) {
        // Hours before the "h", then minutes and seconds.
        if (s.find_first_of("hH", h + 1) != std::string_view::npos) return std::nullopt;
        const auto heures = entier_decimal(sans_blancs(s.substr(0, h)));
        const auto reste = nombres(s.substr(h + 1), 2);
        if (!heures || !reste) return std::nullopt;
        std::int64_t total = *heures * 3600;
        if (!reste->empty()) total += (*reste)[0] * 60;
        if (reste->size() > 1) total += (*reste)[1];
        return total;
    }
    const auto n = nombres(s, 3);
    if (!n || n->empty()) return std::nullopt;
    switch (n->size()) {
        case 1:
            return (*n)[0] * 60;
        case 2:
            return (*n)[0] * 60 + (*n)[1];
        default:
            return (*n)[0] * 3600 + (*n)[1] * 60 + (*n)[2];
    }
}

std::optional<PlanJour> plan_bureau(const Config& cfg, double instant) {
    const auto debut = parse_heure(cfg.texte(cles::bureau_debut));
    const auto fin = parse_heure(cfg.texte(cles::bureau_fin));
    const std::int64_t sessions = cfg.entier(cles::bureau_sessions);
    const std::int64_t pause = cfg.entier(cles::bureau_pause_duree);
    const std::int64_t dej_duree = cfg.entier(cles::bureau_dej_duree);
    const auto dej = parse_heure(cfg.texte(cles::bureau_dej_debut));
    if (!debut || !fin || *fin <= *debut) return std::nullopt;
    if (sessions < 1 || sessions > 24 || pause < 60) return std::nullopt;

    const HeuresDuJour heures(jour_local(instant));
    const double jour_debut = heures.instant(*debut);
    const double etendue = heures.instant(*fin) - jour_debut;
    if (etendue <= 0) return std::nullopt;

    const bool avec_dej = dej_duree >= 60 && dej && sessions >= 2 && *dej > *debut && *dej < *fin;
    const std::int64_t courtes = std::max<std::int64_t>(0, sessions - 1 - (avec_dej ? 1 : 0));
    // In reals: a hand-edited length of any size cannot overflow.
    const double travail = etendue - static_cast<double>(courtes) * static_cast<double>(pause) -
                           (avec_dej ? static_cast<double>(dej_duree) : 0.0);
    if (travail < static_cast<double>(sessions * 60)) return std::nullopt;

    const double brut = travail / static_cast<double>(sessions);
    const double pas = brut >= 600 ? 300 : 60;
    const double bloc = static_cast<double>(arrondi_pair(brut / pas)) * pas;
    if (bloc < 60) return std::nullopt;

    std::int64_t frontiere_dej = 0;
    if (avec_dej) {
        const double cible = heures.instant(*dej);
        double meilleur = std::numeric_limits<double>::infinity();
        for (std::int64_t k = 1; k < sessions; ++k) {
            const double estime =
                jour_debut + static_cast<double>(k) * bloc + static_cast<double>(k - 1) * static_cast<double>(pause);
            // Strictly closer only: on a tie the earlier boundary stays.
            if (const double ecart = std::fabs(estime - cible); ecart < meilleur) {
                meilleur = ecart;
                frontiere_dej = k;
            }
        }
    }

    PlanJour plan;
    plan.reserve(static_cast<std::size_t>(2 * sessions - 1));
    double t = jour_debut;
    for (std::int64_t i = 1; i <= sessions; ++i) {
        plan.push_back({"work", t, t + bloc});
        t += bloc;
        if (i == sessions) break;
        const bool dejeuner = avec_dej && i == frontiere_dej;
        const double duree = static_cast<double>(dejeuner ? dej_duree : pause);
        plan.push_back({dejeuner ? "dej" : "short", t, t + duree});
        t += duree;
    }
    return plan;
}

std::optional<PositionPlan> position_dans_plan(const PlanJour& plan, double instant, std::string_view debut_texte) {
    if (plan.empty()) return std::nullopt;
    const auto travail = static_cast<int>(
        std::count_if(plan.begin(), plan.end(), [](const BlocPlan& b) { return est_travail(b.phase); }));
    PositionPlan p;
    p.sessions_total = travail;
    if (instant < plan.front().debut) {
        p.bloc = -1;
        p.phase = "attente";
        p.remaining = plan.front().debut - instant;
        // An empty ring while waiting.
        p.total = std::max(1.0, p.remaining);
        p.info = {LigneBureau::Genre::Debut, 0, travail, std::string(debut_texte)};
        return p;
    }
    int vus = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const BlocPlan& b = plan[i];
        if (est_travail(b.phase)) ++vus;
        if (instant < b.debut || instant >= b.fin) continue;
        p.bloc = static_cast<int>(i);
        p.phase = std::string(b.phase);
        p.session = std::max(1, vus);
        p.total = b.fin - b.debut;
        p.remaining = b.fin - instant;
        p.info = {est_travail(b.phase) ? LigneBureau::Genre::Bloc : LigneBureau::Genre::Reprise, vus, travail,
                  heure_minute_locale(b.fin)};
        return p;
    }
    return std::nullopt;
}

bool SuiviBureau::bureau_actif() const { return cfg_.booleen(cles::bureau); }

std::optional<PositionPlan> SuiviBureau::position(double instant) {
    const auto plan = plan_bureau(cfg_, instant);
    if (!plan) return std::nullopt;
    return position_dans_plan(*plan, instant, cfg_.texte(cles::bureau_debut));
}

EffetChamp on_bureau_changed(Config& cfg, IdCle cle, std::string_view texte, bool running, double instant) {
    const std::string_view v = sans_blancs(texte);
    std::optional<Json> valeur;
    switch (cle) {
    case IdCle::bureau_sessions:
        if (const auto n = entier_decimal(v, 9); n && plage(cles::bureau_sessions).contient(*n))
            valeur = Json(static_cast<long long>(*n));
        break;
    case IdCle::bureau_pause_duree:
        if (const auto d = parse_duree(v); d && plage(cles::bureau_pause_duree).contient(*d))
            valeur = Json(static_cast<long long>(*d));
        break;
    case IdCle::bureau_dej_duree:
        // No lunch, or one of five minutes at least.
        if (const auto d = parse_duree(v); d && (*d == 0 || (*d >= 300 && plage(cles::bureau_dej_duree).contient(*d))))
            valeur = Json(static_cast<long long>(*d));
        break;
    case IdCle::bureau_debut:
    case IdCle::bureau_fin:
    case IdCle::bureau_dej_debut:
        if (parse_heure(v)) valeur = Json(v);
        break;
    default: break;
    }
    if (!valeur) return EffetChamp::Ignore;
    cfg.set(cle, std::move(*valeur));
    if (!running && cfg.booleen(cles::bureau) && plan_bureau(cfg, instant)) return EffetChamp::Remise;
    return EffetChamp::Garde;
}

std::string texte_champ_bureau(const Config& cfg, IdCle cle) {
    switch (cle) {
    case IdCle::bureau_sessions: return std::to_string(cfg.entier(cles::bureau_sessions));
    case IdCle::bureau_pause_duree: return format_duree(cfg.nombre(cles::bureau_pause_duree));
    case IdCle::bureau_dej_duree: return format_duree(cfg.nombre(cles::bureau_dej_duree));
    case IdCle::bureau_debut: return cfg.texte(cles::bureau_debut);
    case IdCle::bureau_fin: return cfg.texte(cles::bureau_fin);
    case IdCle::bureau_dej_debut: return cfg.texte(cles::bureau_dej_debut);
    default: return {};
    }
}

}  // namespace korvel
