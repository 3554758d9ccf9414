#include "platform/horloge_continue.h"

#include <windows.h>

namespace korvel {

namespace {

using LireInterruptions = VOID(WINAPI*)(PULONGLONG);

// Windows 10 and later: looked up rather than imported, so that the program
// still starts where the call is missing (older systems, Wine).
LireInterruptions interruptions_precises() {
    HMODULE noyau = GetModuleHandleW(L"kernelbase.dll");
    if (!noyau) return nullptr;
    return reinterpret_cast<LireInterruptions>(
        reinterpret_cast<void*>(GetProcAddress(noyau, "QueryInterruptTimePrecise")));
}

}  // namespace

double secondes_continues() {
    // Interrupt time counts sleep and hibernation (the "unbiased" one does
    // not), in units of 100 ns, and ignores changes of the system time. The
    // tick count does the same, in steps of some 16 ms.
    static const LireInterruptions precise = interruptions_precises();
    if (precise) {
        ULONGLONG t = 0;
        precise(&t);
        return static_cast<double>(t) * 1e-7;
    }
    return static_cast<double>(GetTickCount64()) * 1e-3;
}

}  // namespace korvel
