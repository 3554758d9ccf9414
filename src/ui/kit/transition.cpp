#include "ui/kit/transition.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace korvel {

Transition::Transition(QWidget* widget, double duree_s, std::vector<double*> valeurs)
    : widget_(widget), duree_ms_(duree_s * 1000), valeurs_(std::move(valeurs)) {
    frame_.setSingleShot(true);
    frame_.setTimerType(Qt::PreciseTimer);
    connect(&frame_, &QTimer::timeout, this, [this] { pas(); });
    // No frame keeps ticking for a widget nobody sees.
    widget_->installEventFilter(this);
}

double Transition::ease(double p) { return 1 - std::pow(1 - p, 3); }

void Transition::aller_vers(const std::vector<std::optional<double>>& cibles, bool reduce_motion) {
    // A value not given keeps going where it was going: a press right after
    // the pointer came in must not freeze the hover half-way.
    const bool en_route = frame_.isActive() && cibles_.size() == valeurs_.size();
    std::vector<double> nouvelles(valeurs_.size());
    departs_.assign(valeurs_.size(), 0);
    for (std::size_t i = 0; i < valeurs_.size(); ++i) {
        departs_[i] = *valeurs_[i];
        if (i < cibles.size() && cibles[i])
            nouvelles[i] = *cibles[i];
        else
            nouvelles[i] = en_route ? cibles_[i] : *valeurs_[i];
    }
    cibles_ = std::move(nouvelles);
    frame_.stop();
    if (reduce_motion || !widget_->isVisible()) {
        atteindre();
        return;
    }
    debut_.start();
    pas();
}

void Transition::pas() {
    const double p = duree_ms_ > 0 ? std::min(1.0, debut_.nsecsElapsed() / 1e6 / duree_ms_) : 1.0;
    if (p >= 1) {
        atteindre();
        return;
    }
    const double e = ease(p);
    for (std::size_t i = 0; i < valeurs_.size(); ++i) *valeurs_[i] = departs_[i] + (cibles_[i] - departs_[i]) * e;
    widget_->update();
    frame_.start(FRAME_MS);
}

void Transition::atteindre() {
    frame_.stop();
    for (std::size_t i = 0; i < valeurs_.size() && i < cibles_.size(); ++i) *valeurs_[i] = cibles_[i];
    widget_->update();
}

bool Transition::eventFilter(QObject* objet, QEvent* event) {
    if (objet == widget_ && event->type() == QEvent::Hide && frame_.isActive()) atteindre();
    return false;
}

}  // namespace korvel
