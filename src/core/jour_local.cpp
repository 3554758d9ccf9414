#include "core/jour_local.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/temps_local.h"

namespace korvel {

namespace {

constexpr long long JOUR = 86400;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long jours_depuis_epoque(long long a, unsigned m, unsigned j) {
    a -= m <= 2;
    const long long ere = (a >= 0 ? a : a - 399) / 400;
    const auto annee_ere = static_cast<unsigned>(a - ere * 400);
    const unsigned jour_annee = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const unsigned jour_ere = annee_ere * 365 + annee_ere / 4 - annee_ere / 100 + jour_annee;
    return ere * 146097 + static_cast<long long>(jour_ere) - 719468;
}

// The date `jours` days after 1970-01-01.
Date jour_civil(long long jours) {
    jours += 719468;
    const long long ere = (jours >= 0 ? jours : jours - 146096) / 146097;
    const auto jour_ere = static_cast<unsigned>(jours - ere * 146097);
    const unsigned annee_ere = (jour_ere - jour_ere / 1460 + jour_ere / 36524 - jour_ere / 146096) / 365;
    const unsigned jour_annee = jour_ere - (365 * annee_ere + annee_ere / 4 - annee_ere / 100);
    const unsigned mp = (5 * jour_annee + 2) / 153;
    const auto jour = static_cast<int>(jour_annee - (153 * mp + 2) / 5 + 1);
    const auto mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const auto annee = static_cast<int>(static_cast<long long>(annee_ere) + ere * 400 + (mois <= 2));
    return {annee, mois, jour};
}

// What the local clock shows at `t`, counted as seconds of a UTC calendar.
// Without an answer from the system the zone counts as UTC.
long long civil_local(long long t) {
    std::tm tm{};
    if (!temps_local(static_cast<std::time_t>(t), tm)) return t;
    return jours_depuis_epoque(tm.tm_year + 1900LL, static_cast<unsigned>(tm.tm_mon + 1),
                               static_cast<unsigned>(tm.tm_mday)) *
               JOUR +
           tm.tm_hour * 3600LL + tm.tm_min * 60LL + tm.tm_sec;
}

long long decalage(long long t) { return civil_local(t) - t; }

long long minuit_naif(const Date& j) {
    return jours_depuis_epoque(j.annee, static_cast<unsigned>(j.mois), static_cast<unsigned>(j.jour)) * JOUR;
}

// The instant whose local clock shows `naif`, by the rules of instant_local.
long long depuis_naif(long long naif) {
    const long long avant = decalage(naif - JOUR);
    const long long apres = decalage(naif + JOUR);
    const long long c1 = naif - avant;
    const long long c2 = naif - apres;
    const bool v1 = civil_local(c1) == naif;
    const bool v2 = civil_local(c2) == naif;
    if (v1 && v2) return std::min(c1, c2);
    if (v1) return c1;
    if (v2) return c2;
    // Skipped by a jump of the clock: the first instant whose clock reads
    // `naif` or later, found between the two readings.
    long long bas = std::min(c1, c2);
    long long haut = std::max(c1, c2);
    if (civil_local(haut) < naif) return haut;
    while (haut - bas > 1) {
        const long long milieu = bas + (haut - bas) / 2;
        if (civil_local(milieu) >= naif)
            haut = milieu;
        else
            bas = milieu;
    }
    return civil_local(bas) >= naif ? bas : haut;
}

}  // namespace

Date jour_local(double instant) {
    if (!std::isfinite(instant)) return Date{};
    const auto t = static_cast<long long>(std::floor(std::clamp(instant, -1e14, 1e14)));
    const long long civil = civil_local(t);
    const long long jours = civil >= 0 ? civil / JOUR : (civil - JOUR + 1) / JOUR;
    return jour_civil(jours);
}

double instant_local(const Date& jour, int minutes) {
    return static_cast<double>(depuis_naif(minuit_naif(jour) + minutes * 60LL));
}

HeuresDuJour::HeuresDuJour(const Date& jour) : jour_(jour), minuit_naif_(minuit_naif(jour)) {
    const long long veille = decalage(minuit_naif_ - JOUR);
    const long long midi = decalage(minuit_naif_ + JOUR / 2);
    const long long lendemain = decalage(minuit_naif_ + 2 * JOUR);
    if (veille == midi && midi == lendemain) decalage_ = midi;
}

double HeuresDuJour::instant(int minutes) const {
    const long long naif = minuit_naif_ + minutes * 60LL;
    return static_cast<double>(decalage_ ? naif - *decalage_ : depuis_naif(naif));
}

std::string heure_minute_locale(double instant) {
    std::tm tm{};
    if (!temps_local(static_cast<std::time_t>(std::floor(instant)), tm)) return "--:--";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", tm.tm_hour, tm.tm_min);
    return buf;
}

}  // namespace korvel
