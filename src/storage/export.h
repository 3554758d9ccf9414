#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/journal.h"

namespace korvel {

inline constexpr std::array<std::string_view, 14> COLONNES_JOURNAL = {
    "date", "debut", "fin", "type", "duree_prevue", "duree_reelle", "absent_s",
    "terminee", "sautee", "mode", "intention", "pause_id", "pause_faite", "ressenti",
};

// Semicolon-separated table with a byte order mark, for spreadsheets.
std::string texte_csv(const std::vector<EntreeJournal>& entrees);
// The whole journal as stored, indented by two spaces.
std::string texte_json_export(const std::vector<EntreeJournal>& entrees);

// Writes the journal to `chemin`: JSON when the extension is ".json" in any
// case, CSV otherwise. Returns the path, or nothing when writing failed.
std::optional<std::filesystem::path> exporter_journal(const std::vector<EntreeJournal>& entrees,
                                                      const std::filesystem::path& chemin);

// "korvel-journal-2026-12-15.csv" for that day.
std::string nom_export_defaut(std::string_view date);

}  // namespace korvel
