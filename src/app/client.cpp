/*
 * Turns a parsed command line into printed text, an exit status, or orders to carry out at
 * start-up. Help, version and usage errors answer at once; the other requests run in a fixed
 * order, export, orders, then status, so a status asked for in the same launch comes after the
 * orders were handed over. The running program is found through its lock file and its state is
 * read from the file it publishes, matched by process number.
 */
#include "app/client.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include "app/etat_publie.h"
#include "app/instance.h"
#include "i18n/strings.h"
#include "platform/horloge_continue.h"
#include "platform/processus.h"
#include "platform/service_bus.h"
#include "storage/export.h"
#include "storage/fichier_config.h"
#include "storage/fichiers.h"
#include "storage/journal.h"

namespace korvel {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The running program takes the show request at its next watch, within a second.
constexpr auto ATTENTE_PRISE = 3s;
constexpr auto PAS_ATTENTE = 50ms;
constexpr std::size_t TAILLE_ETAT_MAX = 64 * 1024;

// Both clocks are read together because secondes_restantes picks one or the other according to
// what the state file holds.
Instant maintenant() {
    const double mur = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return {mur, secondes_continues()};
}

// The bus takes method names and the request file takes order names, so both lists are built side
// by side. The file serves only when the bus call reports failure.
void envoyer(long pid, const fs::path& home, const std::vector<Ordre>& ordres) {
    std::vector<std::string> methodes, noms;
    for (Ordre o : ordres) {
        methodes.emplace_back(methode_ordre(o));
        noms.emplace_back(nom_ordre(o));
    }
    if (appeler_service_bus(pid, methodes)) return;
    deposer_ordres(home, noms);
    // So that a --status that follows sees what the orders did.
    const auto limite = std::chrono::steady_clock::now() + ATTENTE_PRISE;
    // An error while looking makes exists return false, so it ends the wait just as a consumed
    // request does.
    std::error_code ec;
    while (fs::exists(home / SIGNAL_PATH, ec) && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(PAS_ATTENTE);
}

// The status of the program of this home folder; 1 when none runs.
int afficher_statut(const fs::path& home, bool json, std::ostream& sortie) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const auto texte = lire_fichier(chemin_etat(home, runtime ? runtime : ""), TAILLE_ETAT_MAX);
    const auto etat = texte ? lire_etat(*texte) : std::nullopt;
    const auto pid = instance_existante(home);
    // A state file can outlive its program, or come from an instance with another home that shares
    // the runtime folder. It counts only when its number is the one in this home's lock.
    if (!etat || !pid || etat->pid != *pid) {
        if (json) sortie << json_absent();
        return 1;
    }
    // The status uses the language the running program published, replacing the one loaded from
    // the settings.
    set_langue(etat->langue);
    sortie << (json ? json_statut(*etat, maintenant()) : ligne_statut(*etat, maintenant()) + "\n");
    return 0;
}

}  // namespace

ReponseLigne repondre_en_ligne(const Demande& demande, const fs::path& home, std::ostream& sortie,
                               std::ostream& erreurs) {
    // Messages in the language of the settings.
    set_langue(load_config(home).texte(cles::langue));
    switch (demande.action) {
    case Demande::Action::Aide: sortie << texte_aide(); return {0, {}};
    case Demande::Action::Version: sortie << texte_version(); return {0, {}};
    case Demande::Action::Erreur: erreurs << texte_erreur(demande); return {CODE_USAGE, {}};
    case Demande::Action::Lancer: break;
    }
    if (demande.ouvre_fenetre()) return {};
    int code = 0;
    if (demande.export_vers) {
        const LectureJournal journal = load_historique(home);
        if (!exporter_journal(journal.entrees, *demande.export_vers)) {
            erreurs << t("cli_export_echoue", {{"fichier", *demande.export_vers}}) << "\n";
            code = 1;
        }
    }
    if (!demande.ordres.empty()) {
        if (const auto pid = instance_existante(home)) {
            // A failed export does not hold back the orders; its code 1 is kept in the result.
            envoyer(*pid, home, demande.ordres);
        } else if (std::any_of(demande.ordres.begin(), demande.ordres.end(), ordre_demarre)) {
            // This launch becomes the program, and carries the orders out once built.
            return {std::nullopt, demande.ordres};
        } else {
            erreurs << t("cli_absent") << "\n";
            code = 1;
        }
    }
    // The larger code wins: an export that failed with 1 followed by a status that succeeded with
    // 0 still leaves with 1.
    if (demande.statut) code = std::max(code, afficher_statut(home, demande.json, sortie));
    return {code, {}};
}

}  // namespace korvel
