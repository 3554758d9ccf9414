#include "app/instance.h"

#include <fstream>
#include <string>
#include <system_error>

namespace korvel {

namespace fs = std::filesystem;

VerrouInstance::VerrouInstance(const fs::path& home) : home_(home), verrou_(home / LOCK_PATH) {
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
        fs::last_write_time(p, fs::file_time_type::clock::now(), ec);
        return;
    }
    std::ofstream(p, std::ios::binary | std::ios::app);
}

bool consommer_signal(const fs::path& home) {
    std::error_code ec;
    const fs::path p = home / SIGNAL_PATH;
    if (!fs::exists(p, ec)) return false;
    fs::remove(p, ec);
    return true;
}

}  // namespace korvel
