#pragma once

#include <cstdint>
#include <functional>

namespace korvel {

// Where the program reads the time. Deadlines follow the wall clock, so that
// a sleep of the computer or a change of the system time moves them too.
class Horloge {
public:
    virtual ~Horloge() = default;
    // Wall clock: seconds since the epoch.
    virtual double maintenant() const = 0;
    // Monotonic clock: seconds since an arbitrary origin; never goes back.
    virtual double monotone() const = 0;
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
