#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cles.h"
#include "core/json.h"

namespace korvel {

// The type a setting is written with; a stored value of another type reads as the default.
enum class TypeCle { Booleen, Entier, Nombre, Texte, Liste, Objet };

// What a control lets the user choose, bounds included.
struct Plage {
    std::int64_t min;
    std::int64_t max;
    constexpr std::int64_t borner(std::int64_t v) const { return v < min ? min : v > max ? max : v; }
    constexpr bool contient(std::int64_t v) const { return min <= v && v <= max; }
};

// A setting, whatever its type: its place in the file.
enum class IdCle : std::uint8_t {
#define KORVEL_X_ID(id, nom, type, defaut, plage) id,
    KORVEL_CLES(KORVEL_X_ID)
#undef KORVEL_X_ID
};

inline constexpr std::size_t NB_CLES = 0
#define KORVEL_X_UN(id, nom, type, defaut, plage) +1
    KORVEL_CLES(KORVEL_X_UN)
#undef KORVEL_X_UN
    ;

// A setting with its type, so that reading it with the wrong accessor does
// not compile and a misspelt name is not a name at all.
template <TypeCle T>
struct Cle {
    IdCle id;
    constexpr operator IdCle() const { return id; }
};

namespace cles {
#define KORVEL_X_CLE(id, nom, type, defaut, plage) inline constexpr Cle<TypeCle::type> id{IdCle::id};
KORVEL_CLES(KORVEL_X_CLE)
#undef KORVEL_X_CLE
}  // namespace cles

struct CleConfig {
    std::string_view cle;
    TypeCle type;
    Json defaut;
    std::optional<Plage> plage;
};

// Every setting, in file order.
const std::array<CleConfig, NB_CLES>& DEFAULTS();
// A setting's name in the file.
std::string_view nom_cle(IdCle cle);
// The range a control offers for a setting; every one that has a control with bounds has one.
Plage plage(Cle<TypeCle::Entier> cle);
// The setting of that name in the file, or nothing.
std::optional<IdCle> cle_nommee(std::string_view nom);

// The settings record. It holds exactly the keys of DEFAULTS, in their
// order, each with whatever JSON value the file gave it; readers go through
// the typed accessors, which fall back to the key's default when a
// hand-edited file holds a value of another type.
class Config {
public:
    Config();  // the defaults

    bool booleen(Cle<TypeCle::Booleen> cle) const;
    std::int64_t entier(Cle<TypeCle::Entier> cle) const;
    double nombre(Cle<TypeCle::Nombre> cle) const;
    // A whole number setting as a real: a hand-edited 1500.5 keeps its fraction.
    double nombre(Cle<TypeCle::Entier> cle) const;
    std::string texte(Cle<TypeCle::Texte> cle) const;
    Json::Array liste(Cle<TypeCle::Liste> cle) const;
    Json::Object objet(Cle<TypeCle::Objet> cle) const;

    // The stored value as it is, whatever its type.
    const Json& brut(IdCle cle) const;
    void set(IdCle cle, Json valeur);

    // Keys and values in file order.
    Json en_objet() const;

    friend bool operator==(const Config&, const Config&) = default;

private:
    std::array<Json, NB_CLES> valeurs_;
    // The stored value when its type matches the key's, else the default.
    const Json& typee(IdCle cle) const;
};

}  // namespace korvel
