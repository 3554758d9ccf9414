#include "platform/service_bus.h"

namespace korvel {

// No session bus here: the orders of another launch travel through the show request.
std::unique_ptr<ServiceBus> ouvrir_service_bus(std::function<void(const std::string&)>) { return nullptr; }

bool appeler_service_bus(long, const std::vector<std::string>&) { return false; }

}  // namespace korvel
