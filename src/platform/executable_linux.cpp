#include "platform/executable.h"

#include <system_error>

namespace korvel {

std::optional<std::filesystem::path> chemin_executable() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || p.empty()) return std::nullopt;
    return p;
}

}  // namespace korvel
