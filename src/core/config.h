#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json.h"

namespace korvel {

// The type a setting is written with; a stored value of another type reads as the default.
enum class TypeCle { Booleen, Entier, Nombre, Texte, Liste, Objet };

struct CleConfig {
    std::string_view cle;
    TypeCle type;
    Json defaut;
};

inline constexpr std::size_t NB_CLES = 44;

// Every setting, in file order.
const std::array<CleConfig, NB_CLES>& DEFAULTS();

// The settings record. It holds exactly the keys of DEFAULTS, in their
// order, each with whatever JSON value the file gave it; readers go through
// the typed accessors, which fall back to the key's default when a
// hand-edited file holds a value of another type.
class Config {
public:
    Config();  // the defaults

    bool booleen(std::string_view cle) const;
    std::int64_t entier(std::string_view cle) const;
    double nombre(std::string_view cle) const;
    std::string texte(std::string_view cle) const;
    Json::Array liste(std::string_view cle) const;
    Json::Object objet(std::string_view cle) const;

    // The stored value as it is, whatever its type.
    const Json& brut(std::string_view cle) const;
    void set(std::string_view cle, Json valeur);

    // Keys and values in file order.
    Json en_objet() const;

    friend bool operator==(const Config&, const Config&) = default;

private:
    std::array<Json, NB_CLES> valeurs_;
    // Index of a key in DEFAULTS; an unknown key is a programming error.
    static std::size_t index(std::string_view cle);
    // The stored value when its type matches the key's, else the default.
    const Json& typee(std::string_view cle) const;
};

}  // namespace korvel
