#include "platform/arret.h"

#include <QMetaObject>
#include <QPointer>

#include <atomic>

#include <windows.h>

namespace korvel {

namespace {

QPointer<SignauxArret> cible;
// A request that came before any SignauxArret existed.
std::atomic<bool> en_attente{false};

// Runs on a thread of the system's own: hand the request to the event loop.
BOOL WINAPI sur_controle(DWORD type) {
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        if (cible) QMetaObject::invokeMethod(cible.data(), &SignauxArret::arret, Qt::QueuedConnection);
        else en_attente = true;
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

struct SignauxArret::Impl {};

void intercepter_arret() { SetConsoleCtrlHandler(sur_controle, TRUE); }

SignauxArret::SignauxArret(QObject* parent) : QObject(parent), impl_(new Impl) {
    cible = this;
    intercepter_arret();
    if (en_attente.exchange(false)) QMetaObject::invokeMethod(this, &SignauxArret::arret, Qt::QueuedConnection);
}

SignauxArret::~SignauxArret() {
    SetConsoleCtrlHandler(sur_controle, FALSE);
    cible = nullptr;
    delete impl_;
}

}  // namespace korvel
