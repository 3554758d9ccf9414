/*
 * Chooses the break to show and the tip beside it from the catalogue, the journal, the settings
 * and the user's answer. For a break, candidates come from the zone answered or the configured
 * category, are cut down to those that fit, then drawn with weights taken from past feelings; the
 * running programme's break of the day may bypass the draw. A tip is drawn evenly from the closest
 * matching group. Nothing is kept between calls except the state inside the Aleatoire passed in,
 * and the breaks returned are pointers into the caller's vector.
 */
#include "breaks/choix.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "breaks/calendrier.h"
#include "breaks/programmes.h"
#include "i18n/strings.h"

namespace korvel {

namespace {

// An index in [0, n) from a number meant to lie in [0, 1); a source that
// strays outside gives the nearest end rather than an index out of range.
std::size_t index_uniforme(double u, std::size_t n) {
    // Written as a negation so that NaN also lands here. n must not be 0, which the callers ensure
    // by testing their lists first.
    if (!(u > 0.0)) return 0;
    const double i = std::floor(u * static_cast<double>(n));
    // With n = 6, 0.99 gives floor(5.94) = 5, while 1.0 gives 6 and is brought back to 5.
    return i >= static_cast<double>(n) ? n - 1 : static_cast<std::size_t>(i);
}

const Conseil& au_hasard(const std::vector<const Conseil*>& v, const Aleatoire& alea) {
    return *v[index_uniforme(alea(), v.size())];
}

bool contient(const std::vector<std::string>& v, std::string_view s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

Aleatoire alea_systeme() {
    std::random_device rd;
    // The two 32-bit draws fill the high and low halves of the seed. The generator lives inside
    // the closure, so a copied Aleatoire repeats the same numbers as the one it was copied from.
    return [gen = std::mt19937_64((std::uint64_t{rd()} << 32) | rd()),
            uniforme = std::uniform_real_distribution<double>(0.0, 1.0)]() mutable { return uniforme(gen); };
}

std::optional<std::string_view> signal_de_zone(std::string_view zone) {
    for (const auto& zs : ZONE_VERS_SIGNAL)
        if (zs.zone == zone) return zs.signal;
    return std::nullopt;
}

std::optional<std::int64_t> poids_ressenti(std::string_view ressenti) {
    if (ressenti == "mieux") return 2;
    if (ressenti == "pareil") return 0;
    if (ressenti == "moins_bien") return -2;
    return std::nullopt;
}

Scores score_pauses(const std::vector<EntreeJournal>& historique) {
    Scores scores;
    for (const auto& e : historique) {
        if (e.pause_id.empty()) continue;
        // An unknown answer adds no key, whereas "pareil" creates one at 0. Two "mieux" and one
        // "moins_bien" add up to 2.
        if (const auto p = poids_ressenti(e.ressenti)) scores[e.pause_id] += *p;
    }
    return scores;
}

// The pointers refer to elements of `pauses` and become invalid if that vector is reallocated.
std::vector<const Pause*> pauses_pour_zone(const std::vector<Pause>& pauses, std::string_view zone) {
    std::vector<const Pause*> out;
    if (!zone.empty()) {
        for (const auto& p : pauses)
            if (contient(p.zones, zone)) out.push_back(&p);
    }
    if (out.empty()) {
        for (const auto& p : pauses) out.push_back(&p);
    }
    return out;
}

const Pause* tirage_pondere(std::vector<const Pause*> candidats, const Pause* courante, const Scores& scores,
                            const Aleatoire& alea) {
    if (candidats.empty()) return nullptr;
    // The comparison is by id, so every candidate sharing the current id is dropped. Two missing
    // ids also compare equal: with a current break that has no id, all candidates without one are
    // left out.
    if (candidats.size() > 1 && courante) {
        std::vector<const Pause*> autres;
        for (const Pause* p : candidats)
            if (p->id != courante->id) autres.push_back(p);
        if (!autres.empty()) candidats = std::move(autres);
    }
    std::vector<std::int64_t> cumul;
    cumul.reserve(candidats.size());
    std::int64_t total = 0;
    for (const Pause* p : candidats) {
        std::int64_t score = 0;
        if (p->id) {
            if (const auto it = scores.find(*p->id); it != scores.end()) score = it->second;
        }
        // The floor of 1 keeps a disliked break drawable. Scores 0, +2 and -4 give weights 3, 5
        // and 1, hence cumulative totals 3, 8 and 9; a draw of 0.5 gives r = 4.5, and the first
        // total above it selects the second break.
        total += std::max<std::int64_t>(1, POIDS_BASE + score);
        cumul.push_back(total);
    }
    const double r = alea() * static_cast<double>(total);
    for (std::size_t i = 0; i < candidats.size(); ++i)
        if (r < static_cast<double>(cumul[i])) return candidats[i];
    // Reached only if the source returns 1 or more, or NaN.
    return candidats.back();
}

bool pause_vue_aujourdhui(const std::vector<EntreeJournal>& historique, std::string_view id, double maintenant) {
    const std::string aujourdhui = texte_date(jour_local(maintenant));
    // Today's entries are the last ones: search from the end.
    return std::any_of(historique.rbegin(), historique.rend(),
                       [&](const EntreeJournal& e) { return e.pause_id == id && e.date == aujourdhui; });
}

std::vector<const Pause*> pauses_qui_tiennent(std::vector<const Pause*> candidats, double duree) {
    if (duree <= 0) return candidats;
    // The comparison is strict, so an exercise exactly as long as the break fits.
    const auto trop_longue = [duree](const Pause* p) { return p->duration > duree; };
    if (std::all_of(candidats.begin(), candidats.end(), trop_longue)) return candidats;
    std::erase_if(candidats, trop_longue);
    return candidats;
}

// The order sets the priority: a named zone wins over the programme, which wins over the category.
// The answer "" skips the zone step and is treated like no answer.
const Pause* choisir_pause(const ContexteChoix& ctx) {
    if (ctx.pauses.empty()) return nullptr;
    const auto tirer = [&](std::vector<const Pause*> candidats) {
        // Filtering by length comes before the draw, so the weights are shared only among breaks
        // that fit, or among all of them when none does.
        return tirage_pondere(pauses_qui_tiennent(std::move(candidats), ctx.duree_pause), ctx.pause_courante,
                              score_pauses(ctx.historique), ctx.alea);
    };

    if (ctx.etat_choisi && !ctx.etat_choisi->empty()) return tirer(pauses_pour_zone(ctx.pauses, *ctx.etat_choisi));

    const std::string categorie = ctx.cfg.texte(cles::pause_categorie);
    if (categorie == "auto") {
        const Pause* du_jour = pause_du_jour(ctx.programmes, ctx.pauses, ctx.cfg, ctx.maintenant);
        // The day's break is not forced over itself: "Une autre" must lead
        // to another break, not to the same one again; nor into a break too
        // short for it, where it waits for a longer one.
        const bool a_l_ecran = du_jour && ctx.pause_courante && ctx.pause_courante->id == du_jour->id;
        const bool tient = du_jour && (ctx.duree_pause <= 0 || du_jour->duration <= ctx.duree_pause);
        // Dereferencing the id relies on pause_du_jour, which returns only a break whose id equals
        // a `pause_principale` that is set.
        if (du_jour && !a_l_ecran && tient && !pause_vue_aujourdhui(ctx.historique, *du_jour->id, ctx.maintenant))
            return du_jour;
    }

    std::vector<const Pause*> candidats;
    if (categorie != "auto") {
        for (const auto& p : ctx.pauses)
            if (p.category == categorie) candidats.push_back(&p);
    }
    // Reached with an empty list for "auto" and also for a category that no break carries, so the
    // draw still has candidates.
    if (candidats.empty()) {
        for (const auto& p : ctx.pauses) candidats.push_back(&p);
    }
    return tirer(std::move(candidats));
}

std::optional<Conseil> choisir_conseil(const std::vector<Conseil>& conseils, const Pause& pause, const Config& cfg,
                                       const std::optional<std::string>& etat_choisi, const Aleatoire& alea) {
    // The first number is consumed only when the setting is on, and a second one picks the
    // reminder; a replayed sequence must follow that order. This comes before the empty check, so
    // a reminder can appear even without tips.
    if (cfg.booleen(cles::hydratation) && alea() < CHANCE_RAPPEL_EAU) {
        const auto& rappel = RAPPELS_EAU[index_uniforme(alea(), RAPPELS_EAU.size())];
        return Conseil{"eau", t(rappel.title), t(rappel.texte), ""};
    }
    if (conseils.empty()) return std::nullopt;

    if (etat_choisi && !etat_choisi->empty()) {
        const auto signal = signal_de_zone(*etat_choisi);
        std::vector<const Conseil*> echos;
        for (const auto& c : conseils) {
            // A zone without a signal is echoed only by tips without one.
            if (signal ? c.signal == *signal : !c.signal) echos.push_back(&c);
        }
        // When no tip echoes the zone, the choice goes on to the tips near the break.
        if (!echos.empty()) return au_hasard(echos, alea);
    }

    // Tips near the break: its contexts, its zones and its category. A
    // break without a category stands for tips without a signal.
    std::vector<const Conseil*> proches;
    for (const auto& c : conseils) {
        const bool proche = c.signal ? contient(pause.contexts, *c.signal) || contient(pause.zones, *c.signal) ||
                                           pause.category == *c.signal
                                     : !pause.category;
        if (proche) proches.push_back(&c);
    }
    if (proches.empty()) {
        for (const auto& c : conseils) proches.push_back(&c);
    }
    return au_hasard(proches, alea);
}

bool demander_etat(const Config& cfg, double total, std::size_t nb_pauses) {
    // With a single break the answer could not change the choice, so the question is not asked.
    return cfg.booleen(cles::demander_etat) && total >= ETAT_DUREE_MINI && nb_pauses > 1;
}

}  // namespace korvel
