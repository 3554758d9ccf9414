/*
 * Puts the timer on the D-Bus session bus and lets a second launch send orders to the program
 * already there. Incoming calls reach the object's slots through the generated adaptor and leave
 * as a method name given to `ordre_`; property reads answer from `p_`, the last state handed to
 * `publier`. Until `ouvrir` has taken the name, `publier` stores the state but sends no signal.
 */
#include "platform/service_bus_linux.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

#include "korvel_adaptateur_bus.h"
#include "platform/horloge_continue.h"

namespace korvel {

namespace {

const QString NOM = QStringLiteral("org.korvel.Korvel");
const QString CHEMIN = QStringLiteral("/org/korvel/Korvel");
const QString INTERFACE = QStringLiteral("org.korvel.Korvel");
constexpr int DELAI_APPEL_MS = 5000;

}  // namespace

ObjetBusKorvel::ObjetBusKorvel(std::function<void(const std::string&)> ordre) : ordre_(std::move(ordre)) {
    // Belongs to this object as its QObject child, which deletes it and lets ExportAdaptors find
    // it.
    new KorvelAdaptor(this);
}

ObjetBusKorvel::~ObjetBusKorvel() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (objet_montre_) bus.unregisterObject(CHEMIN);
    if (nom_pris_) bus.unregisterService(NOM);
}

bool ObjetBusKorvel::ouvrir() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    objet_montre_ = bus.registerObject(CHEMIN, this, QDBusConnection::ExportAdaptors);
    // The object goes up first, so a caller that sees the name finds it there. If the name is
    // refused, `objet_montre_` stays true and the destructor still withdraws the object.
    nom_pris_ = objet_montre_ && bus.registerService(NOM);
    return nom_pris_;
}

qlonglong ObjetBusKorvel::Remaining() const {
    if (p_.finished) return 0;
    // With 12.3 s to go, floor(12.3 + 0.999) gives 13; with exactly 12, floor(12.999) gives 12.
    if (p_.fin_continue <= 0) return p_.remaining;
    // A second that has begun counts, as on the face.
    return std::max<qlonglong>(0, static_cast<qlonglong>(std::floor(p_.fin_continue - secondes_continues() + 0.999)));
}

void ObjetBusKorvel::publier(const ProprietesBus& p) {
    if (p == p_) return;
    QVariantMap changees;
    if (p.phase != p_.phase) changees.insert("Phase", QString::fromStdString(p.phase));
    if (p.running != p_.running) changees.insert("Running", p.running);
    if (p.finished != p_.finished) changees.insert("Finished", p.finished);
    if (p.ends_at != p_.ends_at) changees.insert("EndsAt", static_cast<qlonglong>(p.ends_at));
    if (p.session != p_.session) changees.insert("Session", p.session);
    if (p.sessions_total != p_.sessions_total) changees.insert("SessionsTotal", p.sessions_total);
    // Stored before the early return, so a change in `remaining` or `fin_continue` alone still
    // reaches later reads.
    p_ = p;
    // Remaining is read, never announced: it changes every second.
    if (changees.isEmpty() || !nom_pris_) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(CHEMIN, QStringLiteral("org.freedesktop.DBus.Properties"), "PropertiesChanged");
    signal << INTERFACE << changees << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

std::unique_ptr<ServiceBus> ouvrir_service_bus(std::function<void(const std::string&)> ordre) {
    auto objet = std::make_unique<ObjetBusKorvel>(std::move(ordre));
    if (!objet->ouvrir()) return nullptr;
    return objet;
}

bool appeler_service_bus(long pid, const std::vector<std::string>& methodes) {
    // The bus needs an application object, and this launch has none yet.
    std::unique_ptr<QCoreApplication> application;
    // Static because QCoreApplication keeps references to argc and argv, which must outlive it.
    static int argc = 1;
    static char nom[] = "korvel";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    // The program of this home folder, not one another user started with another.
    const auto proprietaire = bus.interface()->servicePid(NOM);
    if (!proprietaire.isValid() || static_cast<long>(proprietaire.value()) != pid) return false;
    for (const std::string& m : methodes) {
        const QDBusMessage appel = QDBusMessage::createMethodCall(NOM, CHEMIN, INTERFACE, QString::fromStdString(m));
        // Waits up to 5 s for each reply before the next call, which keeps the order; the reply is
        // not examined, so an error does not stop the rest.
        bus.call(appel, QDBus::Block, DELAI_APPEL_MS);
    }
    return true;
}

}  // namespace korvel
