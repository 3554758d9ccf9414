#pragma once

namespace korvel {

// Hands back to the system the memory the program has freed, which the heap
// otherwise keeps for later: after start-up, which builds and drops much,
// and once a break's picture is let go.
void rendre_memoire_liberee();

}  // namespace korvel
