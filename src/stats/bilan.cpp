#include "stats/bilan.h"

#include "i18n/strings.h"
#include "stats/statistiques.h"
#include "storage/reglages.h"

namespace korvel {

bool annoncer_bilan(Reglages& reglages, const std::vector<EntreeJournal>& historique, double maintenant,
                    VoixBilan& voix) {
    const std::string aujourdhui = date_locale(maintenant);
    if (reglages.cfg().texte(cles::bilan_dit) == aujourdhui) return false;
    const std::string phrase = phrase_bilan(stats_periode(historique, "jour", maintenant));
    // Nothing to report yet: a later finish the same day may still give it.
    if (phrase.empty()) return false;
    reglages.changer(cles::bilan_dit, aujourdhui);
    voix.notify(phrase, t("notif_titre_journee"));
    voix.speak(phrase);
    return true;
}

}  // namespace korvel
