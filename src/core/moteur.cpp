#include "core/moteur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/arrondi.h"
#include "core/identite.h"
#include "core/texte.h"
#include "i18n/strings.h"

namespace korvel {

namespace {

struct Libelle {
    std::string_view phase;
    std::string_view cle;
};

constexpr Libelle PHASE_LABELS[] = {
    {"work", "phase_travail"},     {"short", "phase_pause"},   {"long", "phase_pause_longue"},
    {"attente", "phase_avant_debut"}, {"dej", "phase_dejeuner"},
};

const Libelle* chercher_libelle(std::string_view phase) {
    for (const auto& l : PHASE_LABELS)
        if (l.phase == phase) return &l;
    return nullptr;
}

long long secondes_entieres(double secondes) {
    return secondes > 0 ? arrondi_pair(std::min(secondes, 1e15)) : 0;  // negative and NaN count as 0
}

int entier_borne(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -1'000'000'000, 1'000'000'000));
}

constexpr int MAX_RATTRAPAGE = 500;
constexpr double SEUIL_SOMMEIL = 20.0;

}  // namespace

std::string libelle_phase(std::string_view phase) {
    const Libelle* l = chercher_libelle(phase);
    return t(l ? l->cle : phase);
}

std::string libelle_phase(std::string_view phase, std::string_view repli) {
    const Libelle* l = chercher_libelle(phase);
    return l ? t(l->cle) : std::string(repli);
}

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

Moteur::Moteur(Config& cfg, Horloge& horloge, Planificateur& planificateur, MoteurHote& hote)
    : cfg_(cfg), horloge_(horloge), planificateur_(planificateur), hote_(hote) {
    last_tick = now();
}

Moteur::~Moteur() { cancel_tick(); }

double Moteur::phase_seconds(std::string_view p) const {
    if (p != "work" && p != "short" && p != "long") return 0.0;
    return cfg_.nombre(p);
}

void Moteur::start_phase(const std::string& p, int s, double duree) {
    phase = p;
    session = s;
    sessions_total = entier_borne(cfg_.entier("cycles"));
    total = duree != 0.0 ? duree : phase_seconds(p);
    remaining = total;
    if (running) hote_.note_phase(phase);
    deadline = running ? std::optional<double>(now() + remaining) : std::nullopt;
    hote_.apply_theme();
    hote_.update_display();
    hote_.maj_panneau_pause();
}

void Moteur::next_phase() {
    if (pause_due && phase == "work") {
        const std::string due = *pause_due;
        pause_due.reset();
        start_phase(due, session);
        return;
    }
    if (phase == "work") {
        if (session >= cfg_.entier("cycles")) {
            finish();
            return;
        }
        const std::int64_t every = std::max<std::int64_t>(1, cfg_.entier("long_every"));
        start_phase(session % every == 0 ? "long" : "short", session);
        return;
    }
    start_phase("work", session + 1);
}

void Moteur::finish(bool bureau) {
    running = false;
    deadline.reset();
    finished = true;
    hote_.set_awake(false);
    cancel_tick();
    hote_.vider_cache_affichage();
    remaining = 0.0;
    lock_settings(false);
    hote_.set_bouton_principal(Glyphe::Lecture, t("bouton_demarrer"));
    hote_.afficher_fin(t(bureau ? "phase_journee_terminee" : "phase_terminee"),
                       t(bureau ? "a_demain" : "toutes_sessions_faites"));
    hote_.set_titre(std::string(APP_NAME) + " - " + minuscules(t("phase_terminee")));
    hote_.maj_panneau_pause();
    hote_.annoncer_bilan();
}

void Moteur::toggle() {
    hote_.stop_glow();
    if (finished) {
        reset();
        return;
    }
    if (hote_.bureau_actif()) {
        if (running) {
            running = false;
            plan_suspendu = true;
            hote_.set_bouton_principal(Glyphe::Lecture, t("bouton_suivre"));
            hote_.set_awake(false);
            cancel_tick();
        } else {
            if (!hote_.bureau_sync(now())) return;
            running = true;
            plan_suspendu = false;
            last_tick = now();
            bureau_bloc = hote_.bureau_sync(now());
            hote_.note_phase(phase);
            hote_.set_bouton_principal(Glyphe::Pause, t("bouton_pause"));
            lock_settings(true);
            hote_.set_awake(true);
            schedule_tick();
        }
        hote_.update_display();
        return;
    }
    if (running) {
        remaining = std::max(0.0, deadline.value_or(now()) - now());
        running = false;
        deadline.reset();
        hote_.set_bouton_principal(Glyphe::Lecture, t("bouton_reprendre"));
        hote_.set_awake(false);
        cancel_tick();
    } else {
        running = true;
        last_tick = now();
        deadline = now() + remaining;
        if (!hote_.phase_ouverte()) hote_.note_phase(phase);
        hote_.set_bouton_principal(Glyphe::Pause, t("bouton_pause"));
        lock_settings(true);
        hote_.set_awake(true);
        schedule_tick();
    }
    hote_.update_display();
}

void Moteur::reset() {
    hote_.stop_glow();
    if (running || (!finished && remaining < total)) hote_.log_phase(false, false);
    hote_.oublier_phase();
    if (hote_.bureau_actif()) {
        running = false;
        plan_suspendu = false;
        finished = false;
        bureau_bloc.reset();
        hote_.set_awake(false);
        cancel_tick();
        lock_settings(false);
        hote_.set_bouton_principal(Glyphe::Lecture, t("bouton_suivre"));
        hote_.vider_cache_affichage();
        if (!hote_.bureau_sync(now())) {
            finish(true);
            return;
        }
        hote_.apply_theme();
        hote_.update_display();
        hote_.maj_panneau_pause();
        return;
    }
    running = false;
    finished = false;
    deadline.reset();
    hote_.set_awake(false);
    cancel_tick();
    hote_.vider_cache_affichage();
    lock_settings(false);
    hote_.set_bouton_principal(Glyphe::Lecture, t("bouton_demarrer"));
    start_phase("work", 1);
    hote_.set_titre(APP_NAME);
}

void Moteur::skip() {
    hote_.stop_glow();
    if (hote_.bureau_actif()) return;
    if (running || remaining < total) hote_.log_phase(false, est_pause());
    if (finished) return;
    next_phase();
    if (running) {
        deadline = now() + remaining;
        schedule_tick();
    }
}

int Moteur::delai_tick(double r) {
    const double frac = r - std::trunc(r);
    const int delai = frac > 0.02 ? static_cast<int>(frac * 1000.0) : 1000;
    return std::clamp(delai, 60, 1000);
}

void Moteur::schedule_tick() {
    cancel_tick();
    if (!running) return;
    tick_id = planificateur_.apres(delai_tick(remaining), [this] { tick(); });
}

void Moteur::cancel_tick() {
    if (tick_id) planificateur_.annuler(*tick_id);
    tick_id.reset();
}

void Moteur::tick() {
    tick_id.reset();
    const double instant = now();
    const bool slept = instant - last_tick > SEUIL_SOMMEIL;
    last_tick = instant;

    if (hote_.bureau_actif() && running) {
        const std::optional<int> avant = bureau_bloc;
        const std::optional<int> bloc = hote_.bureau_sync(instant);
        if (!bloc) {
            const std::string finie = phase;
            hote_.log_phase(true, false);
            finish(true);
            hote_.alert(finie, slept);
        } else {
            bureau_bloc = bloc;
            hote_.update_display();
            if (avant && *avant != *bloc) {
                hote_.log_phase(true, false);
                hote_.note_phase(phase);
                const std::string finie = *avant == -1 ? "attente" : phase == "work" ? "short" : "work";
                hote_.alert(finie, slept);
            }
        }
        schedule_tick();
        return;
    }

    if (running && deadline) {
        remaining = *deadline - instant;
        if (remaining <= 0) {
            std::optional<std::string> finie;
            int garde = 0;
            // Time by which a phase overran is taken from the next ones, so a
            // long sleep consumes whole phases in order.
            while (remaining <= 0 && !finished && garde < MAX_RATTRAPAGE) {
                ++garde;
                const double depassement = -remaining;
                finie = phase;
                remaining = 0.0;
                hote_.log_phase(true, false);
                next_phase();
                if (finished) break;
                remaining = total - depassement;
                deadline = now() + remaining;
            }
            hote_.update_display();
            if (finie) hote_.alert(*finie, slept);
        } else {
            hote_.update_display();
        }
    }
    schedule_tick();
}

void Moteur::lock_settings(bool locked) {
    durees_verrouillees = locked || hote_.bureau_actif();
    hote_.refresh_durees();
    hote_.activer_champs_bureau(!locked);
}

}  // namespace korvel
