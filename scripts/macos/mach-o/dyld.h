// The program's own path as macOS declares it, for the syntax check on Linux
// (make check-macos); checked against this file, not against the system's.
#pragma once
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif
int _NSGetExecutablePath(char* buf, uint32_t* bufsize);
#ifdef __cplusplus
}
#endif
