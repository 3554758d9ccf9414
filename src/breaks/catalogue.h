#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/texte_json.h"

namespace korvel {

inline constexpr std::string_view FICHIER_PAUSES = "pauses_brisola.json";
inline constexpr std::string_view FICHIER_CONSEILS = "conseils_ergonomie.json";
inline constexpr std::string_view FICHIER_PROGRAMMES = "programmes_brisola.json";

// Every field is optional in the files; a missing or mistyped value takes
// the default written here, so a hand-edited file never stops the timer.

// One guided break.
struct Pause {
    std::optional<std::string> id;
    std::string title;
    // Kept apart from the empty text: a break without one matches the tips without a signal.
    std::optional<std::string> category;
    double duration = 60;  // seconds
    std::vector<std::string> zones;
    std::vector<std::string> contexts;
    std::vector<std::string> steps;
    std::string quote;
    std::string securite;
    std::string autrement;
    std::string source;

    friend bool operator==(const Pause&, const Pause&) = default;
};

// One ergonomics tip; water reminders take the same shape.
struct Conseil {
    std::optional<std::string> signal;
    std::string title;
    std::string texte;
    std::string geste;

    friend bool operator==(const Conseil&, const Conseil&) = default;
};

// One day of a programme.
struct Jour {
    std::int64_t day = 1;
    std::string theme;
    std::string phrase;
    std::string mini_exercice;
    std::optional<std::string> pause_principale;

    friend bool operator==(const Jour&, const Jour&) = default;
};

struct Programme {
    std::string id;
    std::string title;
    std::vector<Jour> days;

    friend bool operator==(const Programme&, const Programme&) = default;
};

struct Contenus {
    std::vector<Pause> pauses;
    std::vector<Conseil> conseils;
    std::vector<Programme> programmes;
};

// The folder of the program's own files: beside the executable when a
// `contenus` folder lies there (a build), else the installed data folder
// ../share/korvel next to the executable's folder.
std::filesystem::path dossier_ressources();
// The same rule for a given executable path; without one, the current folder.
std::filesystem::path dossier_ressources(const std::optional<std::filesystem::path>& executable);

std::filesystem::path dossier_contenus();
std::filesystem::path dossier_contenus(const std::filesystem::path& ressources);

// The top-level array of a content file named by its French name. English
// reads the ".en" variant first and falls back to the French file when the
// variant is missing or unreadable. A file that parses but holds no array
// gives an empty list. Without a language, the interface's is used.
Json::Array load_json_contenu(std::string_view nom);
Json::Array load_json_contenu(std::string_view nom, std::string_view langue);
Json::Array load_json_contenu(const std::filesystem::path& contenus, std::string_view nom, std::string_view langue);
// The same rule for one file's text: nothing when it is not JSON.
std::optional<Json::Array> tableau_contenu(std::string_view texte);

// Typed records, in file order. Elements that are not objects are skipped,
// except days, which keep their position (day k is element k).
std::vector<Pause> lire_pauses(const Json::Array& tableau);
std::vector<Conseil> lire_conseils(const Json::Array& tableau);
std::vector<Programme> lire_programmes(const Json::Array& tableau);

// The three lists, in the order the program loads them.
Contenus load_contenus(const std::filesystem::path& contenus, std::string_view langue);
Contenus load_contenus();

// The picture of a break: id@2x.png, id.png, id@2x.gif, id.gif in
// contenus/illustrations, the first that exists; nothing otherwise.
std::optional<std::filesystem::path> chemin_illustration(std::string_view id);
std::optional<std::filesystem::path> chemin_illustration(const std::filesystem::path& contenus, std::string_view id);

}  // namespace korvel
