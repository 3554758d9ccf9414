#include "breaks/calendrier.h"

#include <cmath>
#include <cstdio>
#include <ctime>


namespace korvel {

namespace {

bool bissextile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int jours_du_mois(int a, int m) {
    constexpr int JOURS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && bissextile(a) ? 29 : JOURS[m - 1];
}

// Reads 1 to `max` digits at `pos`; nothing when there are none or more.
std::optional<int> nombre(std::string_view s, std::size_t& pos, std::size_t min, std::size_t max) {
    const std::size_t debut = pos;
    int n = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        n = n * 10 + (s[pos] - '0');
        ++pos;
        if (pos - debut > max) return std::nullopt;
    }
    if (pos - debut < min) return std::nullopt;
    return n;
}

}  // namespace

std::optional<Date> lire_date(std::string_view s) {
    std::size_t pos = 0;
    const auto a = nombre(s, pos, 4, 4);
    if (!a || pos >= s.size() || s[pos++] != '-') return std::nullopt;
    const auto m = nombre(s, pos, 1, 2);
    if (!m || pos >= s.size() || s[pos++] != '-') return std::nullopt;
    const auto j = nombre(s, pos, 1, 2);
    if (!j || pos != s.size()) return std::nullopt;
    if (*a < 1 || *m < 1 || *m > 12 || *j < 1 || *j > jours_du_mois(*a, *m)) return std::nullopt;
    return Date{*a, *m, *j};
}

std::string texte_date(Date d) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d", d.annee, d.mois, d.jour);
    return tampon;
}

std::optional<double> minuit_local(Date d) {
    std::tm tm{};
    tm.tm_year = d.annee - 1900;
    tm.tm_mon = d.mois - 1;
    tm.tm_mday = d.jour;
    tm.tm_isdst = -1;  // let the system decide whether summer time applies that day
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<double>(t);
}

std::optional<std::int64_t> jours_entre(Date debut, Date fin) {
    const auto a = minuit_local(debut);
    const auto b = minuit_local(fin);
    if (!a || !b) return std::nullopt;
    return static_cast<std::int64_t>(std::llround((*b - *a) / 86400.0));
}

}  // namespace korvel
