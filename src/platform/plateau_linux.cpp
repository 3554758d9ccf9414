#include "platform/plateau.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusServiceWatcher>
#include <QTimer>

#include <string>

#include "platform/x11_linux.h"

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
    xcb_connection_t* c = connexion_x11();
    return c && selection_possedee(c, "_NET_SYSTEM_TRAY_S" + std::to_string(ecran_x11(c).numero));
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
