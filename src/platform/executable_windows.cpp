#include "platform/executable.h"

#include <windows.h>

#include <string>

namespace korvel {

std::optional<std::filesystem::path> chemin_executable() {
    // The call truncates silently when the buffer is short: grow until it fits.
    std::wstring tampon(MAX_PATH, L'\0');
    while (tampon.size() <= 32768) {
        const DWORD n = GetModuleFileNameW(nullptr, tampon.data(), static_cast<DWORD>(tampon.size()));
        if (n == 0) return std::nullopt;
        if (n < tampon.size()) {
            tampon.resize(n);
            return std::filesystem::path(tampon);
        }
        tampon.resize(tampon.size() * 2);
    }
    return std::nullopt;
}

}  // namespace korvel
