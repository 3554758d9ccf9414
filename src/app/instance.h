#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// Leaves orders for the running instance in the show request, one name a
// line, after any already waiting. Failures are ignored.
void deposer_ordres(const std::filesystem::path& home, const std::vector<std::string>& ordres);
// The request waiting, consumed: nothing without one; no orders for a plain
// show request.
std::optional<std::vector<std::string>> consommer_demande(const std::filesystem::path& home);

// The process number the running instance wrote in its lock, when that
// process lives and is not this one; for a launch that only talks to it.
std::optional<long> instance_existante(const std::filesystem::path& home);
// A process number as the lock holds it: digits only, above zero.
std::optional<long> lire_pid(std::string_view texte);

}  // namespace korvel
