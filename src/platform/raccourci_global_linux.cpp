/*
 * Holds the shortcut by one of two ways: a key grab on the X server, or a session with the desktop
 * portal over D-Bus. RaccourciLinux picks the way from the session's environment, and both report
 * a press through the same declencher. The grab gives its result at once, while the portal only
 * says that the request was sent; a refusal comes back later on the event loop and makes the
 * program try the grab instead. Both ways can be given back and taken again, and giving back one
 * that is not held does nothing.
 */
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/combinaison.h"
#include "platform/raccourci_global.h"
#include "platform/x11_linux.h"

// The portal's shortcut list, a(sa{sv}): an identifier and its properties.
struct RaccourciPortail {
    QString id;
    QVariantMap proprietes;
};
// Needed, with the two operators below, for the type to travel inside a QVariant in a D-Bus
// message. The operators must write and read the fields in the same order, the identifier first,
// to keep to the signature.
Q_DECLARE_METATYPE(RaccourciPortail)

QDBusArgument& operator<<(QDBusArgument& arg, const RaccourciPortail& r) {
    arg.beginStructure();
    arg << r.id << r.proprietes;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, RaccourciPortail& r) {
    arg.beginStructure();
    arg >> r.id >> r.proprietes;
    arg.endStructure();
    return arg;
}

namespace korvel {

namespace {

// X key symbols, looked up in the keyboard map to learn which modifier bit each of these keys
// drives on this server.
constexpr std::uint32_t KEYSYM_VERR_NUM = 0xff7f;
constexpr std::uint32_t KEYSYM_SUPER_G = 0xffeb;
constexpr std::uint32_t KEYSYM_SUPER_D = 0xffec;

// A key grab on the root window of the X server the toolkit speaks to. The
// grabbed presses arrive on Qt's own connection and are read from its event
// stream: no thread and no polling.
class GrabX11 : public QAbstractNativeEventFilter {
public:
    explicit GrabX11(std::function<void()> declencher) : declencher_(std::move(declencher)) {
        // No connection leaves racine_ at 0, and present() then keeps poser from sending anything.
        c_ = connexion_x11();
        if (c_) racine_ = ecran_x11(c_).racine;
    }
    ~GrabX11() override { enlever(); }

    bool present() const { return c_ && racine_; }

    bool poser() {
        if (!present() || pose_) return pose_;
        lire_clavier();
        if (touches_.empty()) return false;
        // All the grabs are sent before the first answer is read, so the server works through them
        // together instead of costing one round trip each. One key and four masks make four
        // requests; the flag marks those made with the first mask.
        std::vector<std::pair<xcb_void_cookie_t, bool>> demandes;
        for (xcb_keycode_t t : touches_)
            for (std::uint16_t m : masques_)
                demandes.emplace_back(xcb_grab_key_checked(c_, 1, racine_, m, t, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                      m == masques_.front());
        // Another client holding Ctrl + Alt + P itself: the shortcut is theirs.
        bool base = false;
        // xcb_request_check gives null for a grab that was accepted. One accepted grab with the
        // first mask is enough; a refusal on the other masks is tolerated.
        for (auto& [cookie, est_base] : demandes) {
            xcb_generic_error_t* e = xcb_request_check(c_, cookie);
            if (!e && est_base) base = true;
            std::free(e);
        }
        // Set before the test because enlever does nothing otherwise, and the grabs that did
        // succeed would stay on the server.
        pose_ = true;
        if (!base) {
            enlever();
            return false;
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
        return true;
    }

    void enlever() {
        if (!pose_) return;
        pose_ = false;
        enfoncee_ = false;
        // The application object may already be gone when this runs from the destructor.
        if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
        for (xcb_keycode_t t : touches_)
            for (std::uint16_t m : masques_) xcb_ungrab_key(c_, t, racine_, m);
        // Ungrabbing has no answer to wait for, so without the flush the requests could stay in
        // the buffer and the keys stay taken.
        xcb_flush(c_);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client; the type is in the lower seven.
        const std::uint8_t genre = ev->response_type & 0x7f;
        if (genre == XCB_MAPPING_NOTIFY) {
            // Another keyboard layout may move P or Num Lock: grab again
            // once the toolkit has read the new mapping too.
            QTimer::singleShot(0, [this, vivant = std::weak_ptr<int>(vivant_)] {
                // The timer is not tied to this object, so the weak pointer is tested first: once
                // it has expired, pose_ may no longer be read.
                if (!vivant.expired() && pose_) {
                    // Released first, while touches_ and masques_ still describe the old grabs;
                    // poser then reads the keyboard again and replaces them.
                    enlever();
                    poser();
                }
            });
            return false;
        }
        if (genre != XCB_KEY_PRESS && genre != XCB_KEY_RELEASE) return false;
        auto* k = reinterpret_cast<xcb_key_press_event_t*>(ev);
        // Key events reported on another window than the root are left to the toolkit.
        if (k->event != racine_) return false;
        const auto it = std::find(touches_.begin(), touches_.end(), k->detail);
        if (it == touches_.end()) return false;
        if (genre == XCB_KEY_RELEASE) {
            enfoncee_ = false;
            relache_ = k->time;
            return true;
        }
        // A held key repeats: with the toolkit's detectable repeat as
        // presses alone, otherwise as a release and a press at the same instant.
        const bool repetition = enfoncee_ || k->time == relache_;
        enfoncee_ = true;
        // touches_ and keysyms_ are filled in step, so the position of the key gives its symbol.
        const std::uint32_t keysym = keysyms_[static_cast<std::size_t>(it - touches_.begin())];
        if (raccourci_correspond(Systeme::Linux, k->state, keysym, repetition)) declencher_();
        // The toolkit does not see a grabbed key, even when the press was a repeat or did not
        // match.
        return true;
    }

private:
    std::function<void()> declencher_;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t racine_ = 0;
    std::vector<xcb_keycode_t> touches_;
    std::vector<std::uint32_t> keysyms_;
    std::vector<std::uint16_t> masques_;
    bool pose_ = false;
    bool enfoncee_ = false;
    xcb_timestamp_t relache_ = 0;
    std::shared_ptr<int> vivant_ = std::make_shared<int>(0);

    // The keys that give P, and the bits Num Lock and Super sit on.
    void lire_clavier() {
        // Emptied before the first request: if the keyboard map cannot be read, poser finds no key
        // and gives up.
        touches_.clear();
        keysyms_.clear();
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const xcb_keycode_t min = setup->min_keycode;
        // Key codes from 8 to 255, for instance, make 248 entries.
        const int n = setup->max_keycode - min + 1;
        auto* carte = xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, min, static_cast<std::uint8_t>(n)),
                                                     nullptr);
        if (!carte) return;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(carte);
        const int par = carte->keysyms_per_keycode;
        const int total = xcb_get_keyboard_mapping_keysyms_length(carte);
        auto a_le_sym = [&](xcb_keycode_t code, std::uint32_t sym) {
            // The map is one flat array with `par` symbols for each key: with a minimum of 8 and 7
            // symbols per key, code 33 starts at (33 - 8) * 7 = 175.
            const int debut = (code - min) * par;
            for (int i = 0; i < par && debut + i < total; ++i)
                if (syms[debut + i] == sym) return true;
            return false;
        };
        for (int k = 0; k < n; ++k) {
            // The first group's two levels: the key marked P.
            for (int i = 0; i < std::min(par, 2) && k * par + i < total; ++i) {
                const xcb_keysym_t s = syms[k * par + i];
                if (s == KEYSYM_P_MINUSCULE || s == KEYSYM_P_MAJUSCULE) {
                    touches_.push_back(static_cast<xcb_keycode_t>(min + k));
                    keysyms_.push_back(s);
                    // A key that gives p and P is entered once, with the first symbol found.
                    break;
                }
            }
        }
        // These two bits are kept when the modifier map cannot be read or does not name the keys.
        std::uint16_t verr_num = X11_MOD2;
        std::uint16_t super = X11_MOD4;
        if (auto* mods = xcb_get_modifier_mapping_reply(c_, xcb_get_modifier_mapping(c_), nullptr)) {
            const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mods);
            const int par_mod = mods->keycodes_per_modifier;
            for (int mod = 0; mod < 8; ++mod)
                for (int j = 0; j < par_mod; ++j) {
                    const xcb_keycode_t code = codes[mod * par_mod + j];
                    // Zero marks an unused place in the modifier's row.
                    if (!code) continue;
                    // The row number is the bit number: a key found in row 4 gives 1 << 4 = 16.
                    if (a_le_sym(code, KEYSYM_VERR_NUM)) verr_num = static_cast<std::uint16_t>(1 << mod);
                    if (a_le_sym(code, KEYSYM_SUPER_G) || a_le_sym(code, KEYSYM_SUPER_D))
                        super = static_cast<std::uint16_t>(1 << mod);
                }
            std::free(mods);
        }
        // Freed only here because `syms`, which a_le_sym reads, points inside this reply.
        std::free(carte);
        masques_ = masques_x11(verr_num, super);
    }
};

const QString PORTAIL = QStringLiteral("org.freedesktop.portal.Desktop");
const QString CHEMIN_PORTAIL = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RACCOURCIS = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString REQUETE = QStringLiteral("org.freedesktop.portal.Request");
const QString ID_BASCULER = QStringLiteral("basculer");

// The desktop portal's global shortcuts, for a Wayland session: a session,
// then the shortcut bound to it (the desktop may ask the user once), then
// its activations as signals. Every call is asynchronous.
class PortailRaccourcis : public QObject {
    Q_OBJECT
public:
    PortailRaccourcis(std::function<void()> declencher, std::function<void()> refuse, QString description)
        : declencher_(std::move(declencher)), refuse_(std::move(refuse)), description_(std::move(description)) {
        // Both the structure and its list must be known to Qt's D-Bus layer before BindShortcuts
        // can send them.
        qDBusRegisterMetaType<RaccourciPortail>();
        qDBusRegisterMetaType<QList<RaccourciPortail>>();
    }
    ~PortailRaccourcis() override { enlever(); }

    // False without a session bus; a refusal comes later, through `refuse`.
    bool poser() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return false;
        actif_ = true;
        const QString jeton = nouveau_jeton();
        ecouter_reponse(jeton, SLOT(session_creee(uint, QVariantMap)));
        QDBusMessage m = QDBusMessage::createMethodCall(PORTAIL, CHEMIN_PORTAIL, RACCOURCIS, "CreateSession");
        m << QVariantMap{{"handle_token", jeton}, {"session_handle_token", nouveau_jeton()}};
        appeler(m);
        return true;
    }

    void enlever() {
        if (!actif_) return;
        // Cleared first, so that an error or an answer still on its way is ignored.
        actif_ = false;
        QDBusConnection bus = QDBusConnection::sessionBus();
        oublier_reponse();
        // The activation signal is connected only once a session is known, so both are undone
        // together.
        if (!session_.isEmpty()) {
            bus.disconnect(PORTAIL, CHEMIN_PORTAIL, RACCOURCIS, "Activated", this,
                           SLOT(active(QDBusObjectPath, QString, qulonglong, QVariantMap)));
            bus.asyncCall(QDBusMessage::createMethodCall(PORTAIL, session_, "org.freedesktop.portal.Session", "Close"));
            session_.clear();
        }
    }

private slots:
    void session_creee(uint code, const QVariantMap& resultats) {
        oublier_reponse();
        if (!actif_) return;
        const QVariant v = resultats.value("session_handle");
        // The handle is accepted as an object path or as plain text.
        session_ = v.canConvert<QDBusObjectPath>() && v.userType() == qMetaTypeId<QDBusObjectPath>()
                       ? v.value<QDBusObjectPath>().path()
                       : v.toString();
        if (code != 0 || session_.isEmpty()) {
            // Without a session, echec has no signal to disconnect and nothing to close.
            session_.clear();
            echec();
            return;
        }
        // Connected before the binding is asked for, so no activation is missed once the desktop
        // accepts; raccourci_lie then has nothing to do on success.
        QDBusConnection::sessionBus().connect(PORTAIL, CHEMIN_PORTAIL, RACCOURCIS, "Activated", this,
                                              SLOT(active(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        const QString jeton = nouveau_jeton();
        ecouter_reponse(jeton, SLOT(raccourci_lie(uint, QVariantMap)));
        const QList<RaccourciPortail> liste{
            {ID_BASCULER,
             {{"description", description_}, {"preferred_trigger", QString::fromUtf8(DECLENCHEUR_PORTAIL.data())}}}};
        QDBusMessage m = QDBusMessage::createMethodCall(PORTAIL, CHEMIN_PORTAIL, RACCOURCIS, "BindShortcuts");
        m << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(liste) << QString()
          << QVariantMap{{"handle_token", jeton}};
        appeler(m);
    }

    void raccourci_lie(uint code, const QVariantMap&) {
        oublier_reponse();
        // Refused by the user or the desktop.
        if (actif_ && code != 0) echec();
    }

    void active(const QDBusObjectPath& session, const QString& id, qulonglong, const QVariantMap&) {
        // Activations of another session or of another shortcut are ignored.
        if (actif_ && session.path() == session_ && id == ID_BASCULER) declencher_();
    }

private:
    std::function<void()> declencher_;
    std::function<void()> refuse_;
    QString description_;
    bool actif_ = false;
    QString session_;
    QString requete_;
    const char* slot_requete_ = nullptr;
    int jetons_ = 0;

    // The count goes on from one session to the next, so request paths are not used twice: the
    // first session takes korvel1 for its request and korvel2 for itself, and the binding takes
    // korvel3.
    QString nouveau_jeton() { return QStringLiteral("korvel%1").arg(++jetons_); }

    // The answer comes as a signal on a path known in advance: listened to
    // before the call, so that it cannot arrive first.
    void ecouter_reponse(const QString& jeton, const char* slot) {
        // The path holds the bus name without its colon and with its dots replaced: ":1.42" and
        // korvel1 give ".../request/1_42/korvel1".
        QString expediteur = QDBusConnection::sessionBus().baseService().mid(1);
        expediteur.replace('.', '_');
        requete_ = CHEMIN_PORTAIL + "/request/" + expediteur + "/" + jeton;
        slot_requete_ = slot;
        QDBusConnection::sessionBus().connect(PORTAIL, requete_, REQUETE, "Response", this, slot);
    }

    void oublier_reponse() {
        if (requete_.isEmpty()) return;
        // Disconnecting needs the same path and slot as connecting, which is why both are
        // remembered.
        QDBusConnection::sessionBus().disconnect(PORTAIL, requete_, REQUETE, "Response", this, slot_requete_);
        requete_.clear();
    }

    void appeler(const QDBusMessage& m) {
        auto* w = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(m), this);
        // This sees only whether the call itself failed; the user's or the desktop's decision
        // comes through the Response signal. The watcher is a child of this object and goes with
        // it.
        connect(w, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            // No portal, or one without global shortcuts.
            if (w->isError() && actif_) echec();
        });
    }

    void echec() {
        // The portal is given up before refuse_ runs, so the fallback starts with nothing held
        // here, and a second failure finds actif_ false and is not reported again.
        enlever();
        if (refuse_) refuse_();
    }
};

class RaccourciLinux final : public RaccourciGlobal {
public:
    RaccourciLinux(std::function<void()> action, std::function<bool()> permis, const std::string& description)
        : RaccourciGlobal(std::move(action), std::move(permis)),
          x11_([this] { declencher(); }),
          portail_([this] { declencher(); }, [this] { replier_sur_x11(); }, QString::fromStdString(description)) {}
    // Done here and not in the base destructor, which runs when x11_ and portail_ are gone and can
    // no longer reach this class's enlever.
    ~RaccourciLinux() override { retirer(); }

protected:
    bool poser() override {
        const char* type = std::getenv("XDG_SESSION_TYPE");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // An empty WAYLAND_DISPLAY counts as unset, and a missing session type is passed as empty
        // text.
        switch (voie_raccourci(type ? type : "", wayland && *wayland, x11_.present())) {
        // The grab is tried at once only when there is no session bus; a portal that refuses later
        // goes through replier_sur_x11.
        case VoieRaccourci::Portail: return portail_.poser() || x11_.poser();
        case VoieRaccourci::X11: return x11_.poser();
        case VoieRaccourci::Aucune: return false;
        }
        return false;
    }

    // Either way may be the one in use after a fallback, so both are released.
    void enlever() override {
        portail_.enlever();
        x11_.enlever();
    }

private:
    GrabX11 x11_;
    PortailRaccourcis portail_;

    // Under XWayland a grab still serves while one of the X11 windows has the keyboard.
    void replier_sur_x11() {
        // By now the base class counts the shortcut as held, on the strength of the request to the
        // portal; that stays true if the grab succeeds and is withdrawn if it fails.
        if (!x11_.poser()) perdu();
    }
};

}  // namespace

std::unique_ptr<RaccourciGlobal> creer_raccourci(std::function<void()> action, std::function<bool()> permis,
                                                 const std::string& description) {
    // Nothing is taken yet: the shortcut is asked for when installer is called.
    return std::make_unique<RaccourciLinux>(std::move(action), std::move(permis), description);
}

}  // namespace korvel

#include "raccourci_global_linux.moc"
