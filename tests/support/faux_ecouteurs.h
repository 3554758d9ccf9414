#pragma once

#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/moteur.h"
#include "i18n/strings.h"

namespace korvel::test {

// Listens to the engine in place of the journal, the window, the alerts and
// the office-day plan, and keeps a trace of what it was told. A test passes
// only the listeners it looks at.
class FauxEcouteurs : public JournalPhases, public AffichageMoteur, public AlertesMoteur, public PlanBureau {
public:
    struct Entree {
        std::string type;
        double duree;  // on the continuous clock
        bool terminee;
        bool sautee;
        double debut_mur;
        double fin_mur;
    };

    // Phase and start (continuous clock) of the open record.
    std::optional<std::pair<std::string, double>> ouvert;
    double ouvert_mur = 0;
    std::vector<Entree> entrees;
    std::vector<std::pair<std::string, bool>> alertes;
    std::vector<bool> awake;
    std::string bouton;  // caption of the main button, in the current language
    Glyphe glyphe = Glyphe::Lecture;
    std::string titre;
    std::optional<bool> fin;  // the finished face, and whether of an office day
    int affichages = 0;
    int themes = 0;
    int panneau = 0;
    int glow_arretes = 0;

    bool bureau = false;
    // Answers of the office-day plan, in order; the last one stays.
    std::deque<std::optional<PositionPlan>> plan;

    EcouteursMoteur tous() { return {this, this, this, this}; }

    // As the journal: the waiting block before an office day gets no record.
    void note_phase(const std::string& phase, Instant instant, double) override {
        if (phase == "attente") {
            ouvert.reset();
            return;
        }
        ouvert = {{phase, instant.continu}};
        ouvert_mur = instant.mur;
    }
    void log_phase(Instant instant, bool terminee, bool sautee) override {
        if (!ouvert) return;
        entrees.push_back({ouvert->first, instant.continu - ouvert->second, terminee, sautee, ouvert_mur, instant.mur});
        ouvert.reset();
    }
    bool phase_ouverte() const override { return ouvert.has_value(); }
    void oublier_phase() override { ouvert.reset(); }

    void update_display() override { ++affichages; }
    void vider_cache_affichage() override {}
    void set_bouton_principal(Glyphe g, std::string_view cle) override {
        glyphe = g;
        bouton = t(cle);
    }
    void afficher_fin(bool de_bureau) override { fin = de_bureau; }
    void set_titre(const std::string& t) override { titre = t; }
    void apply_theme() override { ++themes; }
    void maj_panneau_pause() override { ++panneau; }
    void refresh_durees() override {}
    void activer_champs_bureau(bool) override {}

    void alert(const std::string& phase, bool rattrapage) override { alertes.emplace_back(phase, rattrapage); }
    void set_awake(bool actif) override { awake.push_back(actif); }
    void stop_glow() override { ++glow_arretes; }
    void annoncer_bilan() override {}

    bool bureau_actif() const override { return bureau; }
    std::optional<PositionPlan> position(double) override {
        if (plan.empty()) return std::nullopt;
        auto r = plan.front();
        if (plan.size() > 1) plan.pop_front();
        return r;
    }

    // Entries as "type:seconds[:fin][:sautee]", for compact checks.
    std::vector<std::string> resume() const {
        std::vector<std::string> out;
        for (const auto& e : entrees)
            out.push_back(e.type + ":" + std::to_string(static_cast<long>(std::lround(e.duree))) +
                          (e.terminee ? ":fin" : "") + (e.sautee ? ":sautee" : ""));
        return out;
    }
};

// A position of the office-day plan.
inline PositionPlan bloc(int index, const std::string& phase, double remaining = 600, LigneBureau info = {}) {
    return {.bloc = index, .phase = phase, .session = 1, .sessions_total = 6, .total = 3000,
            .remaining = remaining, .info = std::move(info)};
}

}  // namespace korvel::test
