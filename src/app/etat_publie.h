#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/horloge.h"

namespace korvel {

class Moteur;

// What the running program tells scripts and status bars about its timer. It
// changes only when something happens (a phase starts, pauses, resumes or
// ends, the settings or the language change): while the clock counts down it
// holds the end instant, from which a reader works out the time left.
struct EtatPublie {
    long pid = 0;
    std::string langue = "fr";
    std::string phase = "work";
    bool running = false;
    bool finished = false;
    // Started, then stopped by the user (an office day suspended).
    bool en_pause = false;
    bool bureau = false;
    // The clock on the face moves: a running phase, or an office day that
    // follows the plan while stopped.
    bool decompte = false;
    // While it counts down: the end, on the wall clock (seconds since the
    // epoch) and on the continuous clock; otherwise both 0.
    double fin = 0.0;
    double fin_continue = 0.0;
    // While it does not count down: the time left as the face shows it.
    double remaining = 0.0;
    double total = 0.0;
    int session = 1;
    int sessions_total = 1;
    // The office day's line under the clock.
    std::string bureau_info;

    // Equal for a reader: an end instant that moved by less than half a
    // second (the same end computed again) is the same.
    bool meme_que(const EtatPublie& autre) const;
};

// The state of the engine at `instant`.
EtatPublie etat_moteur(const Moteur& moteur, Instant instant, long pid, std::string langue);

// Where the state is published: in the user's runtime folder, or in the home
// folder on systems without one. `runtime`: $XDG_RUNTIME_DIR, maybe empty.
std::filesystem::path chemin_etat(const std::filesystem::path& home, std::string_view runtime);

// The file's text, and back; nothing for a text that is not such a file.
std::string texte_etat(const EtatPublie& etat);
std::optional<EtatPublie> lire_etat(std::string_view texte);

// Seconds left at `maintenant`, whole as the face shows them (a second that
// has begun counts).
double secondes_restantes(const EtatPublie& etat, Instant maintenant);

// One line for a status bar in the language now current: "Travail 24:59",
// "Pause 03:12 (en pause)", "Terminé".
std::string ligne_statut(const EtatPublie& etat, Instant maintenant);
// The same as one JSON object, in the form waybar reads (text, tooltip,
// class, alt, percentage) followed by the timer's fields.
std::string json_statut(const EtatPublie& etat, Instant maintenant);
// What --status --json prints when no program runs.
std::string json_absent();

// Writes the state to its file when it differs from what was last written.
class PublicationEtat {
public:
    explicit PublicationEtat(std::filesystem::path chemin) : chemin_(std::move(chemin)) {}
    // True when the state changed (and the file was written, or tried).
    bool publier(const EtatPublie& etat);
    // Removes the file on the way out, if it is still ours.
    void retirer();
    const std::filesystem::path& chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
    std::optional<EtatPublie> dernier_;
};

}  // namespace korvel
