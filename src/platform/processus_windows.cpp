/*
 * Tells whether a process is alive and holds a lock file through Win32 handles. The constructor
 * opens the file and tries the lock once without waiting; poignee_ then keeps the open handle, and
 * -1 means that nothing is held. Closing that handle is what lets the lock go.
 */
#include "platform/processus.h"

#include <windows.h>

namespace korvel {

long processus_courant() { return static_cast<long>(GetCurrentProcessId()); }

bool processus_existe(long pid) {
    if (pid <= 0) return false;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!h) return false;
    DWORD code = 0;
    // A process that has ended can still be opened while someone holds a handle to it, so its exit
    // code decides.
    const bool vivant = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    CloseHandle(h);
    return vivant;
}

namespace {
// The lock covers one byte far past the file's content, which stays readable.
OVERLAPPED place_verrou() {
    OVERLAPPED o{};
    // The high half of the offset: 1 puts the locked byte at 4 GiB. Windows allows a lock past the
    // end of a file.
    o.OffsetHigh = 1;
    return o;
}
}  // namespace

VerrouFichier::VerrouFichier(const std::filesystem::path& chemin) : chemin_(chemin) {
    // Shared for deleting: the holder removes the file by its name at the end.
    HANDLE h = CreateFileW(chemin.c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    OVERLAPPED o = place_verrou();
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o)) {
        // Read before CloseHandle, which may change the last error.
        const DWORD erreur = GetLastError();
        CloseHandle(h);
        if (erreur == ERROR_LOCK_VIOLATION || erreur == ERROR_IO_PENDING) etat_ = Etat::tenu_ailleurs;
        return;
    }
    poignee_ = reinterpret_cast<std::intptr_t>(h);
    etat_ = Etat::pris;
}

VerrouFichier::~VerrouFichier() {
    if (poignee_ != -1) CloseHandle(reinterpret_cast<HANDLE>(poignee_));
}

bool VerrouFichier::ecrire(std::string_view contenu) {
    if (poignee_ == -1) return false;
    HANDLE h = reinterpret_cast<HANDLE>(poignee_);
    DWORD ecrit = 0;
    return SetFilePointer(h, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER && SetEndOfFile(h) &&
           WriteFile(h, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrit, nullptr) &&
           ecrit == contenu.size();
}

void VerrouFichier::retirer() {
    if (poignee_ == -1) return;
    // Deleted while the lock is still held, so no other process can hold it on the file being
    // removed.
    DeleteFileW(chemin_.c_str());
    CloseHandle(reinterpret_cast<HANDLE>(poignee_));
    poignee_ = -1;
}

}  // namespace korvel
