#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/config.h"

namespace korvel {

inline constexpr std::string_view CONFIG_PATH = ".korvel.json";

// Reads the settings from `home` (current name, then the older names) and
// migrates older formats. Never fails: what cannot be read keeps its default.
// The caller makes the settings' language current.
Config load_config(const std::filesystem::path& home);

// The settings a file's text gives, as load_config reads them.
Config lire_config(std::string_view texte);

// The exact text written to .korvel.json.
std::string texte_config(const Config& cfg);

// Writes the whole record to `home`/.korvel.json, atomically. Returns false
// when the write failed; the previous file then stays as it was. A file
// there that cannot be read as settings (not a JSON object, not a regular
// file, too large), empty ones aside, is first renamed aside as
// .korvel.json.illisible (-2, -3... when taken), never written over; a
// folder in its place stays and the write fails.
bool save_config(const Config& cfg, const std::filesystem::path& home);

}  // namespace korvel
