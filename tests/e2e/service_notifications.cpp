// A desktop notification service for the end-to-end checks: it takes the
// freedesktop name on the session bus and writes one line per notification
// ("app|icon|summary|body") to the file given as its argument.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

class Notifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit Notifications(QString chemin) : chemin_(std::move(chemin)) {}

public slots:
    // The types and order of the parameters make up the D-Bus signature callers use, so the
    // unnamed ones have to stay even though nothing reads them.
    uint Notify(const QString& app, uint, const QString& icone, const QString& titre, const QString& texte,
                const QStringList&, const QVariantMap&, int) {
        // Opened for each call and closed on return, so the line is in the file before the caller
        // gets its answer.
        QFile f(chemin_);
        if (f.open(QIODevice::Append)) {
            const QString ligne = app + "|" + icone + "|" + titre + "|" + texte + "\n";
            f.write(ligne.toUtf8());
        }
        // Identifiers start at 1, since 0 is not a valid notification id in the protocol.
        return ++dernier_;
    }
    QStringList GetCapabilities() { return {"body"}; }
    void CloseNotification(uint) {}
    // Qt sends the return value first, then the three references as further output values.
    QString GetServerInformation(QString& vendeur, QString& version, QString& spec) {
        vendeur = "korvel-tests";
        version = "1";
        spec = "1.2";
        return "service_notifications";
    }

private:
    QString chemin_;
    uint dernier_ = 0;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    Notifications service(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object goes first, so that whoever sees the name appear can call it at once.
    if (!bus.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots) ||
        !bus.registerService("org.freedesktop.Notifications"))
        return 1;
    std::puts("pret");
    // Through a pipe, stdout is buffered and exec() does not return while serving, so without the
    // flush the waiting script would not see the line.
    std::fflush(stdout);
    return app.exec();
}

#include "service_notifications.moc"
