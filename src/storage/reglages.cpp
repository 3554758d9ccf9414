#include "storage/reglages.h"

#include "storage/fichier_config.h"

namespace korvel {

Reglages::Reglages(std::filesystem::path home, Planificateur& planificateur)
    : home_(std::move(home)), planificateur_(planificateur), cfg_(load_config(home_)) {}

Reglages::~Reglages() {
    if (attente_) planificateur_.annuler(*attente_);
}

void Reglages::changer(std::string_view cle, Json valeur) {
    cfg_.set(cle, std::move(valeur));
    sauver_bientot();
}

void Reglages::sauver_bientot() {
    if (attente_) planificateur_.annuler(*attente_);
    attente_ = planificateur_.apres(DELAI_ECRITURE_MS, [this] {
        attente_.reset();
        save_config(cfg_, home_);
    });
}

bool Reglages::sauver_maintenant() {
    if (attente_) planificateur_.annuler(*attente_);
    attente_.reset();
    return save_config(cfg_, home_);
}

}  // namespace korvel
