// Desktop services for the end-to-end checks, on the session bus they are
// started with. Each writes one line per request to the file given first:
//   services_bureau <file> notifications   "app|icon|summary|body"; its
//                                          Inhibited property (do-not-disturb)
//                                          is true while <file>.inhibe exists
//   services_bureau <file> login1          "inhibit what who mode", then
//                                          "release" when the holder closes
//                                          its file descriptor
//   services_bureau <file> portail         "read namespace key"; GNOME's
//                                          animations are off
//   services_bureau <file> plateau         a StatusNotifierItem watcher and
//                                          host: "item <service>", then what
//                                          it reads back at each change, as a
//                                          desktop's tray does: "infobulle
//                                          <text>", "icone <size> <colour>
//                                          <digest>", "menu <id> <label>"; the
//                                          largest icon goes to <file>.png
//   services_bureau <file> raccourcis      the portal's global shortcuts:
//                                          "session", "bind <id> <trigger>",
//                                          "close"; the method Declencher of
//                                          org.korvel.Essai at /essai sends
//                                          the bound shortcut's activation
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QImage>
#include <QTimer>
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

// Opens and closes the file for each line, so that a line can be read as soon as this returns and
// the file keeps the order of the calls, whichever object writes.
void ecrire(const QString& chemin, const QString& ligne) {
    QFile f(chemin);
    if (f.open(QIODevice::Append)) f.write((ligne + "\n").toUtf8());
}

}  // namespace

class Notifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ Inhibited)
public:
    explicit Notifications(QString chemin) : chemin_(std::move(chemin)) {}
    // Looked up at each read and never cached, so a check can switch do-not-disturb on or off
    // while the service runs by creating or removing the file. No signal announces the change.
    bool Inhibited() const { return QFile::exists(chemin_ + ".inhibe"); }

public slots:
    // The parameter types form the D-Bus signature, so the unused ones stay. The line is written
    // before the id goes back, and ids start at 1 because the protocol keeps 0 out of use.
    uint Notify(const QString& app, uint, const QString& icone, const QString& titre, const QString& texte,
                const QStringList&, const QVariantMap&, int) {
        ecrire(chemin_, app + "|" + icone + "|" + titre + "|" + texte);
        return ++dernier_;
    }
    QStringList GetCapabilities() { return {"body"}; }
    void CloseNotification(uint) {}
    // The return value is the first output on the bus and the three references follow it, in this
    // order.
    QString GetServerInformation(QString& vendeur, QString& version, QString& version_protocole) {
        vendeur = "korvel-tests";
        version = "1";
        version_protocole = "1.2";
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
    // The caller gets the write end of a new pipe and this object watches the read end. Each call
    // has its own pipe and notifier, so several locks can be held at once and each writes its own
    // "release".
    QDBusUnixFileDescriptor Inhibit(const QString& quoi, const QString& qui, const QString&, const QString& mode) {
        int tube[2];
        // Without a pipe there is no lock to hand out: the descriptor goes back invalid and no
        // "inhibit" line is written.
        if (pipe(tube) != 0) return {};
        ecrire(chemin_, "inhibit " + quoi + " " + qui + " " + mode);
        auto* veille = new QSocketNotifier(tube[0], QSocketNotifier::Read, this);
        const int lecture = tube[0];
        connect(veille, &QSocketNotifier::activated, this, [this, veille, lecture] {
            char c;
            // The notifier wakes for data as well as for the end of the pipe. A byte read means
            // the holder is still there; read() gives 0 once the last copy of the write end is
            // closed, which is the release.
            if (read(lecture, &c, 1) > 0) return;
            ecrire(chemin_, "release");
            // A closed pipe stays readable, so the notifier is stopped before anything else or it
            // would fire again and again. It is deleted later because this code runs inside its
            // own signal, and the descriptor is closed only once nobody watches it.
            veille->setEnabled(false);
            veille->deleteLater();
            close(lecture);
        });
        QDBusUnixFileDescriptor fd(tube[1]);  // a copy travels; ours closes here
        // QDBusUnixFileDescriptor made its own duplicate. If this end stayed open, the pipe would
        // still have a writer after the holder let go and "release" would never be written.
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
    // The request is written before it is answered, so settings that end in an error show up in
    // the file too.
    QDBusVariant Read(const QString& espace, const QString& cle) {
        ecrire(chemin_, "read " + espace + " " + cle);
        if (espace == "org.gnome.desktop.interface" && cle == "enable-animations")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(false)));  // a variant in a variant, as answered
        // The error takes the place of the normal reply; the empty value returned after it only
        // satisfies the signature.
        sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
        return {};
    }

private:
    QString chemin_;
};

// An icon as StatusNotifierItem sends it: width, height, ARGB32 in network order.
struct PixmapSni {
    int largeur = 0;
    int hauteur = 0;
    // Four bytes per pixel, row after row with no padding: a 22 by 22 icon takes 1936 bytes.
    QByteArray octets;
};

// Reads an array of (width, height, bytes) structures. Reading moves the position inside arg even
// though it is const, so the call must come exactly where the array starts, and it leaves arg just
// after it.
QList<PixmapSni> lire_pixmaps(const QDBusArgument& arg) {
    QList<PixmapSni> out;
    arg.beginArray();
    while (!arg.atEnd()) {
        PixmapSni p;
        arg.beginStructure();
        arg >> p.largeur >> p.hauteur >> p.octets;
        arg.endStructure();
        out.push_back(p);
    }
    arg.endArray();
    return out;
}

QImage en_image(const PixmapSni& p) {
    QImage img(p.largeur, p.hauteur, QImage::Format_ARGB32);
    // Fewer bytes than the size announces give a null image, which lu() tests before using it; the
    // check must stay ahead of the loop, which reads without checking again.
    if (p.octets.size() < p.largeur * p.hauteur * 4) return {};
    const auto* d = reinterpret_cast<const uchar*>(p.octets.constData());
    for (int y = 0; y < p.hauteur; ++y)
        for (int x = 0; x < p.largeur; ++x) {
            // Bytes come as alpha, red, green, blue. Picking them one by one gives the same colour
            // whatever the byte order of the machine. In an image 4 wide, pixel x = 1, y = 2
            // starts at byte (2 * 4 + 1) * 4 = 36.
            const uchar* q = d + (y * p.largeur + x) * 4;
            img.setPixel(x, y, qRgba(q[1], q[2], q[3], q[0]));
        }
    return img;
}

// The watcher the items register with, and the host that shows them: it
// reads every property back when an item says something changed.
class Plateau : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hote)
    Q_PROPERTY(int ProtocolVersion READ version)
public:
    explicit Plateau(QString chemin) : chemin_(std::move(chemin)) {}
    QStringList items() const { return items_; }
    // True from the start, as this object is the host as well; that is why
    // RegisterStatusNotifierHost has nothing to record.
    bool hote() const { return true; }
    int version() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        // Qt gives its service name; other items give a path on their connection.
        QString nom = service.startsWith('/') ? message().service() : service;
        items_.push_back(nom);
        ecrire(chemin_, "item " + nom);
        // Subscribed before the first read, so a change that comes in between still causes another
        // one. change() takes no argument, which lets it serve NewStatus too, although that signal
        // carries a string.
        for (const char* s : {"NewIcon", "NewToolTip", "NewTitle", "NewStatus"})
            QDBusConnection::sessionBus().connect(nom, "/StatusNotifierItem", "org.kde.StatusNotifierItem", s, this,
                                                  SLOT(change()));
        // relire() and lire_menu() question the item named here, so the latest one to register is
        // the one being followed.
        service_ = nom;
        // Put off to the next turn of the event loop, so that the item has its reply to the
        // registration before it is asked for its properties.
        QTimer::singleShot(0, this, [this] { relire(true); });
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private slots:
    // The signals do not say what the new value is, so whichever one arrives, everything is read
    // again and lu() works out what differs.
    void change() { relire(false); }
    void menu_change() { lire_menu(); }

private:
    QString chemin_;
    QStringList items_;
    QString service_;
    // The tooltip, the icon's digest and the menu lines are kept as last written. A signal that
    // brings back the same content therefore adds nothing to the file.
    QString infobulle_;
    QByteArray empreinte_;
    // Set by the first read that gives a usable menu path; lire_menu() relies on it and on
    // service_.
    QString menu_;
    QStringList lignes_menu_;

    // Read without waiting, as a desktop's panel does: the item's program may
    // itself be waiting on the watcher, which lives in this same process.
    void relire(bool premiere) {
        QDBusMessage m = QDBusMessage::createMethodCall(service_, "/StatusNotifierItem",
                                                        "org.freedesktop.DBus.Properties", "GetAll");
        m << QString("org.kde.StatusNotifierItem");
        auto* attente = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(m), this);
        // premiere travels with the request because the answer comes later, when other reads may
        // be under way. A failed read is dropped and leaves the remembered values as they were.
        connect(attente, &QDBusPendingCallWatcher::finished, this, [this, premiere](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<QVariantMap> r = *w;
            if (!r.isError()) lu(premiere, r.value());
        });
    }

    void lu(bool premiere, const QVariantMap& p) {
        // Structures inside a property map arrive still packed, as a QDBusArgument, and have to be
        // read field by field in the order of the protocol: icon name, pixmaps, title, text.
        const auto bulle = p.value("ToolTip").value<QDBusArgument>();
        QString icone_bulle, titre, texte;
        bulle.beginStructure();
        bulle >> icone_bulle;
        // The result is not used, but the array must be read to reach the title behind it.
        lire_pixmaps(bulle);
        bulle >> titre >> texte;
        bulle.endStructure();
        // Title "A" with text "B" gives "A / B"; with an empty text, just "A".
        const QString lu = titre + (texte.isEmpty() ? "" : " / " + texte);
        if (lu != infobulle_) {
            infobulle_ = lu;
            ecrire(chemin_, "infobulle " + lu);
        }
        const auto pixmaps = lire_pixmaps(p.value("IconPixmap").value<QDBusArgument>());
        if (!pixmaps.isEmpty()) {
            // Compared by width alone; of two equally wide icons the first one wins. The pointer
            // stays good because the list is const and outlives it.
            const PixmapSni* grand = &pixmaps.front();
            for (const auto& x : pixmaps)
                if (x.largeur > grand->largeur) grand = &x;
            const QImage img = en_image(*grand);
            // Twelve hex digits, the first six bytes of the hash, are enough to tell one drawing
            // from the next in a line of text. The hash is taken over the bytes as received,
            // before any conversion.
            const QByteArray empreinte =
                QCryptographicHash::hash(grand->octets, QCryptographicHash::Md5).toHex().left(12);
            // An icon that could not be decoded does not replace the remembered digest, so the
            // comparison is still with the last icon written.
            if (empreinte != empreinte_ && !img.isNull()) {
                empreinte_ = empreinte;
                // Inside the disc, clear of the digits.
                const QColor c = img.pixelColor(img.width() / 2, img.height() / 8 + 1);
                ecrire(chemin_, QString("icone %1 %2 %3").arg(img.width()).arg(c.name(), QString(empreinte)));
                img.save(chemin_ + ".png");
            }
        }
        const QString menu = p.value("Menu").value<QDBusObjectPath>().path();
        // Only on the first read: connecting again at each change would make one menu signal start
        // several reads. The path "/" stands for no menu.
        if (premiere && !menu.isEmpty() && menu != "/") {
            menu_ = menu;
            for (const char* s : {"LayoutUpdated", "ItemsPropertiesUpdated"})
                QDBusConnection::sessionBus().connect(service_, menu_, "com.canonical.dbusmenu", s, this,
                                                      SLOT(menu_change()));
            // The signals only tell of later changes, so the menu as it stands now has to be asked
            // for.
            lire_menu();
        }
    }

    // A node is an id, its properties and an array of children, each wrapped in a variant. Lines
    // are added parent first, then its children in order, at any depth. A root holding item 1 "A"
    // and separator 2 gives "menu 1 A" and "menu 2 -".
    void lire_entrees(const QDBusArgument& arg, QStringList& lignes) {
        int id = 0;
        QVariantMap props;
        arg.beginStructure();
        arg >> id >> props;
        // The root has id 0 and is no entry of its own, only the holder of the others.
        if (id != 0) {
            const QString type = props.value("type").toString();
            lignes.push_back(type == "separator" ? QString("menu %1 -").arg(id)
                                                 : QString("menu %1 %2").arg(id).arg(props.value("label").toString()));
        }
        arg.beginArray();
        while (!arg.atEnd()) {
            QDBusVariant enfant;
            arg >> enfant;
            // The child is unpacked into its own argument, so the recursion does not disturb the
            // position in this array.
            lire_entrees(enfant.variant().value<QDBusArgument>(), lignes);
        }
        arg.endArray();
        arg.endStructure();
    }

    void lire_menu() {
        QDBusMessage m = QDBusMessage::createMethodCall(service_, menu_, "com.canonical.dbusmenu", "GetLayout");
        // From the root (0), at every depth (-1), with all properties (an empty list of names).
        // The numbers must stay int to match the signature of GetLayout.
        m << 0 << -1 << QStringList();
        auto* attente = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(m), this);
        connect(attente, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            menu_lu(w->reply());
        });
    }

    void menu_lu(const QDBusMessage& r) {
        // GetLayout answers with a revision, then the tree, hence argument 1 below. An error or a
        // shorter answer leaves the last known menu in place.
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().size() < 2) return;
        QStringList lignes;
        lire_entrees(r.arguments().at(1).value<QDBusArgument>(), lignes);
        // One change may raise both menu signals and so two reads; the second finds the same lines
        // and stops here. When anything differs the whole menu is written again, not just the
        // entry that changed.
        if (lignes == lignes_menu_) return;
        lignes_menu_ = lignes;
        for (const auto& l : lignes) ecrire(chemin_, l);
    }
};

// The portal's global shortcuts, as a desktop that binds without asking.
struct RaccourciPortail {
    QString id;
    QVariantMap proprietes;
};
// Lets a QVariant hold the type; the constructor of Raccourcis then registers it, and its list,
// with D-Bus.
Q_DECLARE_METATYPE(RaccourciPortail)
QDBusArgument& operator<<(QDBusArgument& a, const RaccourciPortail& r) {
    // The fields must go out in the order operator>> reads them, id then properties, since D-Bus
    // structures carry no field names.
    a.beginStructure();
    a << r.id << r.proprietes;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, RaccourciPortail& r) {
    a.beginStructure();
    a >> r.id >> r.proprietes;
    a.endStructure();
    return a;
}

// The object a client closes its session through. Closing only writes the line and raises a flag:
// the object stays alive and exported, so Raccourcis can keep its pointer and look at the flag
// later.
class SessionPortail : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    SessionPortail(QString chemin, QObject* parent) : QObject(parent), chemin_(std::move(chemin)) {}
public slots:
    void Close() {
        ecrire(chemin_, "close");
        fermee = true;
    }

public:
    bool fermee = false;

private:
    QString chemin_;
};

class Raccourcis : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
public:
    explicit Raccourcis(QString chemin) : chemin_(std::move(chemin)) {
        // Qt can only match BindShortcuts to an incoming call once it knows both the structure and
        // its list, so this is done before main() exports the object.
        qDBusRegisterMetaType<RaccourciPortail>();
        qDBusRegisterMetaType<QList<RaccourciPortail>>();
    }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap& options) {
        const QString qui = expediteur();
        // Built from the caller's bus name and its own token, so the caller can work out the path
        // and listen for Response before calling. Sender ":1.42" with token "t" gives a path
        // ending in "request/1_42/t".
        const QString requete = "/org/freedesktop/portal/desktop/request/" + qui + "/" + options.value("handle_token").toString();
        session_ = "/org/freedesktop/portal/desktop/session/" + qui + "/" + options.value("session_handle_token").toString();
        auto* s = new SessionPortail(chemin_, this);
        // Exported before the handle is announced, so that Close can be called as soon as the
        // client knows the path.
        QDBusConnection::sessionBus().registerObject(session_, s, QDBusConnection::ExportAllSlots);
        session_obj_ = s;
        ecrire(chemin_, "session");
        // The reply to the call holds only the request path; the session handle comes in the
        // Response signal sent by repondre().
        repondre(requete, {{"session_handle", session_}});
        return QDBusObjectPath(requete);
    }
    QDBusObjectPath BindShortcuts(const QDBusObjectPath& session, const QList<RaccourciPortail>& raccourcis,
                                  const QString&, const QVariantMap& options) {
        const QString requete = "/org/freedesktop/portal/desktop/request/" + expediteur() + "/" + options.value("handle_token").toString();
        for (const auto& r : raccourcis) {
            // The trigger is only what the client would prefer; a shortcut without one leaves the
            // end of the line empty.
            ecrire(chemin_, "bind " + r.id + " " + r.proprietes.value("preferred_trigger").toString());
            ids_.push_back(r.id);
        }
        // A wrong session is noted in the file for the check to find, but the request is still
        // answered as a success.
        if (session.path() != session_) ecrire(chemin_, "bind on an unknown session " + session.path());
        repondre(requete, {});
        return QDBusObjectPath(requete);
    }
public:
    // Called by Essai and kept out of the slots, so ExportAllSlots does not offer it on the
    // portal's own interface. It needs a bound shortcut and an open session; otherwise it writes a
    // line, so that a check sees why no signal came.
    void declencher() {
        if (ids_.isEmpty() || !session_obj_ || session_obj_->fermee) {
            ecrire(chemin_, "nothing to activate");
            return;
        }
        QDBusMessage s = QDBusMessage::createSignal("/org/freedesktop/portal/desktop",
                                                    "org.freedesktop.portal.GlobalShortcuts", "Activated");
        // Session, shortcut id, timestamp, options, as the Activated signal lays them out. The
        // first shortcut bound is the one activated.
        s << QVariant::fromValue(QDBusObjectPath(session_)) << ids_.front() << qulonglong(1) << QVariantMap();
        QDBusConnection::sessionBus().send(s);
    }

private:
    QString chemin_;
    QString session_;
    // Owned by this object as its Qt parent; null until the first CreateSession.
    SessionPortail* session_obj_ = nullptr;
    QStringList ids_;

    QString expediteur() const {
        // Drops the leading colon and turns dots into underscores, as request paths require:
        // ":1.42" becomes "1_42". message() is only meaningful while a D-Bus call is being
        // handled, so this cannot move into a timer.
        QString e = message().service().mid(1);
        return e.replace('.', '_');
    }
    // The answer follows the reply, as the real portal sends it.
    void repondre(const QString& requete, const QVariantMap& resultats) {
        // Both values are copied into the lambda, since the slot that passed them has returned by
        // the time it runs.
        QTimer::singleShot(10, this, [requete, resultats] {
            QDBusMessage s = QDBusMessage::createSignal(requete, "org.freedesktop.portal.Request", "Response");
            // 0 is the portal's code for a request that succeeded.
            s << uint(0) << resultats;
            QDBusConnection::sessionBus().send(s);
        });
    }
};

// Gives the checks a way to press the shortcut, on a path and interface apart from the portal's.
// It only holds a reference, so the Raccourcis must outlive it; main() declares that one first.
class Essai : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korvel.Essai")
public:
    explicit Essai(Raccourcis& r) : r_(r) {}
public slots:
    void Declencher() { r_.declencher(); }

private:
    Raccourcis& r_;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString chemin = QString::fromLocal8Bit(argv[1]);
    const QString role = QString::fromLocal8Bit(argv[2]);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // All the services are built, but only the one whose role is asked for is put on the bus; the
    // others stay idle.
    Notifications notifications(chemin);
    Login1 login1(chemin);
    Portail portail(chemin);
    Plateau plateau(chemin);
    Raccourcis raccourcis(chemin);
    Essai essai(raccourcis);
    // An unknown role matches no branch and leaves this false, so it ends with code 1 like a
    // failed registration. In each branch the objects are registered before the name, so a client
    // that sees the name finds them in place. portail and raccourcis claim the same name and path,
    // so they cannot serve on one bus together.
    bool pret = false;
    if (role == "notifications")
        pret = bus.registerObject("/org/freedesktop/Notifications", &notifications,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) &&
               bus.registerService("org.freedesktop.Notifications");
    else if (role == "login1")
        pret = bus.registerObject("/org/freedesktop/login1", &login1, QDBusConnection::ExportAllSlots) &&
               bus.registerService("org.freedesktop.login1");
    else if (role == "portail")
        pret = bus.registerObject("/org/freedesktop/portal/desktop", &portail, QDBusConnection::ExportAllSlots) &&
               bus.registerService("org.freedesktop.portal.Desktop");
    else if (role == "plateau")
        pret = bus.registerObject("/StatusNotifierWatcher", &plateau,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                      QDBusConnection::ExportAllProperties) &&
               bus.registerService("org.kde.StatusNotifierWatcher");
    else if (role == "raccourcis")
        pret = bus.registerObject("/org/freedesktop/portal/desktop", &raccourcis, QDBusConnection::ExportAllSlots) &&
               bus.registerObject("/essai", &essai, QDBusConnection::ExportAllSlots) &&
               bus.registerService("org.freedesktop.portal.Desktop");
    if (!pret) return 1;
    std::puts("pret");
    // exec() keeps running, so a line left in the buffer would not reach a script waiting on a
    // pipe for it.
    std::fflush(stdout);
    return app.exec();
}

#include "services_bureau.moc"
