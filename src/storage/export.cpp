#include "storage/export.h"

#include <cstdio>

#include "core/identite.h"
#include "core/texte.h"
#include "storage/fichiers.h"

namespace korvel {

namespace {

// A lone surrogate (kept from a journal another tool wrote) has no UTF-8
// form: the table shows the replacement character in its place.
std::string utf8_affichable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0xED && i + 2 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0xA0) {
            out += "\xEF\xBF\xBD";
            i += 2;
            continue;
        }
        out += s[i];
    }
    return out;
}

// One field as RFC 4180 has it: quoted when it holds a quote, the separator
// or a line break, inner quotes doubled; as it is otherwise. Text starting
// with "=" or "-" stays as typed: the journal is the user's own text.
std::string champ_csv(const Json* v) {
    if (!v || v->is_null()) return {};
    std::string s;
    if (v->is_bool()) return v->as_bool() ? "oui" : "non";
    if (v->is_int()) return std::to_string(v->as_int());
    if (v->is_real()) {
        write_json_real(v->as_real(), s);
    } else if (v->is_string()) {
        s = utf8_affichable(v->as_string());
    } else {
        s = dump_json(*v);
    }
    if (s.find_first_of(std::string_view("\";\r\n", 4)) == std::string::npos) return s;
    std::string cite = "\"";
    for (char c : s) {
        if (c == '"') cite += '"';
        cite += c;
    }
    cite += '"';
    return cite;
}

}  // namespace

std::string texte_csv(const std::vector<EntreeJournal>& entrees) {
    std::string out = "\xEF\xBB\xBF";
    for (size_t i = 0; i < COLONNES_JOURNAL.size(); ++i) {
        if (i) out += ';';
        out += COLONNES_JOURNAL[i];
    }
    out += '\n';
    for (const auto& e : entrees) {
        const Json obj = e.en_json();
        for (size_t i = 0; i < COLONNES_JOURNAL.size(); ++i) {
            if (i) out += ';';
            out += champ_csv(obj.find(COLONNES_JOURNAL[i]));
        }
        out += '\n';
    }
    return out;
}

std::string texte_json_export(const std::vector<EntreeJournal>& entrees) {
    Json::Array liste;
    liste.reserve(entrees.size());
    for (const auto& e : entrees) {
        auto v = parse_json(e.brut);
        liste.push_back(v ? std::move(*v) : Json());
    }
    return dump_json(Json(std::move(liste)), {.indent = 2});
}

std::optional<std::filesystem::path> exporter_journal(const std::vector<EntreeJournal>& entrees,
                                                      const std::filesystem::path& chemin) {
    try {
        const bool json = minuscules(chemin.extension().string()) == ".json";
        if (!ecrire_fichier(chemin, json ? texte_json_export(entrees) : texte_csv(entrees))) return std::nullopt;
        return chemin;
    } catch (...) {
        return std::nullopt;
    }
}

std::string nom_export_defaut(std::string_view date) {
    std::string nom = minuscules(APP_NAME);
    for (char& c : nom)
        if (c == ' ') c = '-';
    return nom + "-journal-" + std::string(date) + ".csv";
}

}  // namespace korvel
