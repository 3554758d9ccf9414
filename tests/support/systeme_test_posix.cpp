/*
 * Gives tests a FIFO and the numbers of one ended and one running process.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/systeme_test.h"

namespace korvel::test {

bool creer_tube(const std::filesystem::path& chemin) { return ::mkfifo(chemin.c_str(), 0600) == 0; }

long pid_mort() {
    const pid_t enfant = fork();
    if (enfant == 0) _exit(0);
    int status = 0;
    // Reaped here, so that not even a zombie keeps the number.
    waitpid(enfant, &status, 0);
    return enfant;
}

long pid_vivant() { return static_cast<long>(getppid()); }

}  // namespace korvel::test
