#include "storage/reglages.h"

#include <algorithm>

#include "storage/fichier_config.h"

namespace korvel {

Reglages::Abonnement& Reglages::Abonnement::operator=(Abonnement&& autre) noexcept {
    if (this != &autre) {
        if (abonne_) abonne_->actif = false;
        abonne_ = std::move(autre.abonne_);
    }
    return *this;
}

Reglages::Abonnement::~Abonnement() {
    if (abonne_) abonne_->actif = false;
}

Reglages::Reglages(std::filesystem::path home, Planificateur& planificateur)
    : home_(std::move(home)), planificateur_(planificateur), cfg_(load_config(home_)), annonce_(cfg_) {}

Reglages::~Reglages() {
    if (attente_) planificateur_.annuler(*attente_);
}

void Reglages::changer(IdCle cle, Json valeur) {
    cfg_.set(cle, std::move(valeur));
    sauver_bientot();
}

void Reglages::sauver_bientot() {
    if (attente_) planificateur_.annuler(*attente_);
    attente_ = planificateur_.apres(DELAI_ECRITURE_MS, [this] {
        attente_.reset();
        save_config(cfg_, home_);
    });
    annoncer();
}

bool Reglages::sauver_maintenant() {
    if (attente_) planificateur_.annuler(*attente_);
    attente_.reset();
    const bool ecrit = save_config(cfg_, home_);
    annoncer();
    return ecrit;
}

Reglages::Abonnement Reglages::abonner(std::initializer_list<IdCle> cles, std::function<void()> change) {
    return abonner(std::vector<IdCle>(cles), std::move(change));
}

Reglages::Abonnement Reglages::abonner(const std::vector<IdCle>& cles, std::function<void()> change) {
    auto a = std::make_shared<Abonne>();
    for (IdCle c : cles) a->cles.set(static_cast<std::size_t>(c));
    a->change = std::move(change);
    std::erase_if(abonnes_, [](const auto& x) { return !x->actif; });
    abonnes_.push_back(a);
    return Abonnement(std::move(a));
}

void Reglages::annoncer() {
    std::bitset<NB_CLES> changees;
    for (std::size_t i = 0; i < NB_CLES; ++i) {
        const auto cle = static_cast<IdCle>(i);
        if (cfg_.brut(cle) != annonce_.brut(cle)) changees.set(i);
    }
    if (changees.none()) return;
    // Told before anyone runs: a subscriber that changes another setting
    // starts a round of its own for that one only.
    annonce_ = cfg_;
    // A subscriber may subscribe or go while others are told.
    const std::vector<std::shared_ptr<Abonne>> tous = abonnes_;
    for (const auto& a : tous)
        if (a->actif && (a->cles & changees).any()) a->change();
}

}  // namespace korvel
