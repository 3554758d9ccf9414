#include "platform/composition.h"

namespace korvel {

// The system composites every window, always.
std::unique_ptr<SuiviComposition> creer_suivi_composition(std::function<void(bool)>) {
    return std::make_unique<SuiviComposition>();
}

}  // namespace korvel
