#include "platform/processus.h"

#include <windows.h>

namespace korvel {

long processus_courant() { return static_cast<long>(GetCurrentProcessId()); }

bool processus_existe(long pid) {
    if (pid <= 0) return false;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!h) return false;
    DWORD code = 0;
    const bool vivant = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    CloseHandle(h);
    return vivant;
}

}  // namespace korvel
