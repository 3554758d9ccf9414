#pragma once

#include <cstdint>
#include <functional>

namespace korvel {

// An instant read on both clocks: the wall clock dates things and lays the
// office day; the continuous clock measures how long things last.
struct Instant {
    double mur = 0.0;
    double continu = 0.0;
};

// Where the program reads the time.
class Horloge {
public:
    virtual ~Horloge() = default;
    // Wall clock: seconds since the epoch. The user or the network may set it.
    virtual double maintenant() const = 0;
    // Continuous clock: seconds since an arbitrary origin. It keeps counting
    // while the computer sleeps and no change of the system time moves it,
    // so phases last their real length and still end during a sleep.
    virtual double monotone() const = 0;

    Instant instant() const { return {maintenant(), monotone()}; }
};

// One-shot timers on the event loop.
class Planificateur {
public:
    using Id = std::uint64_t;
    virtual ~Planificateur() = default;
    // Runs `action` once, on the event loop, after about `ms` milliseconds.
    virtual Id apres(int ms, std::function<void()> action) = 0;
    // Cancelling a timer that already ran or was cancelled does nothing.
    virtual void annuler(Id id) = 0;
};

}  // namespace korvel
