#include "platform/systeme_fichiers.h"

#include <windows.h>

#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <share.h>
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

bool remplacer_fichier(const fs::path& nouveau, const fs::path& cible) {
    const DWORD avant = GetFileAttributesW(cible.c_str());
    if (avant != INVALID_FILE_ATTRIBUTES) {
        // A read-only file is the user's way of saying: leave it.
        if (avant & FILE_ATTRIBUTE_READONLY) return false;
        // A move would drop what the old file carried beside its content
        // (hidden, say): the new one takes it first.
        const DWORD gardes = avant & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                      FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
        SetFileAttributesW(nouveau.c_str(), gardes ? gardes : FILE_ATTRIBUTE_NORMAL);
    }
    // One rename on the volume, on the disk when it returns. ReplaceFile would
    // keep the old access rights too, but a failed call may leave a file of
    // its own in the folder; in the profile folder they are the folder's anyway.
    return MoveFileExW(nouveau.c_str(), cible.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Windows makes a rename durable with the file's own flush.
void synchroniser_dossier(const fs::path&) {}

}  // namespace korvel
