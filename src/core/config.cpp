#include "core/config.h"

#include <limits>

namespace korvel {

namespace {

using T = TypeCle;
constexpr std::optional<Plage> AUCUNE = std::nullopt;

const std::array<CleConfig, NB_CLES>& table() {
    static const std::array<CleConfig, NB_CLES> t{{
#define KORVEL_X_LIGNE(id, nom, type, defaut, plage) {nom, T::type, Json(defaut), plage},
        KORVEL_CLES(KORVEL_X_LIGNE)
#undef KORVEL_X_LIGNE
    }};
    return t;
}

bool du_type(const Json& v, TypeCle type) {
    switch (type) {
    case T::Booleen: return v.is_bool();
    case T::Entier: return v.whole().has_value();
    case T::Nombre: return v.is_number();
    case T::Texte: return v.is_string();
    case T::Liste: return v.is_array();
    case T::Objet: return v.is_object();
    }
    return false;
}

std::size_t rang(IdCle cle) { return static_cast<std::size_t>(cle); }

}  // namespace

const std::array<CleConfig, NB_CLES>& DEFAULTS() { return table(); }

std::string_view nom_cle(IdCle cle) { return table()[rang(cle)].cle; }

Plage plage(Cle<TypeCle::Entier> cle) {
    return table()[rang(cle)].plage.value_or(
        Plage{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()});
}

std::optional<IdCle> cle_nommee(std::string_view nom) {
    for (std::size_t i = 0; i < NB_CLES; ++i)
        if (table()[i].cle == nom) return static_cast<IdCle>(i);
    return std::nullopt;
}

Config::Config() {
    for (std::size_t i = 0; i < NB_CLES; ++i) valeurs_[i] = table()[i].defaut;
}

const Json& Config::brut(IdCle cle) const { return valeurs_[rang(cle)]; }

void Config::set(IdCle cle, Json valeur) { valeurs_[rang(cle)] = std::move(valeur); }

const Json& Config::typee(IdCle cle) const {
    const std::size_t i = rang(cle);
    return du_type(valeurs_[i], table()[i].type) ? valeurs_[i] : table()[i].defaut;
}

bool Config::booleen(Cle<TypeCle::Booleen> cle) const { return typee(cle).as_bool(); }

std::int64_t Config::entier(Cle<TypeCle::Entier> cle) const { return typee(cle).whole().value_or(0); }

double Config::nombre(Cle<TypeCle::Nombre> cle) const { return typee(cle).number().value_or(0.0); }

double Config::nombre(Cle<TypeCle::Entier> cle) const { return typee(cle).number().value_or(0.0); }

std::string Config::texte(Cle<TypeCle::Texte> cle) const { return typee(cle).as_string(); }

Json::Array Config::liste(Cle<TypeCle::Liste> cle) const { return typee(cle).as_array(); }

Json::Object Config::objet(Cle<TypeCle::Objet> cle) const { return typee(cle).as_object(); }

Json Config::en_objet() const {
    Json::Object o;
    o.reserve(NB_CLES);
    for (std::size_t i = 0; i < NB_CLES; ++i) o.emplace_back(std::string(table()[i].cle), valeurs_[i]);
    return Json(std::move(o));
}

}  // namespace korvel
