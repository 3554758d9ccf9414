#include "platform/demarrage.h"

namespace korvel {

// Nothing to settle on macOS and Windows.
void preparer_affichage() {}

}  // namespace korvel
