#include "platform/systeme_fichiers.h"

#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace korvel {

namespace fs = std::filesystem;

fs::path dossier_maison() {
    if (const wchar_t* p = _wgetenv(L"USERPROFILE"); p && *p) return fs::path(p);
    return fs::current_path();
}

std::FILE* ouvrir_lecture(const fs::path& chemin) {
    std::FILE* f = _wfopen(chemin.c_str(), L"rb");
    if (!f) return nullptr;
    struct _stat64 st {};
    if (_fstat64(_fileno(f), &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

std::FILE* ouvrir_ecriture(const fs::path& chemin) {
    // Emptied only once known to be a regular file: a device is refused.
    int fd = -1;
    if (_wsopen_s(&fd, chemin.c_str(), _O_WRONLY | _O_CREAT | _O_BINARY, _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0)
        return nullptr;
    struct _stat64 st {};
    std::FILE* f = nullptr;
    if (_fstat64(fd, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG && _chsize_s(fd, 0) == 0) f = _wfdopen(fd, L"wb");
    if (!f) _close(fd);
    return f;
}

std::FILE* creer_fichier(const fs::path& chemin, std::optional<fs::perms>) {
    // The user's profile folder already keeps other accounts out.
    int fd = -1;
    if (_wsopen_s(&fd, chemin.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0)
        return nullptr;
    std::FILE* f = _wfdopen(fd, L"wb");
    if (!f) _close(fd);
    return f;
}

bool vider_sur_disque(std::FILE* f) { return std::fflush(f) == 0 && _commit(_fileno(f)) == 0; }

// Windows makes a rename durable with the file's own flush.
void synchroniser_dossier(const fs::path&) {}

}  // namespace korvel
