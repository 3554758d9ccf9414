#pragma once

namespace korvel {

// Identifier of this process.
long processus_courant();

// Whether a process with this identifier is alive. The probe has no effect
// on that process; a process that may not be probed counts as absent.
bool processus_existe(long pid);

}  // namespace korvel
