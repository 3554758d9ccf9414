/*
 * Picks where the idle time comes from: the session bus under Wayland, the X server for an X11
 * application, otherwise no source. The bus source asks the monitors of MONITEURS in turn, each
 * failed reply leading to the next attempt, and gives an empty answer once the attempts run out.
 * Replies arrive on the event loop, and only the index of the last monitor that answered is kept
 * between requests.
 */
#include <QtGui/qguiapplication_platform.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QObject>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/inactivite_linux.h"
#include "platform/inactivite_systeme.h"

namespace korvel {

namespace {

// The answer waits no longer than this; the probe itself never waits.
constexpr int DELAI_BUS_MS = 2000;

struct Moniteur {
    const char* service;
    const char* chemin;
    const char* interface;
    const char* methode;
    bool millisecondes;
};

constexpr std::array<Moniteur, 2> MONITEURS = {{
    {"org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core", "org.gnome.Mutter.IdleMonitor",
     "GetIdletime", true},
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "GetSessionIdleTime",
     false},
}};

// Asks without waiting: the answer comes back on the event loop. The monitor
// that answered last is asked first next time.
class InactiviteBus final : public QObject, public SourceInactivite {
public:
    InactiviteBus() {
        // Connecting to the bus is a round trip: done here, at start-up.
        QDBusConnection::sessionBus().isConnected();
    }

    void secondes_inactivite(Reponse reponse) override { demander(0, std::move(reponse)); }

private:
    std::size_t premier_ = 0;

    // `essai` counts this request's failed attempts and travels with the callback.
    void demander(std::size_t essai, Reponse reponse) {
        if (essai >= MONITEURS.size()) {
            reponse(std::nullopt);
            return;
        }
        // With premier_ at 1, attempts 0 and 1 ask monitors 1 and 0.
        const std::size_t i = (premier_ + essai) % MONITEURS.size();
        const Moniteur& m = MONITEURS[i];
        const QDBusMessage appel = QDBusMessage::createMethodCall(m.service, m.chemin, m.interface, m.methode);
        // Each attempt has its own delay, so two silent monitors take about 4 s. As a child of
        // this object, the watcher dies with it and the callback is then not called.
        auto* attente = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(appel, DELAI_BUS_MS), this);
        connect(attente, &QDBusPendingCallWatcher::finished, this,
                [this, attente, i, essai, reponse = std::move(reponse)]() mutable {
                    attente->deleteLater();
                    const QDBusMessage r = attente->reply();
                    bool lu = false;
                    // `lu` tells a true idle time of 0 from an error, a timeout or a reply that is
                    // no number.
                    const qulonglong valeur = r.type() == QDBusMessage::ReplyMessage && !r.arguments().isEmpty()
                                                  ? r.arguments().first().toULongLong(&lu)
                                                  : 0;
                    if (!lu) {
                        demander(essai + 1, std::move(reponse));
                        return;
                    }
                    // Stored before the callback, which may start another request.
                    premier_ = i;
                    // 61500 ms gives 61; a reply in seconds passes unchanged.
                    reponse(static_cast<std::int64_t>(MONITEURS[i].millisecondes ? valeur / 1000 : valeur));
                });
    }
};

bool session_wayland() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
    // Under XWayland the X server only sees input sent to X windows.
    const char* type = std::getenv("XDG_SESSION_TYPE");
    // WAYLAND_DISPLAY counts as soon as it is set, even if empty.
    return (type && std::string_view(type) == "wayland") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

std::unique_ptr<SourceInactivite> inactivite_bus() { return std::make_unique<InactiviteBus>(); }

// Wayland is tested first because an application under XWayland also offers the X11 interface.
// Callers must expect null, as on other Qt platforms or before the application object exists.
std::unique_ptr<SourceInactivite> source_inactivite_systeme() {
    if (session_wayland()) return inactivite_bus();
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return inactivite_x11(x11->display());
    return nullptr;
}

}  // namespace korvel
