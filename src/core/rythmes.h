#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"

namespace korvel {

// A named set of the classic timer's four numbers.
struct Rythme {
    std::optional<std::int64_t> work;    // seconds
    std::optional<std::int64_t> short_;  // seconds
    std::optional<std::int64_t> long_;   // seconds
    std::optional<std::int64_t> cycles;
    std::string nom;      // empty for a built-in name that has a string key
    bool fourni = false;  // built in, not saved by the user
    std::string_view cle;  // string key of a built-in name
};

struct RythmeFourni {
    std::string_view cle;  // string key of its name; empty for a fixed name
    std::string_view nom;
    std::int64_t work, short_, long_, cycles;
};

inline constexpr std::array<RythmeFourni, 3> PRESETS{{
    {"rythme_classique", "", 1500, 300, 900, 4},
    {"", "Deep Work", 3000, 600, 1200, 3},
    {"rythme_journee_douce", "", 1200, 480, 900, 5},
}};

inline constexpr std::size_t MAX_FAVORIS = 12;

struct Bornes {
    int min, max;
};
// Minutes for durations, a count for cycles.
struct BornesRail {
    Bornes work, short_, long_, cycles;
    const Bornes* pour(IdCle cle) const;
};
inline constexpr BornesRail BORNES_DUREE{{1, 180}, {1, 60}, {1, 90}, {1, 12}};
inline constexpr BornesRail BORNES_RAPIDE{{1, 240}, {1, 60}, {1, 120}, {0, 0}};

// The saved rhythms a file holds as the program keeps them: a list longer
// than MAX_FAVORIS keeps its last MAX_FAVORIS objects, as saving one keeps;
// a shorter list, or any other value, stays as it is.
Json favoris_bornes(const Json& liste);

// Built-in rhythms, then the saved ones.
std::vector<Rythme> tous_les_rythmes(const Config& cfg);
// The saved rhythms (entries of `favoris` that are objects).
std::vector<Rythme> favoris(const Config& cfg);
// Index of the first rhythm whose four numbers are the settings'.
std::optional<std::size_t> rythme_courant(const Config& cfg);

// Each returns whether the settings changed (and so must be saved).
bool appliquer_rythme(Config& cfg, std::size_t index);
// Saves the current numbers under the name `nommer` gives the list's new size.
bool enregistrer_favori(Config& cfg, const std::function<std::string(std::size_t)>& nommer);
bool oublier_favori(Config& cfg, std::size_t index);
bool renommer_favori(Config& cfg, std::size_t index, std::string_view texte);
// A step of a duration rail of the settings (`cle`: work, short, long, cycles).
bool ajuster_duree(Config& cfg, Cle<TypeCle::Entier> cle, int pas, bool verrouille);
// The phase the quick rail adjusts while `phase` runs.
std::string_view cible_rapide(std::string_view phase);
// The setting that holds that phase's length.
Cle<TypeCle::Entier> duree_de(std::string_view phase);
// A step of the quick rail while `phase` runs.
bool ajuster_rapide(Config& cfg, std::string_view phase, int pas);

// Minutes a rail shows for a length in seconds: rounded, halves to even, at least 1.
std::int64_t minutes_rail(double secondes);
// Minutes a rhythm pill shows: whole minutes rounded down, at least 1.
std::int64_t minutes_pilule(std::int64_t secondes);

// Pills laid out left to right in rows no wider than `largeur`: the first
// index of each row.
std::vector<std::size_t> rangees_pilules(const std::vector<double>& largeurs, double largeur, double ecart);

}  // namespace korvel
