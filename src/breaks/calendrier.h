#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/jour_local.h"

namespace korvel {

// "2025-03-30"; month and day may have one digit. Nothing for anything else,
// impossible dates (2025-02-30) included.
std::optional<Date> lire_date(std::string_view texte);
std::string texte_date(Date date);

// The instant of local midnight starting that date, as the system's time zone
// rules say for it; nothing when the system cannot represent it.
std::optional<double> minuit_local(Date date);

// Calendar days from `debut` to `fin`, between local midnights, rounded so
// that days of 23 or 25 hours count as one.
std::optional<std::int64_t> jours_entre(Date debut, Date fin);

}  // namespace korvel
