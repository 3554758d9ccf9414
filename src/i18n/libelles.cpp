#include "i18n/libelles.h"

#include "core/config.h"
#include "core/identite.h"
#include "core/moteur.h"
#include "core/phases.h"
#include "core/rythmes.h"
#include "i18n/strings.h"

namespace korvel {

std::string libelle_phase(std::string_view phase) {
    const LibellePhase* l = chercher_phase(phase);
    return t(l ? l->cle : phase);
}

std::string libelle_phase(std::string_view phase, std::string_view repli) {
    const LibellePhase* l = chercher_phase(phase);
    return l ? t(l->cle) : std::string(repli);
}

std::string nom_rythme(const Rythme& rythme) { return rythme.cle.empty() ? rythme.nom : t(rythme.cle); }

std::string titre_rapide(std::string_view phase) {
    static constexpr LibellePhase CIBLES[] = {
        {"work", "phase_travail"}, {"short", "phase_pause"}, {"long", "phase_pause_courte_longue"}};
    const std::string_view cible = cible_rapide(phase);
    for (const auto& [p, cle] : CIBLES)
        if (p == cible) return t("reglage_rapide_phase", {{"phase", t(cle)}});
    return t("reglage_rapide_travail");
}

std::string texte_ligne_bureau(const LigneBureau& ligne) {
    switch (ligne.genre) {
    case LigneBureau::Genre::Debut: return t("bureau_debut_a", {{"heure", ligne.heure}});
    case LigneBureau::Genre::Bloc:
        return t("bureau_bloc_fin_a", {{"n", ligne.bloc}, {"total", ligne.blocs}, {"heure", ligne.heure}});
    case LigneBureau::Genre::Reprise: return t("bureau_reprise_a", {{"heure", ligne.heure}});
    case LigneBureau::Genre::Aucune: break;
    }
    return {};
}

std::string texte_rail(const Config& cfg, Cle<TypeCle::Entier> cle) {
    if (cle == IdCle::cycles) {
        const std::int64_t n = cfg.entier(cles::cycles);
        return n == 1 ? t("rail_une_fois") : t("rail_n_fois", {{"n", n}});
    }
    return std::to_string(minutes_rail(cfg.nombre(cle))) + " min";
}

std::string nom_rythme_enregistre(std::size_t n) {
    return t("mon_rythme_n", {{"n", static_cast<long long>(n)}});
}

TextesMenu textes_menu_barre() {
    TextesMenu m;
    m.demarrer = t("menu_demarrer");
    m.pause = t("menu_pause");
    for (std::size_t i = 1; i < ENTREES_MENU.size(); ++i) {
        const std::string_view cle = ENTREES_MENU[i].cle;
        m.autres[i - 1] = cle == "menu_quitter" ? t(cle, {{"app", APP_NAME}}) : t(cle);
    }
    return m;
}

}  // namespace korvel
