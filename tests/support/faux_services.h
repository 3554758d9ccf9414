#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "support/faux_integration.h"

namespace korvel::test {

// The system's services, answering what the test says and keeping a trace
// of what they were asked.
class FauxServices : public ServicesSysteme {
public:
    struct Parole {
        std::string texte;
        std::string voix;
        std::string langue;
    };

    // Answers.
    Systeme sys = Systeme::Linux;
    bool son_possible = true;
    std::string application;
    bool micro = false;
    std::vector<std::string> voix;
    bool reduire = false;
    bool opacite = true;
    Calme calme_voulu;

    // Trace.
    std::vector<bool> sons;  // true: the end of a work phase
    std::vector<Parole> paroles;
    std::vector<std::pair<std::string, std::string>> notifications;  // message, title
    std::vector<bool> eveils;
    int requetes_voix = 0;
    std::function<void()> voix_pretes;  // what preparer_voix was given, to call when the test says
    std::vector<std::string> liens;

    Systeme systeme() const override { return sys; }
    bool jouer_son(bool fin_travail) override {
        sons.push_back(fin_travail);
        return son_possible;
    }
    void dire(const std::string& texte, const std::string& v, const std::string& langue) override {
        paroles.push_back({texte, v, langue});
    }
    void notifier(const std::string& message, const std::string& titre) override {
        notifications.emplace_back(message, titre);
    }
    void garder_eveil(bool actif, const std::string&) override { eveils.push_back(actif); }
    std::string application_au_premier_plan() override { return application; }
    bool micro_en_usage() override { return micro; }
    void preparer_voix(std::function<void()> pret) override { voix_pretes = std::move(pret); }
    std::vector<std::string> voix_francaises() override {
        ++requetes_voix;
        return voix;
    }
    bool reduire_animations() override { return reduire; }
    void ouvrir_lien(const std::string& adresse) override { liens.push_back(adresse); }
    bool opacite_fenetres() override { return opacite; }
    Calme calme() override { return calme_voulu; }
    // What suivre_composition was given: the test calls it as a compositing
    // manager that starts or stops would.
    std::function<void(bool)> composition;
    std::unique_ptr<SuiviComposition> suivre_composition(std::function<void(bool)> changee) override {
        composition = std::move(changee);
        return std::make_unique<SuiviComposition>();
    }

    // The menu-bar item and the shortcut: no tray shows the item unless the
    // test says so.
    TraceBarre barre;
    TraceRaccourci raccourci;
    FauxRaccourci* raccourci_cree = nullptr;
    std::unique_ptr<MenuBarItem> creer_menubar(FileBarre& file) override {
        return std::make_unique<FauxMenuBar>(barre, file);
    }
    std::unique_ptr<RaccourciGlobal> creer_raccourci(std::function<void()> action, std::function<bool()> permis,
                                                     const std::string&) override {
        auto r = std::make_unique<FauxRaccourci>(raccourci, std::move(action), std::move(permis));
        raccourci_cree = r.get();
        return r;
    }

    std::vector<std::string> textes_dits() const {
        std::vector<std::string> out;
        for (const auto& p : paroles) out.push_back(p.texte);
        return out;
    }
};

}  // namespace korvel::test
