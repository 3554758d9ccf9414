// How long the idle-time probe holds the event loop, on this desktop:
//   korvel_mesure_inactivite [count]        the system's own source
//   korvel_mesure_inactivite --bus [count]  the desktop-bus source
//   korvel_mesure_inactivite --moniteur     plays GNOME's idle monitor on the session bus
// For each probe: the time until the call returns (what the loop waits) and
// until the answer comes back.
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QObject>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/inactivite_linux.h"
#include "platform/inactivite_systeme.h"

namespace {

// Stands in for the desktop's monitor: the class info sets the interface name that callers
// address, and the public slot becomes the bus method once the object is registered.
class MoniteurGnome : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public slots:
    // A constant, so probes against this monitor time the exchange and not a real idle
    // computation. The return type crosses the bus as an unsigned 64-bit integer.
    qulonglong GetIdletime() { return 42'000; }
};

double ms_depuis(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Takes its own copy to sort, and needs at least one value. The rank is rounded down: with 200
// values, the median is index 99 and the 99th percentile index 197.
void resumer(const char* quoi, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto rang = [&](double q) { return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))]; };
    std::printf("%-22s median %.3f ms, 99th %.3f ms, max %.3f ms\n", quoi, rang(0.5), rang(0.99), v.back());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bool bus = false;
    // Replaced by any argument that is not an option, and raised to at least 1, so the summaries
    // have a value to read.
    int n = 200;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--moniteur") == 0) {
            MoniteurGnome moniteur;
            QDBusConnection c = QDBusConnection::sessionBus();
            if (!c.registerService("org.gnome.Mutter.IdleMonitor") ||
                !c.registerObject("/org/gnome/Mutter/IdleMonitor/Core", &moniteur, QDBusConnection::ExportAllSlots))
                return 1;
            // Serves calls until the application quits; `moniteur` stays alive meanwhile because
            // exec() returns only then.
            return QGuiApplication::exec();
        }
        if (std::strcmp(argv[i], "--bus") == 0)
            bus = true;
        else
            n = std::max(1, std::atoi(argv[i]));
    }
    auto source = bus ? korvel::inactivite_bus() : korvel::source_inactivite_systeme();
    if (!source) {
        std::printf("no idle-time source on this desktop (%s)\n", qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    std::vector<double> appels, reponses;
    std::optional<std::int64_t> derniere;
    for (int i = 0; i < n; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        bool recue = false;
        double t_reponse = 0;
        // The answer may come during the call itself or later from the event loop, so its time is
        // taken inside the callback.
        source->secondes_inactivite([&](std::optional<std::int64_t> s) {
            recue = true;
            derniere = s;
            t_reponse = ms_depuis(t0);
        });
        // Taken before any event is processed: this is the time the caller is held.
        appels.push_back(ms_depuis(t0));
        QDeadlineTimer limite(3000);
        while (!recue && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // A probe with no answer within the limit counts as 3000 ms, which shows up in the
        // maximum.
        reponses.push_back(recue ? t_reponse : 3000);
    }
    std::printf("%s source, %d probes; last answer: %s\n",
                bus ? "desktop-bus" : qPrintable(QGuiApplication::platformName()), n,
                derniere ? std::to_string(*derniere).append(" s").c_str() : "nothing");
    resumer("call returns after", appels);
    resumer("answer comes after", reponses);
    return 0;
}

#include "mesure_inactivite.moc"
