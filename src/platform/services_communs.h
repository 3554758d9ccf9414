#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lanceur.h"
#include "platform/services.h"

namespace korvel {

// What the three systems' services do alike: speech and links through the
// command lines of `commandes.h`, the voices through the speech tool's
// listing, and the menu-bar item, the global shortcut, the compositing
// watch and the bus service, each handed to its own platform file. A
// system's services keep in their file only what differs.
class ServicesCommuns : public ServicesSysteme {
public:
    Systeme systeme() const final { return systeme_; }

    void dire(const std::string& texte, const std::string& voix, const std::string& langue) override;
    void ouvrir_lien(const std::string& adresse) override;
    // No voices listed where the system has no speech tool to list them.
    void preparer_voix(std::function<void()> pret) override;
    std::vector<std::string> voix_francaises() override;
    bool micro_en_usage() override { return false; }
    bool opacite_fenetres() override { return true; }

    std::unique_ptr<SuiviComposition> suivre_composition(std::function<void(bool)> changee) override;
    std::unique_ptr<MenuBarItem> creer_menubar(FileBarre& file) override;
    std::unique_ptr<RaccourciGlobal> creer_raccourci(std::function<void()> action, std::function<bool()> permis,
                                                     const std::string& description) override;
    std::unique_ptr<ServiceBus> ouvrir_service_bus(std::function<void(const std::string&)> ordre) override;

protected:
    // `lire_voix`: reads the speech tool's listing of the voices; none, no listing.
    ServicesCommuns(Systeme systeme, std::filesystem::path ressources, ListeVoix::Lecture lire_voix = {},
                    bool voix_langue_neutre = false);

    const std::filesystem::path& ressources() const { return ressources_; }

private:
    Systeme systeme_;
    std::filesystem::path ressources_;
    std::optional<ListeVoix> voix_;
};

}  // namespace korvel
