#include "platform/memoire.h"

namespace korvel {

// The system's heaps give freed pages back by themselves.
void rendre_memoire_liberee() {}

}  // namespace korvel
