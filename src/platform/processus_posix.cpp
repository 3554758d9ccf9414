#include "platform/processus.h"

#include <cerrno>
#include <csignal>
#include <limits>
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

}  // namespace korvel
