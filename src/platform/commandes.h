#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/systeme.h"

namespace korvel {

// A child process: the program and its arguments, passed as they are
// (no shell in between unless the program is one).
struct Commande {
    std::string programme;
    std::vector<std::string> arguments;

    friend bool operator==(const Commande&, const Commande&) = default;
};

// Literals that a text cannot leave, whatever it holds.
// POSIX shell: '…', a quote inside becomes '\''.
std::string litteral_shell(std::string_view texte);
// AppleScript: "…", with backslash, quote and line breaks escaped.
std::string litteral_applescript(std::string_view texte);
// PowerShell: '…', every kind of single quote it knows doubled.
std::string litteral_powershell(std::string_view texte);

// The phase-end sound. macOS: one shell that plays the file twice; other
// systems: the first player of `lecteurs_son` that exists. Windows plays
// tones instead (tonalites_windows): nothing here.
std::optional<Commande> commande_son(Systeme systeme, bool fin_travail);
inline constexpr const char* SON_AUTRES = "/usr/share/sounds/freedesktop/stereo/complete.oga";
// Players for a sound file, best first: the one the Part names, then others
// found on common desktops.
std::vector<Commande> lecteurs_son(std::string_view fichier);

struct Tonalite {
    int frequence;  // Hz
    int duree_ms;
};
std::array<Tonalite, 3> tonalites_windows(bool fin_travail);

// A sentence said aloud. `voix` empty: the system's voice. `langue` ("fr",
// "en") tells the speech service of other systems which language it reads.
Commande commande_parole(Systeme systeme, std::string_view texte, std::string_view voix, std::string_view langue);

// A system notification. `compagnon`: the notifying companion application of
// macOS, when it is installed; `icone`: the program's icon file, for other systems.
Commande commande_notification(Systeme systeme, std::string_view message, std::string_view titre,
                               const std::optional<std::string>& compagnon = std::nullopt,
                               std::string_view icone = {});

// macOS: keeps the system awake as long as process `pid` lives.
Commande commande_eveil_macos(long pid);
// Windows: the execution state flags, held (on) or back to normal (off).
std::uint32_t etat_execution_windows(bool actif);

// macOS: the front application's identifier, then its name.
Commande commande_application_devant();
Commande commande_nom_application(std::string_view identifiant);

// The installed voices: `say -v ?` on macOS, the speech service's list elsewhere.
std::optional<Commande> commande_liste_voix(Systeme systeme);

// macOS: the reduce-motion preference.
Commande commande_reduire_animations();

// Opening an address with the default handler; nothing on Windows, where the
// shell is asked directly.
std::optional<Commande> commande_ouvrir_lien(Systeme systeme, std::string_view adresse);

// The sound server's recording streams and its sources (PulseAudio or PipeWire).
Commande commande_flux_enregistrement();
Commande commande_sources();

// The do-not-disturb setting of a desktop that keeps it where a tool reads
// it (GNOME and Unity, Cinnamon, MATE with gsettings; Xfce with
// xfconf-query), and the answer that means it is on. `bureau`:
// $XDG_CURRENT_DESKTOP, names separated by colons. Nothing for the others
// (KDE tells its notification service's Inhibited property instead).
struct RequeteCalme {
    Commande commande;
    std::string_view si_actif;
};
std::optional<RequeteCalme> requete_ne_pas_deranger(std::string_view bureau);

}  // namespace korvel
