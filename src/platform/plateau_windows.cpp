#include "platform/plateau.h"

namespace korvel {

// The notification area is part of the task bar, which is always there.
bool plateau_present() { return true; }

GuetPlateau::GuetPlateau(std::function<void()> apparu, QObject* parent) : QObject(parent), apparu_(std::move(apparu)) {}

void GuetPlateau::peut_etre() {}

}  // namespace korvel
