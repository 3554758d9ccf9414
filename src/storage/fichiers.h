#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// The file to read for a current file name in `home`: the current file if it
// exists, else the first older name of that file that exists, else the current one.
std::filesystem::path chemin_a_lire(const std::filesystem::path& home, std::string_view nom);

// Far above any real settings file or journal (a million journal entries
// take some 200 MB), far below what would exhaust the memory.
inline constexpr std::size_t TAILLE_LECTURE_MAX = std::size_t{512} << 20;

// Whole content of a regular file, or nothing when it cannot be read, is not
// a regular file (see ouvrir_lecture) or is larger than `taille_max`.
std::optional<std::string> lire_fichier(const std::filesystem::path& path,
                                        std::size_t taille_max = TAILLE_LECTURE_MAX);

// Renames `chemin` to `nom` in the same folder, or to `nom`-2, `nom`-3...
// when that name is taken. Returns the new path, or nothing.
std::optional<std::filesystem::path> renommer_a_cote(const std::filesystem::path& chemin, const std::string& nom);

// Writes `contenu` to `path`, replacing it; with `sur_disque`, waits until the
// data is on the disk. A failure may leave a partly written file.
bool ecrire_fichier(const std::filesystem::path& path, std::string_view contenu, bool sur_disque = false);

// Writes `contenu` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`: readers see the old file or the new one, never a
// part of it. On failure the old file is untouched and no temporary remains.
// When `path` is a symbolic link, the file it points to is written and the
// link stays; the file keeps its permission bits (on Windows its attributes,
// and a read-only file is left alone), and a new one is readable by its
// owner only. Anything but a regular file (a folder, a pipe, a
// device) is never replaced: the write fails.
bool ecrire_atomique(const std::filesystem::path& path, std::string_view contenu);

// Removes what an atomic write of `path` left when its writer was killed
// during a save: the temporary files beside the file written (`path`.<pid>.tmp)
// whose process is gone, or is this one (a number the system gave again).
// Those of a live process are its own business. Failures are ignored.
void retirer_temporaires_abandonnes(const std::filesystem::path& path);

}  // namespace korvel
