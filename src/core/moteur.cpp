#include "core/moteur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/arrondi.h"
#include "core/identite.h"
#include "core/phases.h"

namespace korvel {

namespace {

long long secondes_entieres(double secondes) {
    return secondes > 0 ? arrondi_pair(std::min(secondes, 1e15)) : 0;  // negative and NaN count as 0
}

int entier_borne(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -1'000'000'000, 1'000'000'000));
}

constexpr int MAX_RATTRAPAGE = 500;
constexpr double SEUIL_SOMMEIL = 20.0;

}  // namespace

std::string format_horloge(double secondes) {
    const long long s = secondes_entieres(secondes);
    char buf[48];
    if (s < 3600)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

std::string format_duree(double secondes) {
    const long long s = secondes_entieres(secondes);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

// Listeners nobody gave.
struct Moteur::Sourd final : JournalPhases, AffichageMoteur, AlertesMoteur, PlanBureau {
    void note_phase(const std::string&, Instant, double) override {}
    void log_phase(Instant, bool, bool) override {}
    bool phase_ouverte() const override { return false; }
    void oublier_phase() override {}
    void update_display() override {}
    void vider_cache_affichage() override {}
    void set_bouton_principal(Glyphe, std::string_view) override {}
    void afficher_fin(bool) override {}
    void set_titre(const std::string&) override {}
    void apply_theme() override {}
    void maj_panneau_pause() override {}
    void refresh_durees() override {}
    void activer_champs_bureau(bool) override {}
    void alert(const std::string&, bool) override {}
    void set_awake(bool) override {}
    void stop_glow() override {}
    void annoncer_bilan() override {}
    bool bureau_actif() const override { return false; }
    std::optional<PositionPlan> position(double) override { return std::nullopt; }
};

Moteur::Moteur(const Config& cfg, Horloge& horloge, Planificateur& planificateur, EcouteursMoteur e)
    : cfg_(cfg),
      horloge_(horloge),
      planificateur_(planificateur),
      sourd_(std::make_unique<Sourd>()),
      journal_(e.journal ? *e.journal : *sourd_),
      affichage_(e.affichage ? *e.affichage : *sourd_),
      alertes_(e.alertes ? *e.alertes : *sourd_),
      plan_(e.bureau ? *e.bureau : *sourd_) {
    last_tick_ = continu();
}

Moteur::~Moteur() { cancel_tick(); }

bool Moteur::bureau_actif() const { return plan_.bureau_actif(); }

double Moteur::phase_seconds(std::string_view p) const {
    if (p == "work") return cfg_.nombre(cles::work);
    if (p == "short") return cfg_.nombre(cles::short_);
    if (p == "long") return cfg_.nombre(cles::long_);
    return 0.0;
}

void Moteur::start_phase(const std::string& p, int s, double duree) {
    ++numero_phase_;
    phase_ = p;
    session_ = s;
    sessions_total_ = entier_borne(cfg_.entier(cles::cycles));
    total_ = duree != 0.0 ? duree : phase_seconds(p);
    remaining_ = total_;
    if (running_) journal_.note_phase(phase_, instant(), total_);
    deadline_ = running_ ? std::optional<double>(continu() + remaining_) : std::nullopt;
    // A phase not started yet is started, not resumed, even after a pause in the last one.
    if (!running_) affichage_.set_bouton_principal(Glyphe::Lecture, "bouton_demarrer");
    affichage_.apply_theme();
    affichage_.update_display();
    affichage_.maj_panneau_pause();
}

void Moteur::next_phase() {
    if (pause_due_ && phase_ == "work") {
        const std::string due = *pause_due_;
        pause_due_.reset();
        start_phase(due, session_);
        return;
    }
    if (phase_ == "work") {
        if (session_ >= cfg_.entier(cles::cycles)) {
            finish();
            return;
        }
        const std::int64_t every = std::max<std::int64_t>(1, cfg_.entier(cles::long_every));
        start_phase(session_ % every == 0 ? "long" : "short", session_);
        return;
    }
    start_phase("work", session_ + 1);
}

void Moteur::finish(bool bureau) {
    running_ = false;
    deadline_.reset();
    finished_ = true;
    alertes_.set_awake(false);
    cancel_tick();
    affichage_.vider_cache_affichage();
    remaining_ = 0.0;
    lock_settings(false);
    affichage_.set_bouton_principal(Glyphe::Lecture, "bouton_demarrer");
    affichage_.afficher_fin(bureau);
    affichage_.maj_panneau_pause();
    alertes_.annoncer_bilan();
}

void Moteur::toggle() {
    alertes_.stop_glow();
    if (finished_) {
        reset();
        return;
    }
    if (bureau_actif()) {
        if (running_) {
            running_ = false;
            plan_suspendu_ = true;
            affichage_.set_bouton_principal(Glyphe::Lecture, "bouton_suivre");
            alertes_.set_awake(false);
            cancel_tick();
        } else {
            const std::string avant = phase_;
            if (!bureau_sync(now())) return;
            running_ = true;
            plan_suspendu_ = false;
            last_tick_ = continu();
            bureau_bloc_ = bureau_sync(now());
            // After a suspension the plan may have moved on to another block.
            if (phase_ != avant) affichage_.apply_theme();
            journal_.note_phase(phase_, instant(), total_);
            affichage_.set_bouton_principal(Glyphe::Pause, "bouton_pause");
            lock_settings(true);
            alertes_.set_awake(true);
            affichage_.maj_panneau_pause();
            schedule_tick();
        }
        affichage_.update_display();
        return;
    }
    if (running_) {
        remaining_ = std::max(0.0, deadline_.value_or(continu()) - continu());
        running_ = false;
        deadline_.reset();
        affichage_.set_bouton_principal(Glyphe::Lecture, "bouton_reprendre");
        alertes_.set_awake(false);
        cancel_tick();
    } else {
        running_ = true;
        last_tick_ = continu();
        deadline_ = continu() + remaining_;
        // A phase that starts being timed now may be a break to show.
        const bool debut = !journal_.phase_ouverte();
        if (debut) journal_.note_phase(phase_, instant(), total_);
        affichage_.set_bouton_principal(Glyphe::Pause, "bouton_pause");
        lock_settings(true);
        alertes_.set_awake(true);
        schedule_tick();
        if (debut) affichage_.maj_panneau_pause();
    }
    affichage_.update_display();
}

void Moteur::reset() {
    alertes_.stop_glow();
    if (running_ || (!finished_ && remaining_ < total_)) journal_.log_phase(instant(), false, false);
    journal_.oublier_phase();
    if (bureau_actif()) {
        running_ = false;
        plan_suspendu_ = false;
        finished_ = false;
        bureau_bloc_.reset();
        alertes_.set_awake(false);
        cancel_tick();
        lock_settings(false);
        affichage_.set_bouton_principal(Glyphe::Lecture, "bouton_suivre");
        affichage_.vider_cache_affichage();
        if (!bureau_sync(now())) {
            finish(true);
            return;
        }
        affichage_.apply_theme();
        affichage_.update_display();
        affichage_.maj_panneau_pause();
        return;
    }
    running_ = false;
    finished_ = false;
    deadline_.reset();
    alertes_.set_awake(false);
    cancel_tick();
    affichage_.vider_cache_affichage();
    lock_settings(false);
    affichage_.set_bouton_principal(Glyphe::Lecture, "bouton_demarrer");
    start_phase("work", 1);
    affichage_.set_titre(APP_NAME);
}

void Moteur::skip() {
    alertes_.stop_glow();
    if (bureau_actif()) return;
    // Skipping a break counts as a skipped break; lunch never gets here,
    // since the office day ignores skips.
    if (running_ || remaining_ < total_) journal_.log_phase(instant(), false, korvel::est_pause(phase_));
    if (finished_) return;
    next_phase();
    if (running_) {
        deadline_ = continu() + remaining_;
        schedule_tick();
    }
}

void Moteur::differer_pause(const std::string& pause, double repit) {
    // The office day's plan keeps its hours.
    if (bureau_actif() || finished_) return;
    // The break's glow would go on framing the screen during the work put before it.
    alertes_.stop_glow();
    if (running_ || remaining_ < total_) journal_.log_phase(instant(), false, false);
    pause_due_ = pause;
    start_phase("work", session_, repit);
    if (running_) schedule_tick();
}

int Moteur::delai_tick(double r) {
    // In the last second the tick aims at the end itself: a timer cut to whole
    // ms may wake just before it, with 00:00 shown, and the rule below would
    // then hold the phase a whole second longer.
    if (r > 0.0 && r < 1.0) return std::clamp(static_cast<int>(std::ceil(r * 1000.0)), 60, 1000);
    const double frac = r - std::trunc(r);
    const int delai = frac > 0.02 ? static_cast<int>(frac * 1000.0) : 1000;
    return std::clamp(delai, 60, 1000);
}

void Moteur::schedule_tick() {
    cancel_tick();
    if (!running_) return;
    tick_id_ = planificateur_.apres(delai_tick(remaining_), [this] { tick(); });
}

void Moteur::cancel_tick() {
    if (tick_id_) planificateur_.annuler(*tick_id_);
    tick_id_.reset();
}

void Moteur::tick() {
    tick_id_.reset();
    // The sleep check and the countdown go by the continuous clock: a change
    // of the system time neither ends a phase early nor lengthens it.
    const double t = continu();
    const bool slept = t - last_tick_ > SEUIL_SOMMEIL;
    last_tick_ = t;

    if (bureau_actif() && running_) {
        const std::optional<int> avant = bureau_bloc_;
        const std::optional<int> bloc = bureau_sync(now());
        if (!bloc) {
            const std::string finie = phase_;
            journal_.log_phase(instant(), true, false);
            finish(true);
            alertes_.alert(finie, slept);
        } else {
            bureau_bloc_ = bloc;
            if (avant && *avant != *bloc) {
                journal_.log_phase(instant(), true, false);
                journal_.note_phase(phase_, instant(), total_);
                // A block boundary is a phase start: the window takes the new
                // phase's colour and the break panel opens or closes.
                affichage_.apply_theme();
                affichage_.update_display();
                affichage_.maj_panneau_pause();
                const std::string finie = *avant == -1 ? "attente" : phase_ == "work" ? "short" : "work";
                alertes_.alert(finie, slept);
            } else {
                affichage_.update_display();
            }
        }
        schedule_tick();
        return;
    }

    if (running_ && deadline_) {
        remaining_ = *deadline_ - t;
        if (remaining_ <= 0) {
            std::optional<std::string> finie;
            int garde = 0;
            // Time by which a phase overran is taken from the next ones, so a
            // long sleep consumes whole phases in order.
            while (remaining_ <= 0 && !finished_ && garde < MAX_RATTRAPAGE) {
                ++garde;
                const double depassement = -remaining_;
                finie = phase_;
                remaining_ = 0.0;
                journal_.log_phase(instant(), true, false);
                next_phase();
                if (finished_) break;
                remaining_ = total_ - depassement;
                deadline_ = continu() + remaining_;
            }
            affichage_.update_display();
            if (finie) alertes_.alert(*finie, slept);
        } else {
            affichage_.update_display();
        }
    }
    schedule_tick();
}

void Moteur::lock_settings(bool locked) {
    durees_verrouillees_ = locked || bureau_actif();
    affichage_.refresh_durees();
    affichage_.activer_champs_bureau(!locked);
}

void Moteur::suivre_plan_a_larret() {
    if (!bureau_actif() || running_ || finished_ || plan_suspendu_) return;
    if (aligner_sur_plan(now())) affichage_.update_display();
}

std::optional<int> Moteur::aligner_sur_plan(double instant) {
    const std::string avant = phase_;
    const std::optional<int> bloc = bureau_sync(instant);
    if (bloc && phase_ != avant) affichage_.apply_theme();
    return bloc;
}

std::optional<int> Moteur::bureau_sync(double instant) {
    std::optional<PositionPlan> p = plan_.position(instant);
    if (!p) return std::nullopt;
    if (p->bloc != bloc_vu_) {
        bloc_vu_ = p->bloc;
        ++numero_phase_;
    }
    phase_ = std::move(p->phase);
    session_ = p->session;
    sessions_total_ = p->sessions_total;
    total_ = p->total;
    remaining_ = p->remaining;
    bureau_info_ = std::move(p->info);
    return p->bloc;
}

}  // namespace korvel
