#include "platform/raccourci_global.h"

#include <QMetaObject>

namespace korvel {

RaccourciGlobal::RaccourciGlobal(std::function<void()> action, std::function<bool()> permis)
    : action_(std::move(action)), permis_(std::move(permis)) {}

RaccourciGlobal::~RaccourciGlobal() = default;

void RaccourciGlobal::installer() {
    if (ok_ || (permis_ && !permis_())) return;
    ok_ = poser();
}

void RaccourciGlobal::retirer() {
    if (!ok_) return;
    ok_ = false;
    enlever();
}

void RaccourciGlobal::declencher() {
    // Posting is safe from a native callback, and the action then runs on
    // the event loop as any other event.
    if (action_) QMetaObject::invokeMethod(&contexte_, action_, Qt::QueuedConnection);
}

}  // namespace korvel
