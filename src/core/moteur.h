#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/horloge.h"
#include "storage/config.h"

namespace korvel {

// Pictogram of the main button.
enum class Glyphe { Lecture, Pause };

// What the phase engine asks of the rest of the application. Everything is
// called on the event loop.
class MoteurHote {
public:
    virtual ~MoteurHote() = default;

    // Journal: open a record for the phase starting now; close the open
    // record into an entry; whether one is open; drop it without an entry.
    virtual void note_phase(const std::string& phase) = 0;
    virtual void log_phase(bool terminee, bool sautee) = 0;
    virtual bool phase_ouverte() const = 0;
    virtual void oublier_phase() = 0;

    // Face and window.
    virtual void update_display() = 0;
    virtual void vider_cache_affichage() = 0;
    virtual void set_bouton_principal(Glyphe glyphe, const std::string& libelle) = 0;
    // The face of a finished series: "00:00", these two lines, an empty ring.
    virtual void afficher_fin(const std::string& libelle, const std::string& ligne) = 0;
    // Window title; also recorded by the display cache.
    virtual void set_titre(const std::string& titre) = 0;
    virtual void apply_theme() = 0;
    virtual void maj_panneau_pause() = 0;

    // Alerts.
    virtual void alert(const std::string& phase_finie, bool rattrapage) = 0;
    virtual void set_awake(bool actif) = 0;
    virtual void stop_glow() = 0;
    virtual void annoncer_bilan() = 0;

    // Office day: whether the mode is on; align the engine on the plan at
    // `instant` and give the block index (-1 before the start), or nothing
    // after the end or when the plan is invalid.
    virtual bool bureau_actif() const = 0;
    virtual std::optional<int> bureau_sync(double instant) = 0;

    // Duration controls and office-day fields follow the lock.
    virtual void refresh_durees() = 0;
    virtual void activer_champs_bureau(bool actifs) = 0;
};

// Label of a phase in the current language; an unknown phase shows its own name.
std::string libelle_phase(std::string_view phase);
// The same, with `repli` for an unknown phase.
std::string libelle_phase(std::string_view phase, std::string_view repli);

// "04:59", "1:05:00": seconds rounded to the nearest (halves to even), never negative.
std::string format_horloge(double secondes);
// "00:25:00": always hours, minutes and seconds.
std::string format_duree(double secondes);

// The timer: phases, series, countdown, catching up after a sleep.
class Moteur {
public:
    Moteur(Config& cfg, Horloge& horloge, Planificateur& planificateur, MoteurHote& hote);
    ~Moteur();
    Moteur(const Moteur&) = delete;
    Moteur& operator=(const Moteur&) = delete;

    // State, read by the face, the floating timer and the menu-bar item.
    std::string phase = "work";
    int session = 1;
    int sessions_total = 4;
    double remaining = 0.0;
    double total = 0.0;
    std::optional<double> deadline;
    bool running = false;
    bool finished = false;
    std::optional<std::string> pause_due;
    double last_tick = 0.0;
    std::optional<Planificateur::Id> tick_id;
    std::optional<int> bureau_bloc;
    std::string bureau_info;
    bool plan_suspendu = false;
    bool durees_verrouillees = false;

    double phase_seconds(std::string_view phase) const;
    void start_phase(const std::string& phase, int session, double duree = 0.0);
    void next_phase();
    void finish(bool bureau = false);
    void toggle();
    void reset();
    void skip();
    void schedule_tick();
    void cancel_tick();
    void tick();
    void lock_settings(bool locked);

    // Delay before the next tick, in ms, for a given remaining time.
    static int delai_tick(double remaining);

private:
    Config& cfg_;
    Horloge& horloge_;
    Planificateur& planificateur_;
    MoteurHote& hote_;

    double now() const { return horloge_.maintenant(); }
    bool est_pause() const { return phase == "short" || phase == "long"; }
};

}  // namespace korvel
