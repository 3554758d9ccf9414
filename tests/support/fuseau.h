#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/temps_local.h"

namespace korvel::test {

// Puts the process in a time zone for the life of the object. POSIX rule
// strings ("CET-1CEST,M3.5.0,M10.5.0/3") need no time-zone database.
class Fuseau {
public:
    explicit Fuseau(const char* tz) {
        if (const char* avant = std::getenv("TZ")) avant_ = avant;
        poser(tz);
    }
    ~Fuseau() { poser(avant_ ? avant_->c_str() : nullptr); }
    Fuseau(const Fuseau&) = delete;
    Fuseau& operator=(const Fuseau&) = delete;

private:
    std::optional<std::string> avant_;

    static void poser(const char* tz) { changer_fuseau(tz); }
};

inline constexpr const char* PARIS = "CET-1CEST,M3.5.0,M10.5.0/3";
// Brazil in 2018: summer time began at midnight, so 2018-11-04 had no 00:00.
inline constexpr const char* SAO_PAULO_2018 = "<-03>3<-02>,M11.1.0/0,M2.3.0/0";

}  // namespace korvel::test
