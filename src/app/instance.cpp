#include "app/instance.h"

#include <charconv>
#include <fstream>
#include <system_error>

#include "core/texte.h"
#include "platform/processus.h"
#include "storage/fichiers.h"

namespace korvel {

namespace fs = std::filesystem;

std::optional<long> lire_pid(std::string_view texte) {
    texte = sans_blancs(texte);
    if (texte.empty() || texte.size() > 19) return std::nullopt;
    for (char c : texte)
        if (c < '0' || c > '9') return std::nullopt;
    long pid = 0;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), pid);
    if (r.ec != std::errc() || pid <= 0) return std::nullopt;
    return pid;
}

std::optional<long> instance_existante(const fs::path& home) {
    try {
        const auto texte = lire_fichier(home / LOCK_PATH);
        if (!texte || texte->size() > 64) return std::nullopt;
        const auto pid = lire_pid(*texte);
        // Our own identifier in the lock is a leftover from an earlier process
        // that happened to get the same number.
        if (!pid || *pid == processus_courant() || !processus_existe(*pid)) return std::nullopt;
        return pid;
    } catch (...) {
        return std::nullopt;
    }
}

void toucher_signal(const fs::path& home) {
    std::error_code ec;
    const fs::path p = home / SIGNAL_PATH;
    if (fs::exists(p, ec)) {
        fs::last_write_time(p, fs::file_time_type::clock::now(), ec);
        return;
    }
    std::ofstream(p, std::ios::binary | std::ios::app);
}

void ecrire_verrou(const fs::path& home) {
    std::ofstream out(home / LOCK_PATH, std::ios::binary | std::ios::trunc);
    out << processus_courant();
}

bool consommer_signal(const fs::path& home) {
    std::error_code ec;
    const fs::path p = home / SIGNAL_PATH;
    if (!fs::exists(p, ec)) return false;
    fs::remove(p, ec);
    return true;
}

void retirer_fichiers_instance(const fs::path& home) {
    std::error_code ec;
    fs::remove(home / LOCK_PATH, ec);
    fs::remove(home / SIGNAL_PATH, ec);
}

}  // namespace korvel
