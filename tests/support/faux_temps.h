#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <utility>

#include "core/horloge.h"

namespace korvel::test {

// A clock and a timer queue that move only when the test says so. Timers are
// due on the continuous clock; a sleep of the computer moves the wall clock and
// the continuous clock at once and fires overdue timers only on waking; a
// change of the system time moves the wall clock alone.
class FauxTemps : public Horloge, public Planificateur {
public:
    explicit FauxTemps(double mur = 1'780'000'000.0) : ecart_mur_(mur - mono_) {}

    // Read from the continuous clock, so that the wall clock at an instant
    // does not depend on how many steps led there (a large number summed
    // step by step would drift by its rounding).
    double maintenant() const override { return mono_ + ecart_mur_; }
    double monotone() const override { return mono_; }

    Id apres(int ms, std::function<void()> action) override {
        const Id id = ++dernier_;
        file_.emplace(id, Minuteur{mono_ + ms / 1000.0, std::move(action)});
        return id;
    }
    void annuler(Id id) override { file_.erase(id); }

    // Lets `secondes` pass, firing every timer when it falls due.
    void avancer(double secondes) {
        const double fin = mono_ + secondes;
        while (true) {
            auto prochain = suivant();
            if (prochain == file_.end() || prochain->second.echeance > fin + 1e-9) break;
            const double pas = prochain->second.echeance - mono_;
            if (pas > 0) deplacer(pas);
            auto action = std::move(prochain->second.action);
            file_.erase(prochain);
            // Timers due at the same instant share one wake-up of the program.
            if (!dernier_reveil_ || *dernier_reveil_ != mono_) ++reveils_;
            dernier_reveil_ = mono_;
            action();
        }
        deplacer(fin - mono_);
    }

    // The computer sleeps: no timer runs until it wakes, then the overdue ones run.
    void dormir(double secondes) {
        deplacer(secondes);
        avancer(0);
    }

    // The system time is set by `secondes` (back when negative); nothing else moves.
    void changer_heure(double secondes) { ecart_mur_ += secondes; }
    // The system time is set to `instant`.
    void poser_heure(double instant) { ecart_mur_ = instant - mono_; }

    std::size_t en_attente() const { return file_.size(); }
    // How many times timers woke the program (distinct instants at which some fired).
    int reveils() const { return reveils_; }
    // Delay of the next timer due, in ms, or -1.
    double prochain_delai_ms() const {
        double best = -1;
        for (const auto& [id, m] : file_)
            if (best < 0 || m.echeance - mono_ < best) best = m.echeance - mono_;
        return best < 0 ? -1 : std::round(best * 1000.0);
    }

private:
    struct Minuteur {
        double echeance;
        std::function<void()> action;
    };
    double mono_ = 1000.0;
    double ecart_mur_;
    Id dernier_ = 0;
    std::map<Id, Minuteur> file_;
    int reveils_ = 0;
    std::optional<double> dernier_reveil_;

    void deplacer(double s) { mono_ += s; }
    std::map<Id, Minuteur>::iterator suivant() {
        auto best = file_.end();
        for (auto it = file_.begin(); it != file_.end(); ++it)
            if (best == file_.end() || it->second.echeance < best->second.echeance) best = it;
        return best;
    }
};

}  // namespace korvel::test
