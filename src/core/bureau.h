#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/moteur.h"

namespace korvel {

// One block of the office day: `work`, `short` or `dej`, from `debut` to `fin`
// (wall-clock seconds since the epoch).
struct BlocPlan {
    std::string_view phase;
    double debut = 0.0;
    double fin = 0.0;
};

// The office day: blocks that touch, in order.
using PlanJour = std::vector<BlocPlan>;

// "9", "9h", "9h30", "09:30", "9 h 30": minutes since midnight.
std::optional<int> parse_heure(std::string_view texte);
// A length in seconds: "15" is minutes, "12:30" minutes and seconds,
// "00:45:00" hours, minutes and seconds; with an "h", the number before it
// counts hours and what follows minutes ("1h30", "1h", "2h05:30").
std::optional<std::int64_t> parse_duree(std::string_view texte);

// The plan of the local day of `instant`, or nothing when the settings make
// none. Arrival, departure and lunch are times of the local clock on that
// day, even on a day when the clock changes; the blocks are laid in real
// seconds between them.
std::optional<PlanJour> plan_bureau(const Config& cfg, double instant);

// Where the plan puts the timer at `instant`: -1 before the first block,
// nothing after the last. `debut_texte` is the arrival as the user typed it.
std::optional<PositionPlan> position_dans_plan(const PlanJour& plan, double instant, std::string_view debut_texte);

// The engine's office-day listener: the plan of the settings of the moment.
class SuiviBureau final : public PlanBureau {
public:
    explicit SuiviBureau(const Config& cfg) : cfg_(cfg) {}
    bool bureau_actif() const override;
    std::optional<PositionPlan> position(double instant) override;

private:
    const Config& cfg_;
};

// The six fields of the office day, in the order of their grid.
inline constexpr IdCle CHAMPS_BUREAU[] = {cles::bureau_debut,       cles::bureau_fin,       cles::bureau_sessions,
                                          cles::bureau_pause_duree, cles::bureau_dej_debut, cles::bureau_dej_duree};

// What a change of one field's text did.
enum class EffetChamp {
    Ignore,  // not accepted: the settings keep their last value
    Garde,   // stored; the settings must be saved
    Remise,  // stored, and the timer at rest must start the plan afresh
};

// A field's new text: stored when it is accepted. `running` and `instant`
// tell whether the timer at rest should follow the new plan.
EffetChamp on_bureau_changed(Config& cfg, IdCle cle, std::string_view texte, bool running, double instant);

// What a field shows: the times as stored, the sessions as a number, the
// lengths as "00:15:00".
std::string texte_champ_bureau(const Config& cfg, IdCle cle);

}  // namespace korvel
