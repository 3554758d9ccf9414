/*
 * Turns the text printed by system tools into names, lists and yes-or-no answers, with no input or
 * output of its own. The small helpers cut the text into lines and trim them as views on the
 * caller's string, without copying; the public readers copy what they return. Unknown lines are
 * skipped rather than reported, so an unexpected output ends as an empty or false result.
 */
#include "platform/sorties_outils.h"

#include <algorithm>
#include <set>

namespace korvel {

namespace {

constexpr std::string_view BLANCS = " \t\r\n\v\f";

// The result points into the text given, which must outlive it.
std::string_view rogner(std::string_view s) {
    const auto debut = s.find_first_not_of(BLANCS);
    // For text that is all blanks; without this, substr would throw on a start of npos.
    if (debut == std::string_view::npos) return {};
    return s.substr(debut, s.find_last_not_of(BLANCS) - debut + 1);
}

// "a\nb\n" gives "a" and "b": a final line break adds no empty line, while an empty line in the
// middle is kept.
std::vector<std::string_view> lignes(std::string_view texte) {
    std::vector<std::string_view> out;
    while (!texte.empty()) {
        const auto fin = texte.find('\n');
        out.push_back(texte.substr(0, fin));
        if (fin == std::string_view::npos) break;
        texte.remove_prefix(fin + 1);
    }
    return out;
}

// substr stops at the end of a shorter text, so "fr" against "fr-" is simply false.
bool commence_par(std::string_view s, std::string_view debut) { return s.substr(0, debut.size()) == debut; }

// The first occurrence keeps its place; empty names are dropped.
void ajouter_unique(std::vector<std::string>& liste, std::string nom) {
    if (!nom.empty() && std::find(liste.begin(), liste.end(), nom) == liste.end()) liste.push_back(std::move(nom));
}

// The value of `cle = "valeur"` in a pactl property line.
std::string propriete(std::string_view ligne, std::string_view cle) {
    // From `application.process.binary = "rec"`, the key goes, then the equals sign, then the
    // quotes, leaving `rec`. A longer key with the same beginning fails at the equals sign.
    ligne = rogner(ligne);
    if (!commence_par(ligne, cle)) return {};
    ligne = rogner(ligne.substr(cle.size()));
    if (!commence_par(ligne, "=")) return {};
    ligne = rogner(ligne.substr(1));
    // The size test keeps a lone quote from being taken as both the opening and the closing one.
    if (ligne.size() >= 2 && ligne.front() == '"' && ligne.back() == '"') ligne = ligne.substr(1, ligne.size() - 2);
    return std::string(ligne);
}

}  // namespace

std::string minuscules_ascii(std::string_view texte) {
    std::string s(texte);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string nom_lsappinfo(std::string_view sortie) {
    const auto derniere = sortie.rfind('"');
    // A quote at position 0 has none before it, and 0 - 1 would wrap round to a search from the
    // end.
    if (derniere == std::string_view::npos || derniere == 0) return {};
    const auto avant = sortie.rfind('"', derniere - 1);
    if (avant == std::string_view::npos) return {};
    // In `"name"="Editor"` the last two quotes are at 7 and 14: the 6 characters from 8 give
    // "editor".
    return minuscules_ascii(sortie.substr(avant + 1, derniere - avant - 1));
}

std::vector<std::string> voix_say(std::string_view sortie) {
    std::vector<std::string> voix;
    for (std::string_view l : lignes(sortie)) {
        if (l.find("fr_FR") == std::string_view::npos && l.find("fr_CA") == std::string_view::npos) continue;
        // The name is what stands before the language code, inner spaces kept: "Voix A   fr_FR"
        // gives "Voix A".
        ajouter_unique(voix, std::string(rogner(l.substr(0, l.find("fr_")))));
    }
    return voix;
}

std::vector<std::string> voix_spd(std::string_view sortie) {
    // Columns NAME, LANGUAGE, VARIANT; a name may hold spaces, so the
    // language is the second word from the end.
    std::vector<std::string> voix;
    for (std::string_view l : lignes(sortie)) {
        l = rogner(l);
        // Read from the right: "Ma voix  fr-FR  none" loses "none", then "fr-FR", and "Ma voix"
        // remains. Lines of fewer than three words are skipped, and the heading falls out because
        // "language" is not a French code.
        const auto fin_langue = l.find_last_of(BLANCS);
        if (fin_langue == std::string_view::npos) continue;
        const std::string_view avant_variante = rogner(l.substr(0, fin_langue));
        const auto debut_langue = avant_variante.find_last_of(BLANCS);
        if (debut_langue == std::string_view::npos) continue;
        const std::string langue = minuscules_ascii(avant_variante.substr(debut_langue + 1));
        // The separator is part of the prefix, so that another code such as "frr" is not taken for
        // French.
        const bool francais = langue == "fr" || commence_par(langue, "fr-") || commence_par(langue, "fr_");
        // espeak-ng lists each voice again with every variant ("+Adam"...): the plain voice is enough.
        const bool variante = minuscules_ascii(l.substr(fin_langue + 1)) != "none";
        if (francais && !variante) ajouter_unique(voix, std::string(rogner(avant_variante.substr(0, debut_langue))));
    }
    return voix;
}

bool reduire_defaults(std::string_view sortie) { return rogner(sortie) == "1"; }

bool micro_en_usage(std::string_view flux, std::string_view sources) {
    // Monitors are kept by their index, the first column, because a recording stream names its
    // source by that index.
    std::set<std::string, std::less<>> moniteurs;
    for (std::string_view l : lignes(sources)) {
        const auto tab = l.find('\t');
        if (tab == std::string_view::npos) continue;
        std::string_view nom = l.substr(tab + 1);
        nom = rogner(nom.substr(0, nom.find('\t')));
        // The ending is 8 characters long, and something must stand before it.
        if (nom.size() > 8 && nom.substr(nom.size() - 8) == ".monitor") moniteurs.emplace(rogner(l.substr(0, tab)));
    }
    // Programs that only show a level.
    static const std::set<std::string, std::less<>> COMPTEURS = {"pavucontrol", "pavucontrol-qt", "korvel"};

    struct Flux {
        std::string source;
        std::string programme;
        bool suspendu = false;
    };
    std::vector<Flux> tous;
    for (std::string_view l : lignes(flux)) {
        // This heading opens a new record, and the lines that follow fill the last one; anything
        // before the first heading is ignored.
        if (commence_par(l, "Source Output #")) {
            tous.emplace_back();
            continue;
        }
        if (tous.empty()) continue;
        const std::string_view r = rogner(l);
        // Both "Source:" and "Corked:" are 7 characters long, hence the cuts at 7.
        if (commence_par(r, "Source:"))
            tous.back().source = std::string(rogner(r.substr(7)));
        else if (commence_par(r, "Corked:"))
            tous.back().suspendu = rogner(r.substr(7)) == "yes";
        else if (std::string p = propriete(r, "application.process.binary"); !p.empty())
            tous.back().programme = minuscules_ascii(p);
    }
    // One qualifying stream is enough. With index 1 as a monitor, a stream on source 1 is passed
    // over and an active one on source 2 counts, even if it gives no program name.
    return std::any_of(tous.begin(), tous.end(), [&](const Flux& f) {
        return !f.suspendu && !f.source.empty() && !moniteurs.contains(f.source) && !COMPTEURS.contains(f.programme);
    });
}

bool ne_pas_deranger_lu(std::string_view sortie, std::string_view si_actif) {
    // An empty expected value is refused first, or a tool that printed nothing would read as "on".
    return !si_actif.empty() && rogner(sortie) == si_actif;
}

}  // namespace korvel
