#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

// The timer as the session bus shows it.
struct ProprietesBus {
    std::string phase = "work";
    bool running = false;
    bool finished = false;
    // While the clock counts down: the end on the wall clock (seconds since
    // the epoch) and on the continuous clock; 0 while it stands.
    long long ends_at = 0;
    double fin_continue = 0.0;
    // Whole seconds left while the clock stands.
    long long remaining = 0;
    int session = 1;
    int sessions_total = 1;

    friend bool operator==(const ProprietesBus&, const ProprietesBus&) = default;
};

// The program's service on the session bus, org.korvel.Korvel, for scripts
// and desktop panels: methods that act on the timer, properties that
// describe it, announced only when they change.
class ServiceBus {
public:
    virtual ~ServiceBus() = default;
    // Announces what changed since the last call, if anything.
    virtual void publier(const ProprietesBus& proprietes) = 0;
};

// Registers the service on the session bus; nothing where there is no bus,
// or another program holds the name. `ordre` is called on the event loop
// with the method's name ("Toggle", "Skip"...).
std::unique_ptr<ServiceBus> ouvrir_service_bus(std::function<void(const std::string& methode)> ordre);

// From another launch: calls the methods in order on the service of the
// program whose process is `pid`. False, and nothing called, where there is
// no bus or that program does not hold the name.
bool appeler_service_bus(long pid, const std::vector<std::string>& methodes);

}  // namespace korvel
