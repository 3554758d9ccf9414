#pragma once

#include <filesystem>
#include <optional>

namespace korvel {

// Full path of the running program, or nothing when the system will not say.
std::optional<std::filesystem::path> chemin_executable();

}  // namespace korvel
