#include "i18n/strings.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "core/json.h"

namespace korvel {

namespace {

struct Row {
    const char* cle;
    const char* fr;
    const char* en;
};

constexpr Row ROWS[] = {
#include "i18n/strings_table.inc"
};

std::string langue_courante = "fr";

Systeme systeme_courant = Systeme::Linux;

// Keys whose text names the menu bar or the Dock, and the key of the same
// text on a desktop with a system tray and a task bar.
constexpr std::pair<std::string_view, std::string_view> PARTIES_DU_BUREAU[] = {
    {"opt_discret_barre_titre", "opt_discret_barre_titre_plateau"},
    {"opt_discret_barre_detail", "opt_discret_barre_detail_plateau"},
};

std::string_view cle_du_systeme(std::string_view cle) {
    if (systeme_courant == Systeme::MacOS) return cle;
    for (const auto& [barre, plateau] : PARTIES_DU_BUREAU)
        if (cle == barre) return plateau;
    return cle;
}

constexpr std::string_view ESPACE_INSECABLE = "\u00a0";

// French sets ":", ";", "?", "!", "%" and the inner side of « » apart with a space
// that never breaks the line there. The table is written with plain spaces;
// they are made unbreakable here, once.
std::string typographie_francaise(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size() + 8);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        const std::string_view reste = texte.substr(i + 1);
        const bool avant_signe = !reste.empty() && std::string_view(":;?!%").find(reste[0]) != std::string_view::npos;
        const bool avant_guillemet = reste.starts_with("\u00bb");
        const bool apres_guillemet = sortie.ends_with("\u00ab");
        if (c == ' ' && (avant_signe || avant_guillemet || apres_guillemet))
            sortie += ESPACE_INSECABLE;
        else
            sortie += c;
    }
    return sortie;
}

// Parsed form of a format such as "02d" or ">8.2f".
struct Format {
    char fill = ' ';
    char align = 0;  // '<', '>', '^', '=' or 0 for the type's default
    char sign = '-';
    int width = 0;
    int precision = -1;
    char type = 0;
};

// Widths and precisions beyond this are refused: no text needs them, and a
// hand-made format could otherwise ask for gigabytes.
constexpr int CHAMP_MAX = 1000;

std::optional<Format> lire_format(std::string_view motif) {
    Format f;
    size_t i = 0;
    auto is_align = [](char c) { return c == '<' || c == '>' || c == '^' || c == '='; };
    if (motif.size() >= 2 && is_align(motif[1])) {
        f.fill = motif[0];
        f.align = motif[1];
        i = 2;
    } else if (!motif.empty() && is_align(motif[0])) {
        f.align = motif[0];
        i = 1;
    }
    if (i < motif.size() && (motif[i] == '+' || motif[i] == '-' || motif[i] == ' ')) f.sign = motif[i++];
    if (i < motif.size() && motif[i] == '0') {
        if (!f.align) {
            f.fill = '0';
            f.align = '=';
        }
        ++i;
    }
    auto nombre = [&](int& out) {
        const size_t debut = i;
        while (i < motif.size() && motif[i] >= '0' && motif[i] <= '9') ++i;
        if (i == debut) return false;
        return std::from_chars(motif.data() + debut, motif.data() + i, out).ec == std::errc();
    };
    const size_t debut_largeur = i;
    if (!nombre(f.width) && i != debut_largeur) return std::nullopt;
    if (i < motif.size() && motif[i] == '.') {
        ++i;
        if (!nombre(f.precision)) return std::nullopt;
    }
    if (f.width > CHAMP_MAX || f.precision > CHAMP_MAX) return std::nullopt;
    if (i < motif.size()) f.type = motif[i++];
    if (i != motif.size()) return std::nullopt;
    return f;
}

// Fixed notation with `precision` decimals (6 when none is given).
std::optional<std::string> fixe(double v, int precision) {
    // The largest double has 309 digits before the point.
    char buf[320 + CHAMP_MAX];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision < 0 ? 6 : precision);
    if (r.ec != std::errc()) return std::nullopt;
    return std::string(buf, r.ptr);
}

std::optional<std::string> mettre_en_forme(const Valeur& valeur, const Format& f) {
    std::string corps;
    std::string signe;
    bool numerique = true;
    const auto& v = valeur.get();
    if (const auto* s = std::get_if<std::string>(&v)) {
        if ((f.type != 0 && f.type != 's') || f.sign != '-' || f.align == '=') return std::nullopt;
        corps = *s;
        if (f.precision >= 0 && corps.size() > static_cast<size_t>(f.precision)) corps.resize(f.precision);
        numerique = false;
    } else if (const auto* n = std::get_if<std::int64_t>(&v)) {
        if (f.type == 'f' || f.type == 'F') {
            auto texte = fixe(std::fabs(static_cast<double>(*n)), f.precision);
            if (!texte) return std::nullopt;
            corps = std::move(*texte);
        } else if (f.type == 0 || f.type == 'd') {
            if (f.precision >= 0) return std::nullopt;
            const auto a = *n < 0 ? -static_cast<std::uint64_t>(*n) : static_cast<std::uint64_t>(*n);
            corps = std::to_string(a);
        } else {
            return std::nullopt;
        }
        if (*n < 0) signe = "-";
    } else {
        const double d = std::get<double>(v);
        if (f.type == 'f' || f.type == 'F') {
            auto texte = fixe(std::fabs(d), f.precision);
            if (!texte) return std::nullopt;
            corps = std::move(*texte);
        } else if (f.type == 0 && f.precision < 0) {
            write_json_real(std::fabs(d), corps);
            if (corps == "Infinity") corps = "inf";
            if (corps == "NaN") corps = "nan";
        } else {
            return std::nullopt;
        }
        if (std::signbit(d) && !std::isnan(d)) signe = "-";
    }
    if (numerique && signe.empty() && f.sign != '-') signe = std::string(1, f.sign);

    const size_t longueur = signe.size() + corps.size();
    const size_t manque = static_cast<size_t>(f.width) > longueur ? f.width - longueur : 0;
    const char align = f.align ? f.align : (numerique ? '>' : '<');
    const std::string bourre(manque, f.fill);
    switch (align) {
    case '<': return signe + corps + bourre;
    case '^': return std::string(manque / 2, f.fill) + signe + corps + std::string(manque - manque / 2, f.fill);
    case '=': return signe + bourre + corps;
    default: return bourre + signe + corps;
    }
}

const Valeur* chercher(std::initializer_list<ValeurNommee> valeurs, std::string_view nom) {
    for (const auto& v : valeurs)
        if (v.nom == nom) return &v.valeur;
    return nullptr;
}

}  // namespace

const std::map<std::string, Textes, std::less<>>& STRINGS() {
    static const auto table = [] {
        std::map<std::string, Textes, std::less<>> m;
        for (const auto& r : ROWS) {
            m["fr"][r.cle] = typographie_francaise(r.fr);
            m["en"][r.cle] = r.en;
        }
        return m;
    }();
    return table;
}

void set_langue(std::string_view langue) {
    const auto& s = STRINGS();
    langue_courante = s.find(langue) != s.end() ? std::string(langue) : std::string("fr");
}

const std::string& get_langue() { return langue_courante; }

void set_systeme(Systeme systeme) { systeme_courant = systeme; }
Systeme get_systeme() { return systeme_courant; }

std::string t(std::string_view cle) {
    cle = cle_du_systeme(cle);
    const auto& s = STRINGS();
    auto langue = s.find(langue_courante);
    if (langue == s.end()) langue = s.find("fr");
    if (auto it = langue->second.find(cle); it != langue->second.end()) return it->second;
    const auto& fr = s.find("fr")->second;
    if (auto it = fr.find(cle); it != fr.end()) return it->second;
    return std::string(cle);
}

bool remplir(std::string_view brut, std::initializer_list<ValeurNommee> valeurs, std::string& sortie) {
    sortie.clear();
    size_t i = 0;
    while (i < brut.size()) {
        const char c = brut[i];
        if (c == '}') {
            if (i + 1 < brut.size() && brut[i + 1] == '}') {
                sortie += '}';
                i += 2;
                continue;
            }
            return false;
        }
        if (c != '{') {
            sortie += c;
            ++i;
            continue;
        }
        if (i + 1 < brut.size() && brut[i + 1] == '{') {
            sortie += '{';
            i += 2;
            continue;
        }
        const size_t fin = brut.find('}', i + 1);
        if (fin == std::string_view::npos) return false;
        const std::string_view champ = brut.substr(i + 1, fin - i - 1);
        if (champ.find('{') != std::string_view::npos) return false;
        const size_t deux_points = champ.find(':');
        const std::string_view nom = champ.substr(0, deux_points);
        const std::string_view motif =
            deux_points == std::string_view::npos ? std::string_view() : champ.substr(deux_points + 1);
        const Valeur* v = chercher(valeurs, nom);
        if (!v) return false;
        const auto format = lire_format(motif);
        if (!format) return false;
        const auto texte = mettre_en_forme(*v, *format);
        if (!texte) return false;
        sortie += *texte;
        i = fin + 1;
    }
    return true;
}

std::string t(std::string_view cle, std::initializer_list<ValeurNommee> valeurs) {
    std::string brut = t(cle);
    if (valeurs.size() == 0) return brut;
    std::string sortie;
    if (!remplir(brut, valeurs, sortie)) return brut;
    return sortie;
}

}  // namespace korvel
