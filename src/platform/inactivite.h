#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/systeme.h"

namespace korvel {

// The system's keyboard-and-mouse idle time.
class SourceInactivite {
public:
    using Reponse = std::function<void(std::optional<std::int64_t>)>;
    virtual ~SourceInactivite() = default;
    // Answers with the idle time in whole seconds, or nothing when the system
    // cannot say. The answer comes at once or later on the event loop, once;
    // the call never waits on another process.
    virtual void secondes_inactivite(Reponse reponse) = 0;
};

// The command whose output gives the idle time, program first; empty where
// the system is asked through its own interface.
std::vector<std::string> commande_inactivite(Systeme systeme);
// How long that command may take before its answer counts as nothing.
inline constexpr int DELAI_COMMANDE_INACTIVITE_MS = 3000;

// Whole seconds from the text of `ioreg -c IOHIDSystem`: on the first line
// naming HIDIdleTime, the number after the last "=", in nanoseconds.
std::optional<std::int64_t> lire_hid_idle(std::string_view sortie);

// Milliseconds since the last input, from the 32-bit millisecond tick count
// now and at that input; right across the counter's wrap every 49.7 days.
std::uint32_t ms_depuis_entree(std::uint32_t maintenant, std::uint32_t derniere_entree);

}  // namespace korvel
