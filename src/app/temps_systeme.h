#pragma once

#include <QObject>

#include <functional>
#include <unordered_map>

#include "core/horloge.h"

namespace korvel {

// The system's clocks.
class HorlogeSysteme : public Horloge {
public:
    double maintenant() const override;
    double monotone() const override;
};

// One-shot timers on Qt's event loop. Precise timers: the countdown tick is
// timed to the change of the shown second and must not drift by 5 %.
class PlanificateurQt : public QObject, public Planificateur {
public:
    explicit PlanificateurQt(QObject* parent = nullptr) : QObject(parent) {}
    Id apres(int ms, std::function<void()> action) override;
    void annuler(Id id) override;
    std::size_t en_attente() const { return actions_.size(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::unordered_map<int, std::function<void()>> actions_;
};

}  // namespace korvel
