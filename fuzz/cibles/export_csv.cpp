// The table export of any journal the reader takes, read back by a strict
// RFC 4180 reader (fields separated by ";", records ended by a line feed):
// the header and one record per entry, fourteen fields each, every field
// equal to the entry's value as the table writes it, quotes, separators and
// line breaks inside notes included.

#include <optional>
#include <string>
#include <vector>

#include "cibles/outils_fuzz.h"
#include "storage/export.h"
#include "storage/journal.h"
#include "storage/texte_json.h"

using namespace korvel;

namespace {

using Enregistrement = std::vector<std::string>;

// Nothing for a text that breaks the format: a quote inside an unquoted
// field, anything but a separator or the end of the record after a closing
// quote, a quoted field never closed, a last record without its line feed.
std::optional<std::vector<Enregistrement>> lire_csv(std::string_view t) {
    std::vector<Enregistrement> lignes;
    Enregistrement ligne;
    std::string champ;
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i] == '"') {
            for (++i;; ++i) {
                if (i >= t.size()) return std::nullopt;
                if (t[i] == '"') {
                    if (i + 1 < t.size() && t[i + 1] == '"') {
                        champ += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                champ += t[i];
            }
            if (i >= t.size() || (t[i] != ';' && t[i] != '\n')) return std::nullopt;
        } else {
            while (i < t.size() && t[i] != ';' && t[i] != '\n') {
                if (t[i] == '"' || t[i] == '\r') return std::nullopt;
                champ += t[i++];
            }
            if (i >= t.size()) return std::nullopt;
        }
        ligne.push_back(std::move(champ));
        champ.clear();
        if (t[i] == '\n') {
            lignes.push_back(std::move(ligne));
            ligne.clear();
        }
        ++i;
    }
    return lignes;
}

// A lone surrogate has no UTF-8 form: the table shows U+FFFD in its place.
std::string sans_surrogats(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) == 0xED && i + 2 < s.size() &&
            (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0xA0) {
            out += "\xEF\xBF\xBD";
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string attendu(const Json* v) {
    if (!v || v->is_null()) return {};
    if (v->is_bool()) return v->as_bool() ? "oui" : "non";
    if (v->is_int()) return std::to_string(v->as_int());
    if (v->is_string()) return sans_surrogats(v->as_string());
    std::string s;
    if (v->is_real()) write_json_real(v->as_real(), s);
    else s = dump_json(*v);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lu = lire_journal(fuzz::texte(data, size));
    if (!lu) return 0;
    const std::string csv = texte_csv(*lu);
    VERIFIER(csv.rfind("\xEF\xBB\xBF", 0) == 0);
    VERIFIER(utf8_valide(csv));
    const auto table = lire_csv(std::string_view(csv).substr(3));
    VERIFIER(table);
    VERIFIER(table->size() == lu->size() + 1);
    VERIFIER((*table)[0] == Enregistrement(COLONNES_JOURNAL.begin(), COLONNES_JOURNAL.end()));
    for (std::size_t n = 0; n < lu->size(); ++n) {
        const Json objet = (*lu)[n].en_json();
        const Enregistrement& ligne = (*table)[n + 1];
        VERIFIER(ligne.size() == COLONNES_JOURNAL.size());
        for (std::size_t c = 0; c < COLONNES_JOURNAL.size(); ++c) VERIFIER(ligne[c] == attendu(objet.find(COLONNES_JOURNAL[c])));
    }
    return 0;
}
