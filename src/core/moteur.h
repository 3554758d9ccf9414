#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/horloge.h"

namespace korvel {

// Pictogram of the main button.
enum class Glyphe { Lecture, Pause };

// The engine's listeners. Each is small so that a test fakes only the one it
// looks at; a listener that nobody gave hears nothing. Everything is called
// on the event loop.

// The journal's side of a phase: a record opens when a phase starts being
// timed and closes into an entry.
class JournalPhases {
public:
    virtual ~JournalPhases() = default;
    virtual void note_phase(const std::string& phase, Instant instant, double total) = 0;
    virtual void log_phase(Instant instant, bool terminee, bool sautee) = 0;
    virtual bool phase_ouverte() const = 0;
    // Drops the open record without an entry.
    virtual void oublier_phase() = 0;
};

// What shows the timer: the face, the window's colours, the break panel.
class AffichageMoteur {
public:
    virtual ~AffichageMoteur() = default;
    virtual void update_display() = 0;
    // The next update_display writes every element again.
    virtual void vider_cache_affichage() = 0;
    // `cle`: string key of the caption under the main button.
    virtual void set_bouton_principal(Glyphe glyphe, std::string_view cle) = 0;
    // The face and title of a finished series (or office day): "00:00", an empty ring.
    virtual void afficher_fin(bool bureau) = 0;
    virtual void set_titre(const std::string& titre) = 0;
    virtual void apply_theme() = 0;
    virtual void maj_panneau_pause() = 0;
    // The duration controls follow the engine's lock; the office-day fields
    // are editable only while the timer is not locked.
    virtual void refresh_durees() = 0;
    virtual void activer_champs_bureau(bool actifs) = 0;
};

// What a phase end and the timer's running state set off.
class AlertesMoteur {
public:
    virtual ~AlertesMoteur() = default;
    virtual void alert(const std::string& phase_finie, bool rattrapage) = 0;
    virtual void set_awake(bool actif) = 0;
    virtual void stop_glow() = 0;
    virtual void annoncer_bilan() = 0;
};

// Where the office-day plan puts the timer at an instant.
// What the line under the clock says of the office day; the window puts it
// into words. `heure` is the block's end, or the arrival as the user wrote it.
struct LigneBureau {
    enum class Genre { Aucune, Debut, Bloc, Reprise };
    Genre genre = Genre::Aucune;
    int bloc = 0;
    int blocs = 0;
    std::string heure;

    friend bool operator==(const LigneBureau&, const LigneBureau&) = default;
};

struct PositionPlan {
    int bloc = -1;  // -1 before the day's first block
    std::string phase;
    int session = 1;
    int sessions_total = 1;
    double total = 0.0;
    double remaining = 0.0;
    LigneBureau info;  // the line under the clock
};

class PlanBureau {
public:
    virtual ~PlanBureau() = default;
    virtual bool bureau_actif() const = 0;
    // Nothing after the day's last block or when there is no valid plan.
    virtual std::optional<PositionPlan> position(double instant) = 0;
};

struct EcouteursMoteur {
    JournalPhases* journal = nullptr;
    AffichageMoteur* affichage = nullptr;
    AlertesMoteur* alertes = nullptr;
    PlanBureau* bureau = nullptr;
};

// "04:59", "1:05:00": seconds rounded to the nearest (halves to even), never negative.
std::string format_horloge(double secondes);
// "00:25:00": always hours, minutes and seconds.
std::string format_duree(double secondes);

// The timer: phases, series, countdown, catching up after a sleep.
class Moteur {
public:
    Moteur(const Config& cfg, Horloge& horloge, Planificateur& planificateur, EcouteursMoteur ecouteurs = {});
    ~Moteur();
    Moteur(const Moteur&) = delete;
    Moteur& operator=(const Moteur&) = delete;

    // State, read by the face, the floating timer and the menu-bar item.
    const std::string& phase() const { return phase_; }
    int session() const { return session_; }
    // Changes with each phase started, and with each block of the office day
    // reached: what was said about a break belongs to one of these.
    int numero_phase() const { return numero_phase_; }
    int sessions_total() const { return sessions_total_; }
    double remaining() const { return remaining_; }
    double total() const { return total_; }
    // The end of the running phase, on the continuous clock (Horloge::monotone).
    std::optional<double> deadline() const { return deadline_; }
    bool running() const { return running_; }
    bool finished() const { return finished_; }
    const std::optional<std::string>& pause_due() const { return pause_due_; }
    // The last tick or start, on the continuous clock: a gap shows a sleep.
    double last_tick() const { return last_tick_; }
    std::optional<int> bureau_bloc() const { return bureau_bloc_; }
    const LigneBureau& bureau_info() const { return bureau_info_; }
    bool plan_suspendu() const { return plan_suspendu_; }
    bool durees_verrouillees() const { return durees_verrouillees_; }
    bool tick_en_attente() const { return tick_id_.has_value(); }
    // Whether the office-day plan drives the timer.
    bool bureau_actif() const;
    // The clock the engine reads, for the views that need the same time.
    const Horloge& horloge() const { return horloge_; }

    double phase_seconds(std::string_view phase) const;
    void start_phase(const std::string& phase, int session, double duree = 0.0);
    void next_phase();
    void finish(bool bureau = false);
    void toggle();
    void reset();
    void skip();
    // A break put off: the phase on now closes unfinished, a work phase of
    // `repit` seconds with the same session number follows, then `pause`
    // with its full length. Not in office-day mode.
    void differer_pause(const std::string& pause, double repit);
    void schedule_tick();
    void cancel_tick();
    void tick();
    void lock_settings(bool locked);
    // Aligns the state on the office-day plan at `instant`; the block index,
    // or nothing (state untouched) after the day or without a plan.
    std::optional<int> bureau_sync(double instant);
    // Office day, timer stopped and not suspended: the face follows the plan.
    void suivre_plan_a_larret();

    // Delay before the next tick, in ms, for a given remaining time.
    static int delai_tick(double remaining);

private:
    struct Sourd;
    const Config& cfg_;
    Horloge& horloge_;
    Planificateur& planificateur_;
    std::unique_ptr<Sourd> sourd_;
    JournalPhases& journal_;
    AffichageMoteur& affichage_;
    AlertesMoteur& alertes_;
    PlanBureau& plan_;

    std::string phase_ = "work";
    int session_ = 1;
    int numero_phase_ = 0;
    std::optional<int> bloc_vu_;
    int sessions_total_ = 4;
    double remaining_ = 0.0;
    double total_ = 0.0;
    std::optional<double> deadline_;
    bool running_ = false;
    bool finished_ = false;
    std::optional<std::string> pause_due_;
    double last_tick_ = 0.0;
    std::optional<Planificateur::Id> tick_id_;
    std::optional<int> bureau_bloc_;
    LigneBureau bureau_info_;
    bool plan_suspendu_ = false;
    bool durees_verrouillees_ = false;

    // The wall clock, for the office-day plan.
    double now() const { return horloge_.maintenant(); }
    // The continuous clock, for deadlines and the sleep check.
    double continu() const { return horloge_.monotone(); }
    Instant instant() const { return horloge_.instant(); }
    // Aligns on the plan and recolours when the phase changed.
    std::optional<int> aligner_sur_plan(double instant);
};

}  // namespace korvel
