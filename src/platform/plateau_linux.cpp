#include "platform/plateau.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace korvel {

namespace {

constexpr const char* SERVICE_SNI = "org.kde.StatusNotifierWatcher";
constexpr const char* CHEMIN_SNI = "/StatusNotifierWatcher";
constexpr int DELAI_RELANCE_MS = 1000;

bool hote_sni() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(SERVICE_SNI)) return false;
    QDBusInterface watcher(SERVICE_SNI, CHEMIN_SNI, SERVICE_SNI, bus);
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

bool plateau_xembed() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    const char nom[] = "_NET_SYSTEM_TRAY_S0";
    auto* atome = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof nom - 1, nom), nullptr);
    if (!atome) return false;
    const xcb_atom_t a = atome->atom;
    std::free(atome);
    if (a == XCB_ATOM_NONE) return false;
    auto* r = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, a), nullptr);
    const bool present = r && r->owner != XCB_NONE;
    std::free(r);
    return present;
}

}  // namespace

bool plateau_present() { return hote_sni() || plateau_xembed(); }

GuetPlateau::GuetPlateau(std::function<void()> apparu, QObject* parent) : QObject(parent), apparu_(std::move(apparu)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // The watcher comes with the panel, or before it (a desktop daemon): its
    // arrival and its host's registration both say a tray may be there now.
    auto* guet = new QDBusServiceWatcher(SERVICE_SNI, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(guet, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        peut_etre();
        // Its object may be published a moment after its name: asked once more.
        QTimer::singleShot(DELAI_RELANCE_MS, this, &GuetPlateau::peut_etre);
    });
    bus.connect(SERVICE_SNI, CHEMIN_SNI, SERVICE_SNI, "StatusNotifierHostRegistered", this, SLOT(peut_etre()));
}

void GuetPlateau::peut_etre() {
    if (dit_ || !plateau_present()) return;
    dit_ = true;
    if (apparu_) apparu_();
}

}  // namespace korvel
