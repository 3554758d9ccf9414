#include "breaks/catalogue.h"

#include <cmath>
#include <system_error>

#include "i18n/strings.h"
#include "platform/executable.h"
#include "storage/fichiers.h"

namespace korvel {

namespace fs = std::filesystem;

namespace {

bool est_dossier(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool est_fichier(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string texte(const Json& objet, std::string_view cle) {
    const Json* v = objet.find(cle);
    return v && v->is_string() ? v->as_string() : std::string();
}

std::optional<std::string> texte_ou_rien(const Json& objet, std::string_view cle) {
    const Json* v = objet.find(cle);
    if (v && v->is_string()) return v->as_string();
    return std::nullopt;
}

// The texts of a list; a list given as one text, or holding other things, keeps only its texts.
std::vector<std::string> textes(const Json& objet, std::string_view cle) {
    std::vector<std::string> out;
    const Json* v = objet.find(cle);
    if (!v || !v->is_array()) return out;
    for (const auto& e : v->as_array())
        if (e.is_string()) out.push_back(e.as_string());
    return out;
}

Pause lire_pause(const Json& o) {
    Pause p;
    p.id = texte_ou_rien(o, "id");
    p.title = texte(o, "title");
    p.category = texte_ou_rien(o, "category");
    if (const Json* d = o.find("duration")) {
        // NaN or infinity would poison the minutes shown under the title.
        if (const auto n = d->number(); n && std::isfinite(*n)) p.duration = *n;
    }
    p.zones = textes(o, "zones");
    p.contexts = textes(o, "contexts");
    p.steps = textes(o, "steps");
    p.quote = texte(o, "quote");
    p.securite = texte(o, "securite");
    p.autrement = texte(o, "autrement");
    p.source = texte(o, "source");
    return p;
}

Jour lire_jour(const Json& o) {
    Jour j;
    if (const Json* d = o.find("day")) {
        if (const auto n = d->whole()) j.day = *n;
    }
    j.theme = texte(o, "theme");
    j.phrase = texte(o, "phrase");
    j.mini_exercice = texte(o, "mini_exercice");
    j.pause_principale = texte_ou_rien(o, "pause_principale");
    return j;
}

// The English variant of a French file name: ".en" before the extension.
std::string nom_anglais(std::string_view nom) {
    const fs::path p{std::string(nom)};
    return (p.stem().string() + ".en") + p.extension().string();
}

}  // namespace

fs::path dossier_ressources(const std::optional<fs::path>& executable) {
    if (!executable) return fs::path();
    const fs::path dossier = executable->parent_path();
    if (est_dossier(dossier / "contenus")) return dossier;
    // Installed: bin/korvel and share/korvel/contenus.
    const fs::path installe = (dossier / ".." / "share" / "korvel").lexically_normal();
    if (est_dossier(installe / "contenus")) return installe;
    return dossier;
}

fs::path dossier_ressources() { return dossier_ressources(chemin_executable()); }

fs::path dossier_contenus(const fs::path& ressources) { return ressources / "contenus"; }

fs::path dossier_contenus() { return dossier_contenus(dossier_ressources()); }

Json::Array load_json_contenu(const fs::path& contenus, std::string_view nom, std::string_view langue) {
    std::vector<std::string> candidats;
    if (langue == "en") candidats.push_back(nom_anglais(nom));
    candidats.emplace_back(nom);
    for (const auto& candidat : candidats) {
        const auto data = lire_fichier(contenus / candidat);
        if (!data) continue;
        if (auto tableau = tableau_contenu(*data)) return std::move(*tableau);
    }
    return {};
}

std::optional<Json::Array> tableau_contenu(std::string_view texte) {
    auto doc = parse_json(texte);
    if (!doc) return std::nullopt;
    if (!doc->is_array()) return Json::Array{};
    return std::move(doc->as_array());
}

Json::Array load_json_contenu(std::string_view nom, std::string_view langue) {
    return load_json_contenu(dossier_contenus(), nom, langue);
}

Json::Array load_json_contenu(std::string_view nom) { return load_json_contenu(nom, get_langue()); }

std::vector<Pause> lire_pauses(const Json::Array& tableau) {
    std::vector<Pause> out;
    out.reserve(tableau.size());
    for (const auto& e : tableau)
        if (e.is_object()) out.push_back(lire_pause(e));
    return out;
}

std::vector<Conseil> lire_conseils(const Json::Array& tableau) {
    std::vector<Conseil> out;
    out.reserve(tableau.size());
    for (const auto& e : tableau) {
        if (!e.is_object()) continue;
        out.push_back({texte_ou_rien(e, "signal"), texte(e, "title"), texte(e, "texte"), texte(e, "geste")});
    }
    return out;
}

std::vector<Programme> lire_programmes(const Json::Array& tableau) {
    std::vector<Programme> out;
    for (const auto& e : tableau) {
        if (!e.is_object()) continue;
        Programme p{texte(e, "id"), texte(e, "title"), {}};
        if (const Json* jours = e.find("days"); jours && jours->is_array()) {
            for (const auto& j : jours->as_array()) p.days.push_back(j.is_object() ? lire_jour(j) : Jour{});
        }
        out.push_back(std::move(p));
    }
    return out;
}

Contenus load_contenus(const fs::path& contenus, std::string_view langue) {
    Contenus c;
    c.pauses = lire_pauses(load_json_contenu(contenus, FICHIER_PAUSES, langue));
    c.conseils = lire_conseils(load_json_contenu(contenus, FICHIER_CONSEILS, langue));
    c.programmes = lire_programmes(load_json_contenu(contenus, FICHIER_PROGRAMMES, langue));
    return c;
}

Contenus load_contenus() { return load_contenus(dossier_contenus(), get_langue()); }

std::optional<fs::path> chemin_illustration(const fs::path& contenus, std::string_view id) {
    // A break without an identifier has no picture; an identifier holding a
    // separator or a drive would name a file outside the folder.
    if (id.empty() || id.find_first_of("/\\:") != std::string_view::npos) return std::nullopt;
    const fs::path dossier = contenus / "illustrations";
    for (std::string_view suffixe : {"@2x.png", ".png", "@2x.gif", ".gif"}) {
        fs::path p = dossier / (std::string(id) + std::string(suffixe));
        if (est_fichier(p)) return p;
    }
    return std::nullopt;
}

std::optional<fs::path> chemin_illustration(std::string_view id) { return chemin_illustration(dossier_contenus(), id); }

}  // namespace korvel
