#pragma once

#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Lets go of the answer kept for a later reader, once there is none.
    void oublier_reponse();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The voices a system's speech tool lists: asked once without waiting,
// read with `lire`, kept for the run.
class ListeVoix {
public:
    using Lecture = std::function<std::vector<std::string>(const std::string&)>;
    ListeVoix(Commande commande, bool langue_neutre, Lecture lire);
    ~ListeVoix();

    // Starts the listing; `pret` is called once the voices are known, at once
    // if they already are. While a listing runs, nothing more is started.
    void preparer(std::function<void()> pret);
    // The voices, waiting for what remains of the listing's delay.
    const std::vector<std::string>& voix();

private:
    static constexpr int DELAI_MS = 4000;
    Commande commande_;
    bool langue_neutre_;
    Lecture lire_;
    std::unique_ptr<RequeteDifferee> requete_;
    std::optional<std::vector<std::string>> voix_;
};

// Whether `programme` is found on the search path.
bool programme_present(const std::string& programme);

}  // namespace korvel
