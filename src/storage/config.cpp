#include "storage/config.h"

#include <optional>

#include "storage/fichiers.h"
#include "storage/json.h"

namespace korvel {

namespace {

// Far beyond any real setting; keeps the migrations' arithmetic in range.
constexpr std::int64_t LIMITE = std::int64_t{1} << 52;

// Reads the file's values into `cfg`. Returns at the first thing it cannot
// use, leaving what was taken so far: a reading that fails half way keeps
// the defaults for the rest rather than guessing.
void lire(Config& cfg, const std::filesystem::path& home) {
    const auto data = lire_fichier(chemin_a_lire(home, CONFIG_PATH));
    if (!data) return;
    const auto doc = parse_json(*data);
    if (!doc || !doc->is_object()) return;

    for (const auto& c : DEFAULTS()) {
        if (const Json* v = doc->find(c.cle)) cfg.set(c.cle, *v);
    }

    // Office-day files once counted breaks rather than work blocks.
    const Json* pauses = doc->find("bureau_pauses");
    if (pauses && !doc->find("bureau_sessions")) {
        const auto n = pauses->whole();
        if (!n || *n >= LIMITE) return;
        cfg.set("bureau_sessions", Json(static_cast<long long>(*n + 1)));
    }

    // Durations were once stored in minutes.
    const Json* secondes = doc->find("en_secondes");
    if (!secondes || (secondes->is_bool() && !secondes->as_bool())) {
        for (std::string_view cle : {"work", "short", "long"}) {
            const Json* v = doc->find(cle);
            if (!v) continue;
            const auto n = v->whole();
            if (!n || *n >= LIMITE / 60 || *n <= -LIMITE / 60) return;
            cfg.set(cle, Json(static_cast<long long>(*n * 60)));
        }
        cfg.set("en_secondes", true);
    }
}

}  // namespace

Config load_config(const std::filesystem::path& home) {
    Config cfg;
    try {
        lire(cfg, home);
    } catch (...) {
        // Out of memory on an absurd file, say: keep what was read.
    }
    return cfg;
}

std::string texte_config(const Config& cfg) { return dump_json(cfg.en_objet(), {.ascii = true}); }

bool save_config(const Config& cfg, const std::filesystem::path& home) {
    try {
        return ecrire_atomique(home / CONFIG_PATH, texte_config(cfg));
    } catch (...) {
        return false;
    }
}

}  // namespace korvel
