#pragma once

#include <memory>

#include "platform/inactivite.h"

namespace korvel {

// The idle-time source of the system the program runs on, or none; made
// once the application object exists, used only on its event loop.
std::unique_ptr<SourceInactivite> source_inactivite_systeme();

}  // namespace korvel
