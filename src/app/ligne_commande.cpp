/*
 * Turns the command line into a Demande, and builds the help, version and error texts. One table
 * ties each order to its option name and its bus method, and every lookup in either direction
 * reads it. The arguments are read once, left to right: the first refusal, help or version request
 * ends the reading. An error travels as a string-table key plus the offending argument, and
 * becomes text only in texte_erreur.
 */
#include "app/ligne_commande.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/identite.h"
#include "i18n/strings.h"

namespace korvel {

namespace {

struct NomOrdre {
    Ordre ordre;
    std::string_view nom;
    std::string_view methode;
    bool demarre;
};

// Every Ordre needs its row here: entree() dereferences what it finds without testing for the end.
constexpr std::array<NomOrdre, 7> ORDRES{{
    {Ordre::Toggle, "toggle", "Toggle", true},
    {Ordre::Start, "start", "Start", true},
    {Ordre::Pause, "pause", "Pause", false},
    {Ordre::Skip, "skip", "Skip", false},
    {Ordre::Reset, "reset", "Reset", false},
    {Ordre::Show, "show", "Show", true},
    {Ordre::Quit, "quit", "Quit", false},
}};

const NomOrdre& entree(Ordre ordre) {
    return *std::find_if(ORDRES.begin(), ORDRES.end(), [ordre](const NomOrdre& o) { return o.ordre == ordre; });
}

// The toolkit's own options, which a desktop's session manager may pass when
// it starts the program again; those of the first list take a value.
constexpr std::array<std::string_view, 12> OPTIONS_TOOLKIT_VALEUR = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle", "-display", "-geometry", "-style", "-stylesheet", "-session",
};
// Compared whole, so "-sync=1" matches neither list and is refused as an unknown option.
constexpr std::array<std::string_view, 5> OPTIONS_TOOLKIT = {"-reverse", "-widgetcount", "-nograb", "-dograb",
                                                             "-sync"};

template <std::size_t N>
bool parmi(const std::array<std::string_view, N>& liste, std::string_view nom) {
    return std::find(liste.begin(), liste.end(), nom) != liste.end();
}

// Starts from a fresh Demande, so the orders read before the error are dropped with the rest.
Demande refus(std::string cle, std::string argument) {
    Demande d;
    d.action = Demande::Action::Erreur;
    d.erreur = std::move(cle);
    d.argument = std::move(argument);
    return d;
}

Demande reponse(Demande::Action action) {
    Demande d;
    d.action = action;
    return d;
}

}  // namespace

std::string_view nom_ordre(Ordre ordre) { return entree(ordre).nom; }
std::string_view methode_ordre(Ordre ordre) { return entree(ordre).methode; }
bool ordre_demarre(Ordre ordre) { return entree(ordre).demarre; }

// The name comes without its dashes and must match exactly, case included; Korvel::sonder passes
// over a name that gives nothing.
std::optional<Ordre> ordre_nomme(std::string_view nom) {
    for (const NomOrdre& o : ORDRES)
        if (o.nom == nom) return o.ordre;
    return std::nullopt;
}

std::optional<Ordre> ordre_de_methode(std::string_view methode) {
    for (const NomOrdre& o : ORDRES)
        if (o.methode == methode) return o.ordre;
    return std::nullopt;
}

// `json` needs no test of its own: lire_arguments refuses it without `statut`.
bool Demande::ouvre_fenetre() const {
    return action == Action::Lancer && ordres.empty() && !statut && !export_vers;
}

Demande lire_arguments(const std::vector<std::string>& arguments) {
    Demande d;
    // The toolkit's list begins with the program's name, as argv does, even when `arguments` is
    // empty.
    d.arguments_toolkit.push_back(arguments.empty() ? std::string("korvel") : arguments.front());
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--") {
            // Nothing the program takes comes after it.
            if (i + 1 < arguments.size()) return refus("cli_argument_en_trop", arguments[i + 1]);
            break;
        }
        // As GNU programs do, these two answer at once, whatever follows.
        if (a == "-h" || a == "--help") return reponse(Demande::Action::Aide);
        if (a == "-V" || a == "--version") return reponse(Demande::Action::Version);
        if (a.rfind("--", 0) != 0) {
            if (parmi(OPTIONS_TOOLKIT, a)) {
                d.arguments_toolkit.push_back(a);
                continue;
            }
            // Without "=", find gives npos and the whole argument is kept; `nom == a` below then
            // means that the value is the next argument.
            const std::string nom = a.substr(0, a.find('='));
            if (parmi(OPTIONS_TOOLKIT_VALEUR, nom)) {
                d.arguments_toolkit.push_back(a);
                if (nom == a) {
                    if (i + 1 >= arguments.size()) return refus("cli_argument_manquant", a);
                    d.arguments_toolkit.push_back(arguments[++i]);
                }
                continue;
            }
            // A lone "-" is no option: it falls to the refusal below, as do plain words and an
            // empty argument.
            if (a.size() > 1 && a[0] == '-') return refus("cli_option_inconnue", a);
            return refus("cli_argument_en_trop", a);
        }
        // --name or --name=value
        const std::size_t egal = a.find('=');
        // For "--export=a.csv", `egal` is 8, so 6 characters are taken from index 2: "export".
        const std::string nom = a.substr(2, egal == std::string::npos ? std::string::npos : egal - 2);
        // Only the first "=" splits, so a value may hold others; "--export=" gives an empty value,
        // not an absent one.
        const std::optional<std::string> valeur =
            egal == std::string::npos ? std::nullopt : std::optional<std::string>(a.substr(egal + 1));
        if (nom == "export") {
            if (valeur) {
                d.export_vers = *valeur;
            } else {
                if (i + 1 >= arguments.size()) return refus("cli_argument_manquant", "--export");
                // Taken as it stands, even with leading dashes: "--export --status" exports to
                // "--status".
                d.export_vers = arguments[++i];
            }
            if (d.export_vers->empty()) return refus("cli_argument_manquant", "--export");
            continue;
        }
        const std::optional<Ordre> ordre = ordre_nomme(nom);
        const bool connue = ordre || nom == "status" || nom == "json";
        if (!connue) return refus("cli_option_inconnue", egal == std::string::npos ? a : a.substr(0, egal));
        if (valeur) return refus("cli_sans_argument", "--" + nom);
        // Orders keep their sequence and their repeats: "--skip --skip" gives two.
        if (ordre)
            d.ordres.push_back(*ordre);
        else if (nom == "status")
            d.statut = true;
        else
            d.json = true;
    }
    // Tested after the loop, so "--json --status" is as good as the reverse.
    if (d.json && !d.statut) return refus("cli_json_sans_statut", "--json");
    return d;
}

std::string texte_aide() { return t("cli_aide") + "\n"; }

std::string texte_version() { return std::string(APP_NAME) + " " + VERSION + "\n"; }

std::string texte_erreur(const Demande& demande) {
    return t(demande.erreur, {{"option", demande.argument}}) + "\n" + t("cli_essaie_aide") + "\n";
}

}  // namespace korvel
