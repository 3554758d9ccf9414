/*
 * Checks how the words of a command line become a `Demande`, and how its orders and errors turn
 * into names and messages. `mots` splits a line into arguments, `lire_arguments` reads them, and
 * `resume` flattens the result into one string, so that a whole reading is compared at once with a
 * line of the table. The message texts depend on the language set with `set_langue`, which is
 * shared by the process.
 */
#include "app/ligne_commande.h"

#include <gtest/gtest.h>

#include <sstream>

#include "i18n/strings.h"

namespace korvel {
namespace {

// A reading of the command line, as one comparable line.
std::string resume(const Demande& d) {
    std::ostringstream o;
    switch (d.action) {
    case Demande::Action::Aide: return "aide";
    case Demande::Action::Version: return "version";
    case Demande::Action::Erreur: return "erreur " + d.erreur + " " + d.argument;
    case Demande::Action::Lancer: break;
    }
    // Reached by `Lancer` alone. Orders keep the sequence in which they were typed, whereas
    // status, json and export come in a fixed one: "--json --status" and "--status --json" both
    // give "lancer status json".
    o << "lancer";
    for (Ordre ordre : d.ordres) o << " " << nom_ordre(ordre);
    if (d.statut) o << " status";
    if (d.json) o << " json";
    if (d.export_vers) o << " export=" << *d.export_vers;
    // Starts at 1 because the toolkit's list, like argv, begins with the program's name.
    for (std::size_t i = 1; i < d.arguments_toolkit.size(); ++i) o << " qt:" << d.arguments_toolkit[i];
    if (d.ouvre_fenetre()) o << " (fenetre)";
    return o.str();
}

std::vector<std::string> mots(const std::string& ligne) {
    // The reader expects the program's name first, as in argv, so even an empty line gives one
    // word.
    std::vector<std::string> v{"korvel"};
    std::istringstream in(ligne);
    // Splits on blanks without any quoting, so the table cannot express an argument that is empty
    // or contains a space.
    for (std::string m; in >> m;) v.push_back(m);
    return v;
}

// An expected refusal is the message's key followed by the offending word, cut before any "=":
// "--bogus=3" is reported as "--bogus". The first word that settles the matter wins, so "-h
// --bogus" gives the help and "--bogus -h" the error.
TEST(LigneCommande, ReadsOrdersQueriesAndRefusals) {
    const struct {
        const char* ligne;
        const char* attendu;
    } cas[] = {
        {"", "lancer (fenetre)"},
        {"--toggle", "lancer toggle"},
        {"--reset --start --status", "lancer reset start status"},
        {"--skip --pause --show --quit", "lancer skip pause show quit"},
        {"--status --json", "lancer status json"},
        {"--json --status", "lancer status json"},
        {"--export journal.csv", "lancer export=journal.csv"},
        {"--export=sortie.json --status", "lancer status export=sortie.json"},
        // As GNU programs do, --help and --version answer when they are read.
        {"--toggle --help", "aide"},
        {"-h --bogus", "aide"},
        {"--bogus -h", "erreur cli_option_inconnue --bogus"},
        {"-V", "version"},
        {"--version --status", "version"},
        // A session manager that starts the program again passes the toolkit's options.
        {"-session 1a2b -platform xcb -reverse", "lancer qt:-session qt:1a2b qt:-platform qt:xcb qt:-reverse (fenetre)"},
        {"-style=fusion --toggle", "lancer toggle qt:-style=fusion"},
        {"--bogus", "erreur cli_option_inconnue --bogus"},
        {"--stat", "erreur cli_option_inconnue --stat"},
        {"--bogus=3", "erreur cli_option_inconnue --bogus"},
        {"-x", "erreur cli_option_inconnue -x"},
        {"-toggle", "erreur cli_option_inconnue -toggle"},
        {"journal.csv", "erreur cli_argument_en_trop journal.csv"},
        {"-- --toggle", "erreur cli_argument_en_trop --toggle"},
        {"--export", "erreur cli_argument_manquant --export"},
        {"--export=", "erreur cli_argument_manquant --export"},
        {"-platform", "erreur cli_argument_manquant -platform"},
        {"--toggle=1", "erreur cli_sans_argument --toggle"},
        {"--status=short", "erreur cli_sans_argument --status"},
        {"--json", "erreur cli_json_sans_statut --json"},
    };
    for (const auto& c : cas) EXPECT_EQ(resume(lire_arguments(mots(c.ligne))), c.attendu) << "korvel " << c.ligne;
}

TEST(LigneCommande, OrderNamesGoBothWaysAndOnlyThreeStartTheProgram) {
    for (Ordre o : {Ordre::Toggle, Ordre::Start, Ordre::Pause, Ordre::Skip, Ordre::Reset, Ordre::Show, Ordre::Quit}) {
        EXPECT_EQ(ordre_nomme(nom_ordre(o)), o);
        EXPECT_EQ(ordre_de_methode(methode_ordre(o)), o);
        // Compares two booleans, so an order that wrongly starts the program fails just as one
        // that wrongly does not.
        EXPECT_EQ(ordre_demarre(o), o == Ordre::Toggle || o == Ordre::Start || o == Ordre::Show) << nom_ordre(o);
    }
    // Names are case-sensitive: the capitalised form belongs to the method names, as "Skip" shows
    // below.
    EXPECT_EQ(ordre_nomme("Toggle"), std::nullopt);
    EXPECT_EQ(methode_ordre(Ordre::Skip), "Skip");
}

TEST(LigneCommande, MessagesInBothLanguages) {
    // Read once and rendered in both languages: the request holds a message key, and the text is
    // chosen when `texte_erreur` is called.
    const Demande inconnue = lire_arguments(mots("--bogus"));
    set_langue("fr");
    EXPECT_EQ(texte_erreur(inconnue),
              "korvel\u00a0: option inconnue «\u00a0--bogus\u00a0»\n"
              "Essaie «\u00a0korvel --help\u00a0» pour en savoir plus.\n");
    // `rfind` with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(texte_aide().rfind("Utilisation\u00a0: korvel [OPTION]...\n", 0), 0u);
    set_langue("en");
    EXPECT_EQ(texte_erreur(inconnue),
              "korvel: unrecognized option '--bogus'\nTry 'korvel --help' for more information.\n");
    const std::string aide = texte_aide();
    EXPECT_EQ(aide.rfind("Usage: korvel [OPTION]...\n", 0), 0u);
    // Every option the program reads is in its help.
    for (const char* option : {"--toggle", "--start", "--pause", "--skip", "--reset", "--show", "--quit", "--status",
                               "--json", "--export=FILE", "-h, --help", "-V, --version"})
        EXPECT_NE(aide.find(option), std::string::npos) << option;
    EXPECT_EQ(texte_version(), "Korvel 1.0\n");
    // Puts French back, so that a later test in the same process does not inherit English.
    set_langue("fr");
}

}  // namespace
}  // namespace korvel
