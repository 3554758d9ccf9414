#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/horloge.h"
#include "storage/texte_json.h"

namespace korvel {

inline constexpr std::string_view HISTO_PATH = ".korvel_historique.json";
// The shortest phase that gets an entry, in seconds.
inline constexpr double MIN_DUREE_LOG = 3.0;

// The longest duration an entry is read with, in seconds: a day.
inline constexpr std::int64_t DUREE_ENTREE_MAX = 86400;

// One closed phase of the journal. `brut` is the entry's JSON text as it is
// stored, every key kept in its order, unknown ones included; the other
// fields are read from it for the statistics and the choice of breaks (a
// missing or mistyped value reads as empty, 0 or false).
struct EntreeJournal {
    std::string brut;
    std::string date;   // "%Y-%m-%d"
    std::string debut;  // "%H:%M:%S"
    std::string fin;
    std::string type;   // work, short, long, dej
    // Durations read from the file are clamped to 0 .. DUREE_ENTREE_MAX.
    std::int64_t duree_prevue = 0;
    std::int64_t duree_reelle = 0;
    bool terminee = false;
    bool sautee = false;
    std::string mode;   // classique, bureau
    std::int64_t absent_s = 0;
    std::string pause_id;
    std::string etat;
    std::optional<bool> pause_faite;
    std::string ressenti;  // mieux, pareil, moins_bien

    friend bool operator==(const EntreeJournal&, const EntreeJournal&) = default;
    // The entry as a JSON object, keys in stored order.
    Json en_json() const;
    // Reads the typed fields of an object and writes `brut` in the journal's format.
    static EntreeJournal depuis_json(const Json& objet);
};

struct LectureJournal {
    std::vector<EntreeJournal> entrees;
    // The current journal exists but could not be read: it must be set aside
    // before anything overwrites it.
    bool illisible = false;
};

// Reads the journal from `home` (current name, then the older names).
LectureJournal load_historique(const std::filesystem::path& home);

// Parses a journal text; nothing when it is not a JSON array (a NUL byte
// anywhere makes it none).
std::optional<std::vector<EntreeJournal>> lire_journal(std::string_view texte);

// The exact text written for a list of entries.
std::string texte_journal(const std::vector<EntreeJournal>& entrees);

// Writes the whole list to `home`/.korvel_historique.json, atomically.
bool save_historique(const std::vector<EntreeJournal>& entrees, const std::filesystem::path& home);

// Renames an unreadable journal aside, as .korvel_historique.json.illisible-YYYYMMDD-HHMMSS
// (with a number added if that name is taken). Returns the new path, or nothing.
std::optional<std::filesystem::path> mettre_de_cote(const std::filesystem::path& home, double maintenant);

// Local calendar date and time of day of an instant.
std::string date_locale(double instant);   // "%Y-%m-%d"
std::string heure_locale(double instant);  // "%H:%M:%S"

// What an entry takes besides the open record and the flags.
struct ContexteEntree {
    bool bureau = false;
    double absence_cumul = 0.0;
    std::string intention;  // trimmed by the caller
    // The guided break proposed during this break, if any.
    std::optional<std::string> pause_id;
    std::string etat;  // empty: none chosen, or all is well
    std::optional<bool> pause_faite;
    std::string ressenti;
};

// The journal of one run: the list, the open record of the running phase and
// the last break entry, which the break panel may still complete.
class Journal {
public:
    explicit Journal(std::filesystem::path home);

    const std::vector<EntreeJournal>& historique() const { return entrees_; }
    bool illisible() const { return illisible_; }

    // Opens the record of a phase starting at `maintenant` with length `total`.
    // The waiting block before an office day gets none. Returns whether one opened.
    bool note_phase(const std::string& phase, Instant maintenant, double total);
    // Closes the open record into an entry, appends and saves it. Returns
    // whether an entry was written (none without a record, or under MIN_DUREE_LOG).
    // The dates and times are the wall clock's; the length is measured on the
    // continuous clock, so that a change of the system time does not alter it.
    bool log_phase(Instant maintenant, bool terminee, bool sautee, const ContexteEntree& ctx);
    bool phase_ouverte() const { return ouvert_.has_value(); }
    void oublier_phase() { ouvert_.reset(); }
    // The last break entry, until the next record opens.
    const EntreeJournal* entree_pause() const;
    // Writes the break panel's answers into the last break entry and saves.
    bool majorer_entree_pause(std::optional<bool> pause_faite, const std::string& ressenti, double maintenant);

    // Saves the list; an unreadable journal is first set aside, named after `maintenant`.
    bool sauver_a(double maintenant);

private:
    struct Ouvert {
        std::string type;
        Instant debut;
        double prevue;
    };
    std::filesystem::path home_;
    std::vector<EntreeJournal> entrees_;
    bool illisible_ = false;
    std::optional<Ouvert> ouvert_;
    std::optional<std::size_t> entree_pause_;
};

}  // namespace korvel
