#include "app/temps_systeme.h"

#include <QTimerEvent>

#include <chrono>

#include "platform/horloge_continue.h"

namespace korvel {

double HorlogeSysteme::maintenant() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double HorlogeSysteme::monotone() const { return secondes_continues(); }

Planificateur::Id PlanificateurQt::apres(int ms, std::function<void()> action) {
    const int id = startTimer(std::max(0, ms), Qt::PreciseTimer);
    if (id == 0) return 0;
    actions_[id] = std::move(action);
    return static_cast<Id>(id);
}

void PlanificateurQt::annuler(Id id) {
    const auto it = actions_.find(static_cast<int>(id));
    if (it == actions_.end()) return;
    killTimer(it->first);
    actions_.erase(it);
}

void PlanificateurQt::timerEvent(QTimerEvent* event) {
    const int id = event->timerId();
    killTimer(id);
    const auto it = actions_.find(id);
    if (it == actions_.end()) return;
    auto action = std::move(it->second);
    actions_.erase(it);
    action();
}

}  // namespace korvel
