#include "storage/fichier_config.h"

#include <optional>

#include "core/rythmes.h"
#include "storage/fichiers.h"
#include "storage/texte_json.h"

namespace korvel {

namespace {

// Far beyond any real setting; keeps the migrations' arithmetic in range.
constexpr std::int64_t LIMITE = std::int64_t{1} << 52;

// Whether a stored en_secondes says the durations are already in seconds:
// null, 0 and empty values count as false.
bool vrai(const Json& v) {
    switch (v.kind()) {
    case Json::Kind::Null: return false;
    case Json::Kind::Bool: return v.as_bool();
    case Json::Kind::Int: return v.as_int() != 0;
    case Json::Kind::Real: return v.as_real() != 0.0;
    case Json::Kind::String: return !v.as_string().empty();
    case Json::Kind::Array: return !v.as_array().empty();
    case Json::Kind::Object: return !v.as_object().empty();
    }
    return false;
}

// Reads a file's values into `cfg`. Returns at the first thing it cannot
// use, leaving what was taken so far: a reading that fails half way keeps
// the defaults for the rest rather than guessing.
void lire(Config& cfg, std::string_view texte) {
    const auto doc = parse_json(texte);
    if (!doc || !doc->is_object()) return;

    for (std::size_t i = 0; i < NB_CLES; ++i) {
        const auto cle = static_cast<IdCle>(i);
        const Json* v = doc->find(nom_cle(cle));
        if (!v) continue;
        // Tens of thousands of rhythms, one widget each, would not even paint.
        cfg.set(cle, cle == IdCle::favoris ? favoris_bornes(*v) : *v);
    }

    // Office-day files once counted breaks rather than work blocks.
    const Json* pauses = doc->find("bureau_pauses");
    if (pauses && !doc->find("bureau_sessions")) {
        const auto n = pauses->whole();
        if (!n || *n >= LIMITE) return;
        cfg.set(cles::bureau_sessions, Json(static_cast<long long>(*n + 1)));
    }

    // Durations were once stored in minutes.
    const Json* secondes = doc->find("en_secondes");
    if (!secondes || !vrai(*secondes)) {
        for (const IdCle cle : {cles::work, cles::short_, cles::long_}) {
            const Json* v = doc->find(nom_cle(cle));
            if (!v) continue;
            const auto n = v->whole();
            if (!n || *n >= LIMITE / 60 || *n <= -LIMITE / 60) return;
            cfg.set(cle, Json(static_cast<long long>(*n * 60)));
        }
    }
}

}  // namespace

Config lire_config(std::string_view texte) {
    Config cfg;
    try {
        lire(cfg, texte);
    } catch (...) {
        // Out of memory on an absurd file, say: keep what was read.
    }
    // Whatever the file held, what was loaded is in seconds: saved with
    // en_secondes false, a migration stopped half way would run again at
    // every start and multiply the durations already converted.
    cfg.set(cles::en_secondes, true);
    return cfg;
}

Config load_config(const std::filesystem::path& home) {
    retirer_temporaires_abandonnes(home / CONFIG_PATH);
    try {
        if (const auto data = lire_fichier(chemin_a_lire(home, CONFIG_PATH))) return lire_config(*data);
    } catch (...) {
    }
    return Config();
}

std::string texte_config(const Config& cfg) { return dump_json(cfg.en_objet(), {.ascii = true}); }

namespace {

// Whether the file in place holds something the program could not read as
// settings, which a save would lose. An empty file holds nothing; a folder
// cannot be written over anyway.
bool a_garder(const std::filesystem::path& chemin) {
    std::error_code ec;
    if (!std::filesystem::exists(chemin, ec) || std::filesystem::is_directory(chemin, ec)) return false;
    const auto data = lire_fichier(chemin);
    if (!data) return true;
    if (data->find_first_not_of(" \t\r\n") == std::string::npos) return false;
    const auto doc = parse_json(*data);
    return !doc || !doc->is_object();
}

}  // namespace

bool save_config(const Config& cfg, const std::filesystem::path& home) {
    namespace fs = std::filesystem;
    try {
        const fs::path chemin = home / CONFIG_PATH;
        // What the program could not read is the user's: kept aside, never written over.
        if (a_garder(chemin) && !renommer_a_cote(chemin, std::string(CONFIG_PATH) + ".illisible")) return false;
        return ecrire_atomique(chemin, texte_config(cfg));
    } catch (...) {
        return false;
    }
}

}  // namespace korvel
