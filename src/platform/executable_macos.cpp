#include "platform/executable.h"

#include <mach-o/dyld.h>

#include <cstdint>
#include <system_error>
#include <vector>

namespace korvel {

std::optional<std::filesystem::path> chemin_executable() {
    std::uint32_t taille = 0;
    _NSGetExecutablePath(nullptr, &taille);  // asks for the size it needs
    std::vector<char> tampon(taille + 1, '\0');
    if (_NSGetExecutablePath(tampon.data(), &taille) != 0) return std::nullopt;
    // The path may hold symbolic links and "..": the resources lie beside the real file.
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(std::filesystem::path(tampon.data()), ec);
    if (ec || p.empty()) return std::nullopt;
    return p;
}

}  // namespace korvel
