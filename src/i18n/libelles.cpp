#include "i18n/libelles.h"

#include "core/identite.h"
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
