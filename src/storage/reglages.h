#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/config.h"
#include "core/horloge.h"

namespace korvel {

// The settings of the run and their file. A change made through the
// interface asks for a write; a burst of changes (a name being typed, a
// rail clicked five times) gives one write, DELAI_ECRITURE_MS after the last
// of them. The program writes them at once when it ends.
class Reglages {
public:
    static constexpr int DELAI_ECRITURE_MS = 400;

    Reglages(std::filesystem::path home, Planificateur& planificateur);
    ~Reglages();
    Reglages(const Reglages&) = delete;
    Reglages& operator=(const Reglages&) = delete;

    const Config& cfg() const { return cfg_; }
    // Changes one setting and asks for a write.
    void changer(std::string_view cle, Json valeur);
    // For the rules that change several settings at once; then call sauver_bientot.
    Config& modifier() { return cfg_; }

    void sauver_bientot();
    // Writes now, pending or not. Returns false when the write failed.
    bool sauver_maintenant();
    bool en_attente() const { return attente_.has_value(); }

private:
    std::filesystem::path home_;
    Planificateur& planificateur_;
    Config cfg_;
    std::optional<Planificateur::Id> attente_;
};

}  // namespace korvel
