#include "platform/systeme_fichiers.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {

namespace fs = std::filesystem;

fs::path dossier_maison() {
    if (const char* p = std::getenv("HOME"); p && *p) return fs::path(p);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return fs::path(pw->pw_dir);
    return fs::current_path();
}

std::FILE* ouvrir_lecture(const fs::path& chemin) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer, for ever.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::FILE* f = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fdopen(fd, "rb") : nullptr;
    if (!f) ::close(fd);
    return f;
}

std::FILE* ouvrir_ecriture(const fs::path& chemin) {
    // Without O_NONBLOCK, opening a named pipe waits for a reader, for ever;
    // emptied only once known to be a regular file.
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::FILE* f = nullptr;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0) f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
}

std::FILE* creer_fichier(const fs::path& chemin, std::optional<fs::perms> droits) {
    const mode_t mode = droits ? static_cast<mode_t>(*droits & fs::perms::mask) : S_IRUSR | S_IWUSR;
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return nullptr;
    // The umask may have taken bits away from the file being replaced.
    ::fchmod(fd, mode);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
}

bool vider_sur_disque(std::FILE* f) { return std::fflush(f) == 0 && ::fsync(fileno(f)) == 0; }

bool remplacer_fichier(const fs::path& nouveau, const fs::path& cible) {
    return std::rename(nouveau.c_str(), cible.c_str()) == 0;
}

void synchroniser_dossier(const fs::path& dossier) {
    if (int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace korvel
