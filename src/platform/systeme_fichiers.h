#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>

namespace korvel {

// The current user's home folder (HOME, else the password database;
// USERPROFILE on Windows).
std::filesystem::path dossier_maison();

// Opens a regular file for reading, in binary, without waiting on a pipe or
// a device; nothing when it cannot be opened or is anything but a regular
// file (a folder, a pipe, a device, or a link to one).
std::FILE* ouvrir_lecture(const std::filesystem::path& chemin);

// Opens a regular file for writing, in binary, creating or emptying it with
// the system's usual permissions; nothing, at once, for anything else (a
// folder, a pipe, a device, or a link to one).
std::FILE* ouvrir_ecriture(const std::filesystem::path& chemin);

// Creates a file that must not exist yet, for writing, in binary, with the
// permission bits `droits` (those of the file it will replace); without
// them, readable and writable by its owner only.
std::FILE* creer_fichier(const std::filesystem::path& chemin, std::optional<std::filesystem::perms> droits);

// Flushes a file's data to the disk.
bool vider_sur_disque(std::FILE* f);

// Puts the file `nouveau` in the place of `cible` in one step: a reader
// opens the old file or the new one, never neither. On Windows `cible`'s
// attributes (hidden, say) pass to the new file, and a read-only `cible` is
// not replaced. False on failure, `nouveau` then left where it was.
bool remplacer_fichier(const std::filesystem::path& nouveau, const std::filesystem::path& cible);

// Makes the renames inside a folder durable (nothing where the system does
// not need it).
void synchroniser_dossier(const std::filesystem::path& dossier);

}  // namespace korvel
