#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

inline constexpr std::string_view LOCK_PATH = ".korvel.lock";
inline constexpr std::string_view SIGNAL_PATH = ".korvel.show";

// The process identifier written in a lock file: decimal digits, white space
// around them allowed; nothing for anything else.
std::optional<long> lire_pid(std::string_view texte);

// The identifier of another running instance, from the lock in `home`, or
// nothing. A lock naming this very process is not another instance.
std::optional<long> instance_existante(const std::filesystem::path& home);

// Asks the running instance to show its window. Failures are ignored.
void toucher_signal(const std::filesystem::path& home);
// Writes this process's identifier to the lock. Failures are ignored.
void ecrire_verrou(const std::filesystem::path& home);
// Whether a show request is waiting; consumes it.
bool consommer_signal(const std::filesystem::path& home);
// Leaves orders for the running instance in the show request, one name a
// line, after any already waiting. Failures are ignored.
void deposer_ordres(const std::filesystem::path& home, const std::vector<std::string>& ordres);
// The request waiting, consumed: nothing without one; no orders for a plain
// show request.
std::optional<std::vector<std::string>> consommer_demande(const std::filesystem::path& home);
// Removes the lock and the show request, each on its own, ignoring failures.
void retirer_fichiers_instance(const std::filesystem::path& home);

}  // namespace korvel
