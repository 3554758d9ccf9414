#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// The file to read for a current file name in `home`: the current file if it
// exists, else the first older name of that file that exists, else the current one.
std::filesystem::path chemin_a_lire(const std::filesystem::path& home, std::string_view nom);

// Whole content of a file, or nothing when it cannot be read.
std::optional<std::string> lire_fichier(const std::filesystem::path& path);

// Writes `contenu` to `path`, replacing it; with `sur_disque`, waits until the
// data is on the disk. A failure may leave a partly written file.
bool ecrire_fichier(const std::filesystem::path& path, std::string_view contenu, bool sur_disque = false);

// Writes `contenu` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`: readers see the old file or the new one, never a
// part of it. On failure the old file is untouched and no temporary remains.
// When `path` is a symbolic link, the file it points to is written and the
// link stays; the file keeps its permission bits, and a new one is readable
// by its owner only.
bool ecrire_atomique(const std::filesystem::path& path, std::string_view contenu);

}  // namespace korvel
