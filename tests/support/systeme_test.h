#pragma once

#include <filesystem>

namespace korvel::test {

// Whether files carry POSIX permission bits and may be symbolic links,
// named pipes or links to devices (not on Windows).
inline constexpr bool FICHIERS_POSIX =
#ifdef _WIN32
    false;
#else
    true;
#endif

// Makes a named pipe at `chemin`; false where the file system has none.
bool creer_tube(const std::filesystem::path& chemin);

// The identifier of a process that has ended.
long pid_mort();

// The identifier of another process, alive for the whole test run.
long pid_vivant();

}  // namespace korvel::test
