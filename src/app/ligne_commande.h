#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// What a script or a key binding asks of the running program.
enum class Ordre { Toggle, Start, Pause, Skip, Reset, Show, Quit };

// "toggle", "start"... the option's name without its dashes, and the name
// an order travels under from one launch to the other.
std::string_view nom_ordre(Ordre ordre);
std::optional<Ordre> ordre_nomme(std::string_view nom);
// The D-Bus method of an order: "Toggle", "Start"...
std::string_view methode_ordre(Ordre ordre);
std::optional<Ordre> ordre_de_methode(std::string_view methode);
// Orders that start the program when none runs: there is then a window to show
// or a timer to start. The others have nothing to act on.
bool ordre_demarre(Ordre ordre);

// The command line, read without the toolkit.
struct Demande {
    enum class Action { Lancer, Aide, Version, Erreur };
    Action action = Action::Lancer;
    // In the order given.
    std::vector<Ordre> ordres;
    bool statut = false;
    bool json = false;
    std::optional<std::string> export_vers;
    // The program's name, then the toolkit's own options with their values,
    // for the toolkit to read.
    std::vector<std::string> arguments_toolkit;
    // Action::Erreur: the string key of the message and the argument it names.
    std::string erreur;
    std::string argument;

    // Nothing but the window: the options only act on the program and leave.
    bool ouvre_fenetre() const;
};

// `arguments`: the whole command line, the program's name first.
Demande lire_arguments(const std::vector<std::string>& arguments);

// The texts printed for --help, --version and a refused command line, in
// the language now current; each ends with a line feed.
std::string texte_aide();
std::string texte_version();
std::string texte_erreur(const Demande& demande);

// Exit status of a command line the program refused.
inline constexpr int CODE_USAGE = 2;

}  // namespace korvel
