#include "core/config.h"

#include <cassert>

namespace korvel {

namespace {

using T = TypeCle;

const std::array<CleConfig, NB_CLES> TABLE{{
    {"en_secondes", T::Booleen, true},
    {"work", T::Entier, 1500},
    {"short", T::Entier, 300},
    {"long", T::Entier, 900},
    {"cycles", T::Entier, 4},
    {"long_every", T::Entier, 4},
    {"dark", T::Booleen, false},
    {"voice", T::Booleen, true},
    {"awake", T::Booleen, true},
    {"overlay", T::Booleen, true},
    {"overlay_pos", T::Texte, ""},
    {"glow", T::Booleen, true},
    {"glow_duree", T::Nombre, 40},
    {"menubar", T::Booleen, true},
    {"discret_barre", T::Booleen, false},
    {"bureau", T::Booleen, false},
    {"bureau_debut", T::Texte, "09:00"},
    {"bureau_fin", T::Texte, "17:30"},
    {"bureau_sessions", T::Entier, 6},
    {"bureau_pause_duree", T::Entier, 900},
    {"bureau_dej_debut", T::Texte, "13:00"},
    {"bureau_dej_duree", T::Entier, 2700},
    {"pause_categorie", T::Texte, "auto"},
    {"strict", T::Booleen, false},
    {"demander_etat", T::Booleen, true},
    {"hydratation", T::Booleen, false},
    {"fenetre_epuree", T::Booleen, true},
    {"overlay_forme", T::Texte, "chiffres"},
    {"overlay_taille", T::Entier, 100},
    {"overlay_alpha", T::Entier, 72},
    {"overlay_couleur", T::Texte, "phase"},
    {"couleurs_phases", T::Objet, Json::object()},
    {"overlay_police", T::Texte, "rounded"},
    {"favoris", T::Liste, Json::array()},
    {"voix", T::Texte, ""},
    {"absences", T::Booleen, true},
    {"silence_appel", T::Booleen, true},
    {"discret_plein_ecran", T::Booleen, true},
    {"bilan_dit", T::Texte, ""},
    {"accueil_vu", T::Booleen, false},
    {"raccourci_global", T::Booleen, true},
    {"programme_id", T::Texte, ""},
    {"programme_debut", T::Texte, ""},
    {"langue", T::Texte, "fr"},
}};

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

}  // namespace

const std::array<CleConfig, NB_CLES>& DEFAULTS() { return TABLE; }

Config::Config() {
    for (std::size_t i = 0; i < NB_CLES; ++i) valeurs_[i] = TABLE[i].defaut;
}

std::size_t Config::index(std::string_view cle) {
    for (std::size_t i = 0; i < NB_CLES; ++i)
        if (TABLE[i].cle == cle) return i;
    assert(!"unknown setting");
    return NB_CLES;
}

const Json& Config::brut(std::string_view cle) const {
    static const Json vide;
    const auto i = index(cle);
    return i < NB_CLES ? valeurs_[i] : vide;
}

void Config::set(std::string_view cle, Json valeur) {
    const auto i = index(cle);
    if (i < NB_CLES) valeurs_[i] = std::move(valeur);
}

const Json& Config::typee(std::string_view cle) const {
    static const Json vide;
    const auto i = index(cle);
    if (i >= NB_CLES) return vide;
    return du_type(valeurs_[i], TABLE[i].type) ? valeurs_[i] : TABLE[i].defaut;
}

bool Config::booleen(std::string_view cle) const {
    const Json& v = typee(cle);
    return v.is_bool() && v.as_bool();
}

std::int64_t Config::entier(std::string_view cle) const { return typee(cle).whole().value_or(0); }

double Config::nombre(std::string_view cle) const { return typee(cle).number().value_or(0.0); }

std::string Config::texte(std::string_view cle) const {
    const Json& v = typee(cle);
    return v.is_string() ? v.as_string() : std::string();
}

Json::Array Config::liste(std::string_view cle) const {
    const Json& v = typee(cle);
    return v.is_array() ? v.as_array() : Json::Array{};
}

Json::Object Config::objet(std::string_view cle) const {
    const Json& v = typee(cle);
    return v.is_object() ? v.as_object() : Json::Object{};
}

Json Config::en_objet() const {
    Json::Object o;
    o.reserve(NB_CLES);
    for (std::size_t i = 0; i < NB_CLES; ++i) o.emplace_back(std::string(TABLE[i].cle), valeurs_[i]);
    return Json(std::move(o));
}

}  // namespace korvel
