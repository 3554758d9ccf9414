// Desktop services for the end-to-end checks, on the session bus they are
// started with. Each writes one line per request to the file given first:
//   services_bureau <file> notifications   "app|icon|summary|body"
//   services_bureau <file> login1          "inhibit what who mode", then
//                                          "release" when the holder closes
//                                          its file descriptor
//   services_bureau <file> portail         "read namespace key"; GNOME's
//                                          animations are off
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusVariant>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>
#include <unistd.h>

namespace {

void ecrire(const QString& chemin, const QString& ligne) {
    QFile f(chemin);
    if (f.open(QIODevice::Append)) f.write((ligne + "\n").toUtf8());
}

}  // namespace

class Notifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit Notifications(QString chemin) : chemin_(std::move(chemin)) {}

public slots:
    uint Notify(const QString& app, uint, const QString& icone, const QString& titre, const QString& texte,
                const QStringList&, const QVariantMap&, int) {
        ecrire(chemin_, app + "|" + icone + "|" + titre + "|" + texte);
        return ++dernier_;
    }
    QStringList GetCapabilities() { return {"body"}; }
    void CloseNotification(uint) {}
    QString GetServerInformation(QString& vendeur, QString& version, QString& spec) {
        vendeur = "korvel-tests";
        version = "1";
        spec = "1.2";
        return "services_bureau";
    }

private:
    QString chemin_;
    uint dernier_ = 0;
};

// The login manager's inhibitor: the lock lasts as long as the holder keeps
// the write end of a pipe open.
class Login1 : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    explicit Login1(QString chemin) : chemin_(std::move(chemin)) {}

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& quoi, const QString& qui, const QString&, const QString& mode) {
        int tube[2];
        if (pipe(tube) != 0) return {};
        ecrire(chemin_, "inhibit " + quoi + " " + qui + " " + mode);
        auto* veille = new QSocketNotifier(tube[0], QSocketNotifier::Read, this);
        const int lecture = tube[0];
        connect(veille, &QSocketNotifier::activated, this, [this, veille, lecture] {
            char c;
            if (read(lecture, &c, 1) > 0) return;
            ecrire(chemin_, "release");
            veille->setEnabled(false);
            veille->deleteLater();
            close(lecture);
        });
        QDBusUnixFileDescriptor fd(tube[1]);  // a copy travels; ours closes here
        close(tube[1]);
        return fd;
    }

private:
    QString chemin_;
};

// The desktop's settings portal, as GNOME answers with animations turned off.
class Portail : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit Portail(QString chemin) : chemin_(std::move(chemin)) {}

public slots:
    QDBusVariant Read(const QString& espace, const QString& cle) {
        ecrire(chemin_, "read " + espace + " " + cle);
        if (espace == "org.gnome.desktop.interface" && cle == "enable-animations")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(false)));  // a variant in a variant, as answered
        sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
        return {};
    }

private:
    QString chemin_;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString chemin = QString::fromLocal8Bit(argv[1]);
    const QString role = QString::fromLocal8Bit(argv[2]);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Notifications notifications(chemin);
    Login1 login1(chemin);
    Portail portail(chemin);
    bool pret = false;
    if (role == "notifications")
        pret = bus.registerObject("/org/freedesktop/Notifications", &notifications, QDBusConnection::ExportAllSlots) &&
               bus.registerService("org.freedesktop.Notifications");
    else if (role == "login1")
        pret = bus.registerObject("/org/freedesktop/login1", &login1, QDBusConnection::ExportAllSlots) &&
               bus.registerService("org.freedesktop.login1");
    else if (role == "portail")
        pret = bus.registerObject("/org/freedesktop/portal/desktop", &portail, QDBusConnection::ExportAllSlots) &&
               bus.registerService("org.freedesktop.portal.Desktop");
    if (!pret) return 1;
    std::puts("pret");
    std::fflush(stdout);
    return app.exec();
}

#include "services_bureau.moc"
