#include <windows.h>

#include <string>

#include "support/systeme_test.h"

namespace korvel::test {

namespace {

// A copy of this program that never runs a line: created suspended.
PROCESS_INFORMATION copie_suspendue() {
    std::wstring chemin(32768, L'\0');
    chemin.resize(GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size())));
    std::wstring ligne = L"\"" + chemin + L"\" --gtest_list_tests";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(chemin.c_str(), ligne.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &si, &pi))
        return {};
    CloseHandle(pi.hThread);
    return pi;
}

// Ended with the tests.
struct Vivant {
    PROCESS_INFORMATION pi = copie_suspendue();
    ~Vivant() {
        if (!pi.hProcess) return;
        TerminateProcess(pi.hProcess, 0);
        CloseHandle(pi.hProcess);
    }
};

}  // namespace

bool creer_tube(const std::filesystem::path&) { return false; }

// Its handle stays open, so that no other process takes its number: the
// probe finds the process object and its exit code.
long pid_mort() {
    const PROCESS_INFORMATION pi = copie_suspendue();
    if (!pi.hProcess) return 0;
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, INFINITE);
    return static_cast<long>(pi.dwProcessId);
}

long pid_vivant() {
    static Vivant vivant;
    return static_cast<long>(vivant.pi.dwProcessId);
}

}  // namespace korvel::test
