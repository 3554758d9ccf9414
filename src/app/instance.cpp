/*
 * Lets launches that share a home folder find and talk to each other through two files: a lock
 * that holds the process number, and a request file that holds orders. A launch reads the number
 * with instance_existante and leaves its request with toucher_signal or deposer_ordres; the
 * running program takes it with consommer_signal or consommer_demande. The request file's mere
 * presence is the signal, so an empty one still counts.
 */
#include "app/instance.h"

#include <charconv>
#include <fstream>
#include <string>
#include <system_error>

#include "core/texte.h"
#include "storage/fichiers.h"

namespace korvel {

namespace fs = std::filesystem;

VerrouInstance::VerrouInstance(const fs::path& home) : home_(home), verrou_(home / LOCK_PATH) {
    // Written only by the holder, so a second launch does not overwrite the number of the first.
    if (verrou_.etat() == VerrouFichier::Etat::pris) verrou_.ecrire(std::to_string(processus_courant()));
}

void VerrouInstance::retirer_fichiers() {
    std::error_code ec;
    verrou_.retirer();
    fs::remove(home_ / SIGNAL_PATH, ec);
}

void toucher_signal(const fs::path& home) {
    std::error_code ec;
    const fs::path p = home / SIGNAL_PATH;
    if (fs::exists(p, ec)) {
        // Only the date changes, so orders already waiting in the file are kept.
        fs::last_write_time(p, fs::file_time_type::clock::now(), ec);
        return;
    }
    // Append mode creates the file without emptying one that another launch made since the check
    // above.
    std::ofstream(p, std::ios::binary | std::ios::app);
}

bool consommer_signal(const fs::path& home) {
    std::error_code ec;
    const fs::path p = home / SIGNAL_PATH;
    if (!fs::exists(p, ec)) return false;
    fs::remove(p, ec);
    return true;
}

void deposer_ordres(const fs::path& home, const std::vector<std::string>& ordres) {
    std::ofstream out(home / SIGNAL_PATH, std::ios::binary | std::ios::app);
    for (const auto& o : ordres) out << o << '\n';
}

std::optional<std::vector<std::string>> consommer_demande(const fs::path& home) {
    std::error_code ec;
    const fs::path p = home / SIGNAL_PATH;
    if (!fs::exists(p, ec)) return std::nullopt;
    // Taken aside first: orders left while it is read make a new request.
    const fs::path lu = home / (std::string(SIGNAL_PATH) + ".lu");
    fs::rename(p, lu, ec);
    // If the rename failed, the request is read and removed in place.
    const fs::path source = ec ? p : lu;
    const auto texte = lire_fichier(source, 4096);
    fs::remove(source, ec);
    std::vector<std::string> ordres;
    // A request that cannot be read still counts as a plain show request.
    if (!texte) return ordres;
    std::size_t debut = 0;
    while (debut < texte->size()) {
        std::size_t fin = texte->find('\n', debut);
        // A last line without a line break is taken too, and blank lines are dropped: "a\n\nb"
        // gives a and b.
        if (fin == std::string::npos) fin = texte->size();
        const std::string_view ligne = sans_blancs(std::string_view(*texte).substr(debut, fin - debut));
        if (!ligne.empty()) ordres.emplace_back(ligne);
        debut = fin + 1;
    }
    return ordres;
}

std::optional<long> lire_pid(std::string_view texte) {
    texte = sans_blancs(texte);
    // Nineteen digits are as many as the largest 64-bit signed number has; from_chars refuses what
    // still does not fit in a long.
    if (texte.empty() || texte.size() > 19) return std::nullopt;
    for (char c : texte)
        if (c < '0' || c > '9') return std::nullopt;
    long pid = 0;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), pid);
    if (r.ec != std::errc() || pid <= 0) return std::nullopt;
    return pid;
}

std::optional<long> instance_existante(const fs::path& home) {
    // Any exception reads as no running instance, so the caller has a single case to handle.
    try {
        const auto texte = lire_fichier(home / LOCK_PATH);
        if (!texte || texte->size() > 64) return std::nullopt;
        const auto pid = lire_pid(*texte);
        // Our own number in the lock is a leftover from an earlier process
        // that happened to get the same one.
        if (!pid || *pid == processus_courant() || !processus_existe(*pid)) return std::nullopt;
        return pid;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace korvel
