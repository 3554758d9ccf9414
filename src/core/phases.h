#pragma once

#include <string_view>

namespace korvel {

// A phase and the string key of its label.
struct LibellePhase {
    std::string_view phase;
    std::string_view cle;
};

// work, short and long breaks, the office day's waiting block and lunch.
inline constexpr LibellePhase PHASE_LABELS[] = {
    {"work", "phase_travail"},        {"short", "phase_pause"},   {"long", "phase_pause_longue"},
    {"attente", "phase_avant_debut"}, {"dej", "phase_dejeuner"},
};

// The label key of a phase, or nothing for a phase outside the table.
constexpr const LibellePhase* chercher_phase(std::string_view phase) {
    for (const auto& l : PHASE_LABELS)
        if (l.phase == phase) return &l;
    return nullptr;
}


}  // namespace korvel
