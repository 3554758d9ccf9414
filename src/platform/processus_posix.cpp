#include "platform/processus.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace korvel {

long processus_courant() { return static_cast<long>(getpid()); }

bool processus_existe(long pid) {
    // 0 and negative numbers name process groups for kill(): never probe those.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    // Signal 0 checks existence and permission without delivering anything.
    // EPERM means it exists but belongs to someone else: not our instance.
    return ::kill(static_cast<pid_t>(pid), 0) == 0;
}

VerrouFichier::VerrouFichier(const std::filesystem::path& chemin) : chemin_(chemin) {
    for (int essai = 0; essai < 10; ++essai) {
        // O_NONBLOCK: a named pipe in the file's place must not hold the start.
        const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) return;
        struct stat ouvert {};
        if (::fstat(fd, &ouvert) != 0 || !S_ISREG(ouvert.st_mode)) {
            ::close(fd);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int erreur = errno;
            ::close(fd);
            if (erreur == EWOULDBLOCK) etat_ = Etat::tenu_ailleurs;
            return;
        }
        // The holder before us may have removed the file between our opening
        // and our lock: the lock counts only on the file that bears the name.
        struct stat nomme {};
        if (::stat(chemin.c_str(), &nomme) == 0 && nomme.st_dev == ouvert.st_dev && nomme.st_ino == ouvert.st_ino) {
            poignee_ = fd;
            etat_ = Etat::pris;
            return;
        }
        ::close(fd);
    }
}

VerrouFichier::~VerrouFichier() {
    if (poignee_ >= 0) ::close(static_cast<int>(poignee_));
}

bool VerrouFichier::ecrire(std::string_view contenu) {
    if (poignee_ < 0) return false;
    const int fd = static_cast<int>(poignee_);
    return ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, contenu.data(), contenu.size(), 0) == static_cast<ssize_t>(contenu.size());
}

void VerrouFichier::retirer() {
    if (poignee_ < 0) return;
    // Removed while still held: a launch that opened it meanwhile finds, once
    // the lock is let go, that its file no longer bears the name.
    ::unlink(chemin_.c_str());
    ::close(static_cast<int>(poignee_));
    poignee_ = -1;
}

}  // namespace korvel
