/*
 * Works out which programme is running, which of its days is today, and what follows from that:
 * the break of the day and the contents of the card. The whole state is two settings, the
 * programme's id and its start date, which basculer_programme writes together and jour_programme
 * reads back. The current day is recomputed from the clock at each call, so no counter has to be
 * advanced.
 */
#include "breaks/programmes.h"

#include "breaks/calendrier.h"
#include "i18n/strings.h"

namespace korvel {

const Programme* programme_actif(const std::vector<Programme>& programmes, const Config& cfg) {
    const std::string id = cfg.texte(cles::programme_id);
    // An empty id means "none running", even when a programme of the file has
    // no id: otherwise that programme could be started but never stopped.
    if (id.empty()) return nullptr;
    // If two programmes share an id, the first in the catalogue is the one that runs.
    for (const auto& p : programmes)
        if (p.id == id) return &p;
    return nullptr;
}

JourCourant jour_programme(const std::vector<Programme>& programmes, const Config& cfg, double maintenant) {
    const Programme* p = programme_actif(programmes, cfg);
    if (!p) return {};
    const auto debut = lire_date(cfg.texte(cles::programme_debut));
    if (!debut) return {};
    const auto index = jours_entre(*debut, jour_local(maintenant));
    if (!index) return {};
    // The programme is still returned without a day, which is how carte_programme tells this case
    // from none running. With 5 days, indexes 0 to 4 are valid: three days after the start gives
    // index 3, the fourth day, and index 5 gives no day. The bounds are tested while the value is
    // signed, before the cast.
    if (*index < 0 || *index >= static_cast<std::int64_t>(p->days.size())) return {p, nullptr};
    return {p, &p->days[static_cast<std::size_t>(*index)]};
}

const Pause* pause_du_jour(const std::vector<Programme>& programmes, const std::vector<Pause>& pauses,
                           const Config& cfg, double maintenant) {
    const auto courant = jour_programme(programmes, cfg, maintenant);
    // An unset `pause_principale` must stop here, since it would compare equal to a break without
    // an id.
    if (!courant.jour || !courant.jour->pause_principale) return nullptr;
    for (const auto& pause : pauses)
        if (pause.id == courant.jour->pause_principale) return &pause;
    return nullptr;
}

bool basculer_programme(const std::vector<Programme>& programmes, Config& cfg, double maintenant) {
    if (programmes.empty()) return false;
    // Tests the stored id rather than programme_actif, so an id the catalogue no longer has is
    // cleared too.
    if (!cfg.texte(cles::programme_id).empty()) {
        cfg.set(cles::programme_id, "");
        cfg.set(cles::programme_debut, "");
        return true;
    }
    // A programme without an id could not be told apart from "none running".
    if (programmes.front().id.empty()) return false;
    cfg.set(cles::programme_id, programmes.front().id);
    // Today's local date makes the next jour_programme count 0 days, so the first day is current
    // at once.
    cfg.set(cles::programme_debut, texte_date(jour_local(maintenant)));
    return true;
}

CarteProgramme carte_programme(const std::vector<Programme>& programmes, const Config& cfg, double maintenant) {
    CarteProgramme carte;
    if (programmes.empty()) return carte;
    const auto courant = jour_programme(programmes, cfg, maintenant);
    // Also covers an id missing from the catalogue and an unreadable start date, as jour_programme
    // returns no programme for them.
    if (!courant.programme) {
        const Programme& premier = programmes.front();
        carte.etat = EtatCarte::Proposition;
        carte.detail = t("programme_intro", {{"titre", premier.title}});
        carte.exercice = t("programme_intro_2", {{"jours", static_cast<long long>(premier.days.size())}});
        carte.action = t("commencer");
    } else if (!courant.jour) {
        carte.etat = EtatCarte::Terminee;
        carte.detail = t("programme_termine", {{"titre", courant.programme->title}});
        carte.exercice = t("recommencer_quand_tu_veux");
        carte.action = t("recommencer");
    } else {
        carte.etat = EtatCarte::EnCours;
        // The number shown is the day's own `day` field, while the total is the count of days in
        // the list.
        carte.detail = t("jour_n_sur_total_titre", {{"n", static_cast<long long>(courant.jour->day)},
                                                    {"total", static_cast<long long>(courant.programme->days.size())},
                                                    {"titre", courant.jour->theme},
                                                    {"phrase", courant.jour->phrase}});
        carte.exercice = courant.jour->mini_exercice;
        carte.action = t("arreter_programme");
    }
    return carte;
}

}  // namespace korvel
