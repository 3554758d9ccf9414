/*
 * Provides the desktop services on macOS by running the system's command-line tools. Short
 * questions, such as the front application or the reduced-motion setting, go through executer with
 * a delay, and the functions of sorties_outils read the answers. Holding off sleep is different:
 * it lasts as long as a caffeinate process, kept in caffeinate_ between calls and stopped on
 * release or destruction.
 */
#include <QProcess>

#include <cctype>
#include <filesystem>

#include "platform/lanceur.h"
#include "platform/processus.h"
#include "platform/services_communs.h"
#include "platform/sorties_outils.h"

namespace korvel {

namespace {

// Applies to each of the two commands behind application_au_premier_plan, so up to 6000 ms
// together.
constexpr int DELAI_APPLICATION_MS = 3000;
constexpr int DELAI_PREFERENCE_MS = 2000;

class ServicesMacos final : public ServicesCommuns {
public:
    explicit ServicesMacos(std::filesystem::path ressources)
        : ServicesCommuns(Systeme::MacOS, std::move(ressources), voix_say) {}
    // Runs while caffeinate_ still exists; from a destructor the virtual call reaches this class's
    // own version.
    ~ServicesMacos() override { garder_eveil(false, {}); }

    bool jouer_son(bool fin_travail) override { return lancer(*commande_son(Systeme::MacOS, fin_travail)); }

    void notifier(const std::string& message, const std::string& titre) override {
        std::optional<std::string> compagnon;
        // With an error code, exists reports a failure as false instead of throwing, and the
        // notification goes out without the companion.
        std::error_code e;
        const auto app = ressources() / "Vevadodad.app";
        if (std::filesystem::exists(app, e)) compagnon = app.string();
        lancer(commande_notification(Systeme::MacOS, message, titre, compagnon));
    }

    // caffeinate also ends by itself with this process (-w).
    void garder_eveil(bool actif, const std::string&) override {
        // Repeating the same request changes nothing: a process is started only when none is held,
        // and stopped only when one is.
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
            // Asked to end first, with 500 ms to do so; destroying a QProcess that still runs
            // kills it.
            caffeinate_->terminate();
            caffeinate_->waitForFinished(500);
            caffeinate_.reset();
        }
    }

    // Two questions in turn: the identifier of the front application, then its name. The
    // identifier is trimmed because it becomes an argument of the second command; a failure or a
    // blank answer at either step gives an empty name.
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

    bool reduire_animations() override {
        const auto sortie = executer(commande_reduire_animations(), DELAI_PREFERENCE_MS);
        // A command that fails or runs out of time counts as "not reduced".
        return sortie && reduire_defaults(*sortie);
    }

private:
    std::unique_ptr<QProcess> caffeinate_;
};

}  // namespace

std::unique_ptr<ServicesSysteme> services_systeme(const std::filesystem::path& ressources) {
    return std::make_unique<ServicesMacos>(ressources);
}

}  // namespace korvel
