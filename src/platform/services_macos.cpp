#include <QProcess>

#include <cctype>
#include <filesystem>

#include "platform/lanceur.h"
#include "platform/menubar.h"
#include "platform/raccourci_global.h"
#include "platform/processus.h"
#include "platform/services.h"
#include "platform/sorties_outils.h"

namespace korvel {

namespace {

constexpr int DELAI_APPLICATION_MS = 3000;
constexpr int DELAI_PREFERENCE_MS = 2000;

class ServicesMacos final : public ServicesSysteme {
public:
    explicit ServicesMacos(std::filesystem::path ressources) : ressources_(std::move(ressources)) {}
    ~ServicesMacos() override { garder_eveil(false, {}); }

    Systeme systeme() const override { return Systeme::MacOS; }

    bool jouer_son(bool fin_travail) override { return lancer(*commande_son(Systeme::MacOS, fin_travail)); }

    void dire(const std::string& texte, const std::string& voix, const std::string& langue) override {
        lancer(commande_parole(Systeme::MacOS, texte, voix, langue));
    }

    void notifier(const std::string& message, const std::string& titre) override {
        std::optional<std::string> compagnon;
        std::error_code e;
        const auto app = ressources_ / "Vevadodad.app";
        if (std::filesystem::exists(app, e)) compagnon = app.string();
        lancer(commande_notification(Systeme::MacOS, message, titre, compagnon));
    }

    // caffeinate also ends by itself with this process (-w).
    void garder_eveil(bool actif, const std::string&) override {
        if (actif && !caffeinate_) {
            const Commande c = commande_eveil_macos(processus_courant());
            auto p = std::make_unique<QProcess>();
            p->setStandardInputFile(QProcess::nullDevice());
            p->setStandardOutputFile(QProcess::nullDevice());
            p->setStandardErrorFile(QProcess::nullDevice());
            QStringList args;
            for (const auto& a : c.arguments) args << QString::fromStdString(a);
            p->start(QString::fromStdString(c.programme), args);
            caffeinate_ = std::move(p);
        } else if (!actif && caffeinate_) {
            caffeinate_->terminate();
            caffeinate_->waitForFinished(500);
            caffeinate_.reset();
        }
    }

    std::string application_au_premier_plan() override {
        const auto front = executer(commande_application_devant(), DELAI_APPLICATION_MS);
        if (!front) return {};
        std::string id = *front;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.front()))) id.erase(id.begin());
        if (id.empty()) return {};
        const auto info = executer(commande_nom_application(id), DELAI_APPLICATION_MS);
        return info ? nom_lsappinfo(*info) : std::string();
    }

    bool micro_en_usage() override { return false; }

    void preparer_voix(std::function<void()> pret) override { voix_.preparer(std::move(pret)); }

    std::vector<std::string> voix_francaises() override { return voix_.voix(); }

    bool reduire_animations() override {
        const auto sortie = executer(commande_reduire_animations(), DELAI_PREFERENCE_MS);
        return sortie && reduire_defaults(*sortie);
    }

    void ouvrir_lien(const std::string& adresse) override {
        if (auto c = commande_ouvrir_lien(Systeme::MacOS, adresse)) lancer(*c);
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
    ListeVoix voix_{*commande_liste_voix(Systeme::MacOS), false, voix_say};
    std::filesystem::path ressources_;
    std::unique_ptr<QProcess> caffeinate_;
};

}  // namespace

std::unique_ptr<ServicesSysteme> services_systeme(const std::filesystem::path& ressources) {
    return std::make_unique<ServicesMacos>(ressources);
}

}  // namespace korvel
