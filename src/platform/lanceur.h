#pragma once

#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/commandes.h"

namespace korvel {

// Starts a child process without waiting for it, its output and errors
// discarded; false when it could not start (a missing program).
bool lancer(const Commande& commande);

// Runs a child process and waits at most `delai_ms` for its end; its output,
// or nothing on a failed start, a time-out (the process is then killed) or
// an abnormal end. `langue_neutre`: the tool answers in the C locale, for
// outputs read by their words.
std::optional<std::string> executer(const Commande& commande, int delai_ms, bool langue_neutre = false);

// A bounded query started now and read later: the event loop goes on while
// the tool works, and `resultat` waits only for what remains of the delay.
class RequeteDifferee {
public:
    RequeteDifferee(const Commande& commande, int delai_ms, bool langue_neutre, std::function<void()> finie);
    ~RequeteDifferee();
    std::optional<std::string> resultat();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether `programme` is found on the search path.
bool programme_present(const std::string& programme);

}  // namespace korvel
