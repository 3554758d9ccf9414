#include <windows.h>
#include <shellapi.h>

#include <QString>

#include <thread>

#include "platform/lanceur.h"
#include "platform/services_communs.h"

namespace korvel {

namespace {

// No voices are listed: speech goes with the system's voice.
class ServicesWindows final : public ServicesCommuns {
public:
    explicit ServicesWindows(std::filesystem::path ressources)
        : ServicesCommuns(Systeme::Windows, std::move(ressources)) {}
    ~ServicesWindows() override { garder_eveil(false, {}); }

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

    void notifier(const std::string& message, const std::string& titre) override {
        lancer(commande_notification(Systeme::Windows, message, titre));
    }

    // Only system sleep is held off; the screen may still switch off.
    void garder_eveil(bool actif, const std::string&) override {
        SetThreadExecutionState(static_cast<EXECUTION_STATE>(etat_execution_windows(actif)));
    }

    std::string application_au_premier_plan() override { return {}; }
    bool reduire_animations() override { return false; }

    void ouvrir_lien(const std::string& adresse) override {
        const std::wstring a = QString::fromStdString(adresse).toStdWString();
        ShellExecuteW(nullptr, L"open", a.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
};

}  // namespace

std::unique_ptr<ServicesSysteme> services_systeme(const std::filesystem::path& ressources) {
    return std::make_unique<ServicesWindows>(ressources);
}

}  // namespace korvel
