/*
 * Carries out the services the systems share by handing each request on: speech and links become
 * command lines given to `lancer`, voice queries go to the optional `voix_`, and the remaining
 * calls go to free functions of the namespace. The constructor alone decides whether `voix_`
 * exists, and the voice methods adapt to its absence.
 */
#include "platform/services_communs.h"

#include <utility>

#include "platform/composition.h"
#include "platform/menubar.h"
#include "platform/raccourci_global.h"

namespace korvel {

ServicesCommuns::ServicesCommuns(Systeme systeme, std::filesystem::path ressources, ListeVoix::Lecture lire_voix,
                                 bool voix_langue_neutre)
    : systeme_(systeme), ressources_(std::move(ressources)) {
    if (!lire_voix) return;
    // `voix_` stays empty without a reader or when the system has no listing command;
    // `voix_francaises` then returns an empty list.
    if (auto liste = commande_liste_voix(systeme)) voix_.emplace(std::move(*liste), voix_langue_neutre, std::move(lire_voix));
}

void ServicesCommuns::dire(const std::string& texte, const std::string& voix, const std::string& langue) {
    lancer(commande_parole(systeme_, texte, voix, langue));
}

void ServicesCommuns::ouvrir_lien(const std::string& adresse) {
    if (auto c = commande_ouvrir_lien(systeme_, adresse)) lancer(*c);
}

void ServicesCommuns::preparer_voix(std::function<void()> pret) {
    if (voix_)
        voix_->preparer(std::move(pret));
    else if (pret)
        pret();
}

std::vector<std::string> ServicesCommuns::voix_francaises() { return voix_ ? voix_->voix() : std::vector<std::string>(); }

std::unique_ptr<SuiviComposition> ServicesCommuns::suivre_composition(std::function<void(bool)> changee) {
    return creer_suivi_composition(std::move(changee));
}

std::unique_ptr<MenuBarItem> ServicesCommuns::creer_menubar(FileBarre& file) {
    return korvel::creer_menubar(file, ressources_);
}

std::unique_ptr<RaccourciGlobal> ServicesCommuns::creer_raccourci(std::function<void()> action,
                                                                  std::function<bool()> permis,
                                                                  const std::string& description) {
    // The `korvel::` prefix selects the free function; without it the name would find this member,
    // which would call itself endlessly.
    return korvel::creer_raccourci(std::move(action), std::move(permis), description);
}

std::unique_ptr<ServiceBus> ServicesCommuns::ouvrir_service_bus(std::function<void(const std::string&)> ordre) {
    return korvel::ouvrir_service_bus(std::move(ordre));
}

}  // namespace korvel
