#include <windows.h>
#include <shellapi.h>

#include <QString>

#include <thread>

#include "platform/lanceur.h"
#include "platform/menubar.h"
#include "platform/raccourci_global.h"
#include "platform/services.h"

namespace korvel {

namespace {

class ServicesWindows final : public ServicesSysteme {
public:
    explicit ServicesWindows(std::filesystem::path ressources) : ressources_(std::move(ressources)) {}
    ~ServicesWindows() override { garder_eveil(false, {}); }

    Systeme systeme() const override { return Systeme::Windows; }

    // Beep blocks for the length of the tone: a short-lived thread of its own
    // plays the three, so the event loop never waits for them.
    bool jouer_son(bool fin_travail) override {
        try {
            std::thread([tons = tonalites_windows(fin_travail)] {
                for (const Tonalite& t : tons) Beep(static_cast<DWORD>(t.frequence), static_cast<DWORD>(t.duree_ms));
            }).detach();
        } catch (...) {
            return false;
        }
        return true;
    }

    void dire(const std::string& texte, const std::string& voix, const std::string& langue) override {
        lancer(commande_parole(Systeme::Windows, texte, voix, langue));
    }

    void notifier(const std::string& message, const std::string& titre) override {
        lancer(commande_notification(Systeme::Windows, message, titre));
    }

    // Only system sleep is held off; the screen may still switch off.
    void garder_eveil(bool actif, const std::string&) override {
        SetThreadExecutionState(static_cast<EXECUTION_STATE>(etat_execution_windows(actif)));
    }

    std::string application_au_premier_plan() override { return {}; }
    bool micro_en_usage() override { return false; }
    void preparer_voix(std::function<void()> pret) override {
        if (pret) pret();
    }
    std::vector<std::string> voix_francaises() override { return {}; }
    bool reduire_animations() override { return false; }

    void ouvrir_lien(const std::string& adresse) override {
        const std::wstring a = QString::fromStdString(adresse).toStdWString();
        ShellExecuteW(nullptr, L"open", a.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }

    bool opacite_fenetres() override { return true; }
    std::unique_ptr<SuiviComposition> suivre_composition(std::function<void(bool)> changee) override {
        return creer_suivi_composition(std::move(changee));
    }

    std::unique_ptr<MenuBarItem> creer_menubar(FileBarre& file) override { return korvel::creer_menubar(file, ressources_); }
    std::unique_ptr<RaccourciGlobal> creer_raccourci(std::function<void()> action, std::function<bool()> permis,
                                                     const std::string& description) override {
        return korvel::creer_raccourci(std::move(action), std::move(permis), description);
    }

private:
    std::filesystem::path ressources_;
};

}  // namespace

std::unique_ptr<ServicesSysteme> services_systeme(const std::filesystem::path& ressources) {
    return std::make_unique<ServicesWindows>(ressources);
}

}  // namespace korvel
