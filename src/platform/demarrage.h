#pragma once

namespace korvel {

// Settles how the toolkit talks to the display, before the application
// object is made.
void preparer_affichage();

}  // namespace korvel
