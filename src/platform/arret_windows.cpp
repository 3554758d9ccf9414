#include "platform/arret.h"

#include <QMetaObject>
#include <QPointer>

#include <windows.h>

namespace korvel {

namespace {

QPointer<SignauxArret> cible;

// Runs on a thread of the system's own: hand the request to the event loop.
BOOL WINAPI sur_controle(DWORD type) {
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        if (cible) QMetaObject::invokeMethod(cible.data(), &SignauxArret::arret, Qt::QueuedConnection);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

struct SignauxArret::Impl {};

SignauxArret::SignauxArret(QObject* parent) : QObject(parent), impl_(new Impl) {
    cible = this;
    SetConsoleCtrlHandler(sur_controle, TRUE);
}

SignauxArret::~SignauxArret() {
    SetConsoleCtrlHandler(sur_controle, FALSE);
    cible = nullptr;
    delete impl_;
}

}  // namespace korvel
