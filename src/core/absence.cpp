#include "core/absence.h"

#include <algorithm>

namespace korvel {

Absence::Absence(SourceInactivite* source) : source_(source), vivant_(std::make_shared<Absence*>(this)) {}

void Absence::mesurer_absence(double instant, bool running, bool option) {
    if (!running || !option || !source_) return;
    const double ecart = instant - absence_sonde_;
    if (ecart < ABSENCE_PAS) return;
    absence_sonde_ = instant;
    const double compte = std::min(ecart, ABSENCE_MAX_SONDE);
    source_->secondes_inactivite(
        [vivant = std::weak_ptr<Absence*>(vivant_), record = record_, compte](std::optional<std::int64_t> idle) {
            const auto moi = vivant.lock();
            if (!moi) return;
            Absence& a = **moi;
            if (a.record_ != record) return;
            if (idle && static_cast<double>(*idle) >= ABSENCE_SEUIL) a.absence_cumul_ += compte;
        });
}

void Absence::note_phase(double instant) {
    ++record_;
    absence_cumul_ = 0.0;
    absence_sonde_ = instant;
}

}  // namespace korvel
