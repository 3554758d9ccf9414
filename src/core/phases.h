#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace korvel {

// A phase and the string key of its label.
struct LibellePhase {
    std::string_view phase;
    std::string_view cle;
};

// work, short and long breaks, the office day's waiting block and lunch.
inline constexpr LibellePhase PHASE_LABELS[] = {
    {"work", "phase_travail"},        {"short", "phase_pause"},  {"long", "phase_pause_longue"},
    {"attente", "phase_avant_debut"}, {"dej", "phase_dejeuner"},
};

// The phases, in the order of PHASE_LABELS. The settings, the journal and the
// colour tables store a phase by its key ("work", "short", ...).
enum class Phase { Travail, Pause, PauseLongue, Attente, Dejeuner };

constexpr std::optional<Phase> phase_de(std::string_view cle) {
    for (std::size_t i = 0; i < std::size(PHASE_LABELS); ++i)
        if (PHASE_LABELS[i].phase == cle) return static_cast<Phase>(i);
    return std::nullopt;
}

constexpr std::string_view cle_de(Phase phase) { return PHASE_LABELS[static_cast<std::size_t>(phase)].phase; }

// A break is every phase but work and the wait before the office day: the
// short and long breaks and lunch. Lunch counts everywhere a break does: the
// break panel opens for it, its journal entry is a break's, the statistics
// count it as a break taken or skipped.
constexpr bool est_pause(Phase phase) {
    return phase == Phase::Pause || phase == Phase::PauseLongue || phase == Phase::Dejeuner;
}
// The same for a phase's key; an unknown key is no break.
constexpr bool est_pause(std::string_view cle) {
    const std::optional<Phase> phase = phase_de(cle);
    return phase && est_pause(*phase);
}

// The label key of a phase, or nothing for a phase outside the table.
constexpr const LibellePhase* chercher_phase(std::string_view phase) {
    for (const auto& l : PHASE_LABELS)
        if (l.phase == phase) return &l;
    return nullptr;
}

}  // namespace korvel
