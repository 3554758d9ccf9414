#pragma once

#include <filesystem>
#include <string_view>

#include "platform/processus.h"

namespace korvel {

inline constexpr std::string_view LOCK_PATH = ".korvel.lock";
inline constexpr std::string_view SIGNAL_PATH = ".korvel.show";

// The single-instance lock in `home`, taken for the life of the object when
// no other instance holds it; it then holds this process's identifier, for
// the user's eyes only. What the file holds decides nothing: the system lets
// the lock go when its holder ends, so a lock left by a crash, or naming a
// process number given since to another program, stops no start. A lock
// that cannot be taken at all (a home that cannot be written) lets the start
// go on without one.
class VerrouInstance {
public:
    explicit VerrouInstance(const std::filesystem::path& home);
    // Another instance runs: this launch only asks it to show itself.
    bool autre_instance() const { return verrou_.etat() == VerrouFichier::Etat::tenu_ailleurs; }
    // Removes the lock and the show request, each on its own, ignoring failures.
    void retirer_fichiers();

private:
    std::filesystem::path home_;
    VerrouFichier verrou_;
};

// Asks the running instance to show its window. Failures are ignored.
void toucher_signal(const std::filesystem::path& home);
// Whether a show request is waiting; consumes it.
bool consommer_signal(const std::filesystem::path& home);

}  // namespace korvel
