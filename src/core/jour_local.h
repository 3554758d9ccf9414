#pragma once

#include <optional>
#include <string>

namespace korvel {

// A calendar date, as the journal and the settings write it ("%Y-%m-%d").
struct Date {
    int annee = 1970;
    int mois = 1;  // 1 to 12
    int jour = 1;  // 1 to 31

    friend bool operator==(const Date&, const Date&) = default;
};

// The local calendar date of an instant (seconds since the epoch).
Date jour_local(double instant);

// The instant at which the local clock of `jour` shows `minutes` after
// midnight. When the clock goes back and shows that time twice, the first
// time; when it jumps over that time, the instant of the jump.
double instant_local(const Date& jour, int minutes);

// Instants of several times of the same day, converted with the zone's
// offsets looked up once (the plan of a day asks for three).
class HeuresDuJour {
public:
    explicit HeuresDuJour(const Date& jour);
    double instant(int minutes) const;

private:
    Date jour_;
    long long minuit_naif_;  // the day's midnight as if the zone were UTC
    // One offset for the whole day when none changes from the day before to
    // the day after; otherwise each time is looked up on its own.
    std::optional<long long> decalage_;
};

// "%H:%M" of an instant in local time.
std::string heure_minute_locale(double instant);

}  // namespace korvel
