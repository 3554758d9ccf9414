/*
 * Answers the program's requests to a Linux desktop: sounds, notifications, holding off sleep, and
 * what the user is doing. ServicesLinux asks D-Bus services first and falls back on command-line
 * tools for notifications and do-not-disturb, while X11 reads window properties from the X server.
 * Notifications and the sleep lock use asynchronous calls, answered later through the Qt event
 * loop; the settings reads block the caller under a delay. The state that changes between calls is
 * the sleep lock's: what is wanted, what is being asked and what is held.
 */
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QUrl>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/lanceur.h"
#include "platform/services_communs.h"
#include "platform/sorties_outils.h"
#include "platform/x11_linux.h"

namespace korvel {

namespace {

// Given to each of the two commands in micro_en_usage, so one reading may be allotted 3000 ms in
// all.
constexpr int DELAI_MICRO_MS = 1500;
// A budget shared by the portal reads of reduire_animations, not a delay for each.
constexpr int DELAI_PREFERENCE_MS = 2000;
// Used twice in ne_pas_deranger, for the D-Bus call and then for the tool: up to 1000 ms together.
constexpr int DELAI_CALME_MS = 500;

// Two round trips to the X server, a millisecond at most; nothing outside X11.
class X11 {
public:
    X11() {
        c_ = connexion_x11();
        // Without a connection the members keep their zeros, and present() answers false from then
        // on.
        if (!c_) return;
        const EcranX11 ecran = ecran_x11(c_);
        racine_ = ecran.racine;
        numero_ecran_ = ecran.numero;
    }
    // To be checked before atome or propriete, which use c_ without testing it.
    bool present() const { return c_ && racine_; }

    xcb_atom_t atome(const char* nom) const { return atome_x11(c_, nom); }

    // Nothing when the request fails or the window lacks the property; an empty string when the
    // property exists but is empty, or has another type than the one asked for.
    std::optional<std::string> propriete(xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type) const {
        // The length counts 32-bit units, so 1024 reads at most 4096 bytes. The 0 after the
        // connection leaves the property in place instead of deleting it.
        auto r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, fenetre, nom, type, 0, 1024), nullptr);
        if (!r) return std::nullopt;
        std::optional<std::string> out;
        if (r->type != XCB_ATOM_NONE)
            out = std::string(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        // xcb allocates replies with malloc and leaves them to the caller; the bytes were copied
        // into `out` before this.
        std::free(r);
        return out;
    }

    // The front window's class (WM_CLASS: instance, then class), in lower case.
    std::string classe_active() const {
        if (!present()) return {};
        const auto actif = propriete(racine_, atome("_NET_ACTIVE_WINDOW"), XCB_ATOM_ANY);
        if (!actif || actif->size() < sizeof(xcb_window_t)) return {};
        // Copied rather than cast, as the string's bytes promise no alignment for a window number.
        // Zero means that no window is active.
        xcb_window_t fenetre = 0;
        std::memcpy(&fenetre, actif->data(), sizeof fenetre);
        if (!fenetre) return {};
        const auto classe = propriete(fenetre, XCB_ATOM_WM_CLASS, XCB_ATOM_ANY);
        if (!classe) return {};
        // WM_CLASS holds two texts, each ended by a zero byte: "edit\0Editor\0" gives the instance
        // "edit", then the class from offset 5, cut at its own zero, and the result is "editor".
        // With no class after the instance, the instance serves instead.
        const std::string instance = classe->substr(0, classe->find('\0'));
        std::string nom = instance.size() < classe->size() ? classe->substr(instance.size() + 1) : std::string();
        nom = nom.substr(0, nom.find('\0'));
        return minuscules_ascii(nom.empty() ? instance : nom);
    }

    // The front window fills its screen (_NET_WM_STATE_FULLSCREEN) and belongs to another program.
    bool plein_ecran_autre() const {
        if (!present()) return false;
        const auto actif = propriete(racine_, atome("_NET_ACTIVE_WINDOW"), XCB_ATOM_ANY);
        if (!actif || actif->size() < sizeof(xcb_window_t)) return false;
        xcb_window_t fenetre = 0;
        std::memcpy(&fenetre, actif->data(), sizeof fenetre);
        if (!fenetre) return false;
        // Asked for as atoms: a property of another type comes back empty, and the loop below then
        // finds nothing.
        const auto etats = propriete(fenetre, atome("_NET_WM_STATE"), XCB_ATOM_ATOM);
        const xcb_atom_t plein = atome("_NET_WM_STATE_FULLSCREEN");
        bool trouve = false;
        // The state is a packed list of 4-byte atoms: 12 bytes are read at offsets 0, 4 and 8, and
        // an incomplete tail is ignored. An unresolved atom is never compared, so it cannot match
        // a zero entry.
        for (std::size_t i = 0; etats && plein != XCB_ATOM_NONE && i + sizeof(xcb_atom_t) <= etats->size();
             i += sizeof(xcb_atom_t)) {
            xcb_atom_t a = 0;
            std::memcpy(&a, etats->data() + i, sizeof a);
            trouve = trouve || a == plein;
        }
        if (!trouve) return false;
        const auto pid = propriete(fenetre, atome("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        // A window that gives no process number leaves 0 here, which differs from this process's
        // own, so it counts as another program's.
        std::uint32_t numero = 0;
        if (pid && pid->size() >= sizeof numero) std::memcpy(&numero, pid->data(), sizeof numero);
        return numero != static_cast<std::uint32_t>(QCoreApplication::applicationPid());
    }

    // A compositing manager owns the _NET_WM_CM_S<screen> selection.
    bool composition() const {
        // The selection is named after the screen number: screen 0 gives _NET_WM_CM_S0.
        return present() && selection_possedee(c_, "_NET_WM_CM_S" + std::to_string(numero_ecran_));
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t racine_ = 0;
    int numero_ecran_ = 0;
};

// Variants inside variants, as the settings portal answers.
QVariant deballer(QVariant v) {
    // Each turn takes off one layer, so a value wrapped twice comes out after two turns and a
    // plain one is returned untouched.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}

// QObject is a base so that this object can own the pending-call watchers and be the context of
// their callbacks: once it is destroyed, a late answer runs nothing.
class ServicesLinux final : public QObject, public ServicesCommuns {
public:
    explicit ServicesLinux(const std::filesystem::path& ressources)
        : ServicesCommuns(Systeme::Linux, ressources, voix_spd, true),
          icone_(QString::fromStdString((ressources / "icone" / "korvel-128.png").string())) {}

    // The same sound serves whatever the argument. The first player found installed is the one
    // launched, so the order of lecteurs_son decides; false when the sound file or every player is
    // missing.
    bool jouer_son(bool) override {
        if (!QFileInfo::exists(SON_AUTRES)) return false;
        for (const Commande& c : lecteurs_son(SON_AUTRES))
            if (programme_present(c.programme)) return lancer(c);
        return false;
    }

    // The desktop's notification service, with the program's name and icon;
    // notify-send when the service does not answer.
    void notifier(const std::string& message, const std::string& titre) override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            notifier_par_outil(message, titre);
            return;
        }
        QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                        "org.freedesktop.Notifications", "Notify");
        const QString icone = QFileInfo::exists(icone_) ? QUrl::fromLocalFile(icone_).toString() : QString();
        // Argument types must match the service's signature: 0u is unsigned and replaces no
        // earlier notification, and -1 leaves the display time to the server.
        m << QString("Korvel") << 0u << icone << QString::fromStdString(titre) << QString::fromStdString(message)
          << QStringList() << QVariantMap() << -1;
        auto* attente = new QDBusPendingCallWatcher(bus.asyncCall(m), this);
        // The message and title are captured by value, since the answer arrives after this method
        // has returned and its references may be gone.
        connect(attente, &QDBusPendingCallWatcher::finished, this, [this, attente, message, titre] {
            if (attente->isError()) notifier_par_outil(message, titre);
            attente->deleteLater();
        });
    }

    // The login manager's sleep inhibitor: held as long as its file descriptor is open.
    void garder_eveil(bool actif, const std::string& raison) override {
        // Recorded before any early return, because the callback compares the answer with the
        // latest wish. Asked on, off and on again before the answer, one request is sent and its
        // lock is kept; asked on then off, the lock is dropped on arrival.
        voulu_ = actif;
        if (!actif) {
            verrou_.reset();
            return;
        }
        // One lock or one request at a time: while either exists, a new reason is not sent.
        if (verrou_ || demande_en_cours_) return;
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected()) return;
        QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                        "org.freedesktop.login1.Manager", "Inhibit");
        m << QString("sleep") << QString("Korvel") << QString::fromStdString(raison) << QString("block");
        demande_en_cours_ = true;
        auto* attente = new QDBusPendingCallWatcher(bus.asyncCall(m), this);
        connect(attente, &QDBusPendingCallWatcher::finished, this, [this, attente] {
            // Cleared on failure too, so that a later call can ask again.
            demande_en_cours_ = false;
            QDBusPendingReply<QDBusUnixFileDescriptor> r = *attente;
            // Released while the request travelled: the descriptor closes here.
            if (!r.isError() && voulu_) verrou_ = r.value();
            attente->deleteLater();
        });
    }

    std::string application_au_premier_plan() override { return X11().classe_active(); }

    bool micro_en_usage() override {
        const auto flux = executer(commande_flux_enregistrement(), DELAI_MICRO_MS, true);
        // No recording stream at all: the second command is spared.
        if (!flux || flux->empty()) return false;
        const auto sources = executer(commande_sources(), DELAI_MICRO_MS, true);
        // Without the list of sources no monitor can be recognised, so a stream recording one
        // counts as a microphone. The namespace is spelled out because this method's own name
        // hides the free function.
        return korvel::micro_en_usage(*flux, sources.value_or(""));
    }

    // GNOME's and KDE's own settings, through the desktop's settings portal.
    bool reduire_animations() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return false;
        QElapsedTimer montre;
        montre.start();
        auto lire = [&](const char* espace, const char* cle) -> std::optional<QVariant> {
            // Both reads draw on the same clock: if the first takes 1500 ms, the second gets 500,
            // and none is sent once the budget is spent.
            const int reste = DELAI_PREFERENCE_MS - static_cast<int>(montre.elapsed());
            if (reste <= 0) return std::nullopt;
            QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop",
                                                            "/org/freedesktop/portal/desktop",
                                                            "org.freedesktop.portal.Settings", "Read");
            m << QString(espace) << QString(cle);
            const QDBusMessage r = bus.call(m, QDBus::Block, reste);
            if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return std::nullopt;
            return deballer(r.arguments().front());
        };
        // A boolean answer here settles the matter, even when animations are enabled; the KDE key
        // is read only without one. The setting says "enabled", hence the negation.
        if (auto v = lire("org.gnome.desktop.interface", "enable-animations"); v && v->typeId() == QMetaType::Bool)
            return !v->toBool();
        // A duration factor of zero means animations that take no time, that is, none.
        if (auto v = lire("org.kde.kdeglobals.KDE", "AnimationDurationFactor"); v && v->canConvert<double>())
            return v->toDouble() == 0.0;
        return false;
    }

    bool opacite_fenetres() override {
        // Other window systems composite by themselves.
        if (QGuiApplication::platformName() != "xcb") return true;
        // Without an X connection this gives false, and the windows are taken as not composited.
        return X11().composition();
    }
    Calme calme() override { return {.ne_pas_deranger = ne_pas_deranger(), .plein_ecran = X11().plein_ecran_autre()}; }

private:
    // Only the path is kept: the file's existence is checked at each notification.
    QString icone_;
    // The last state asked of garder_eveil, which may be newer than the request under way.
    bool voulu_ = false;
    bool demande_en_cours_ = false;
    // Owns the descriptor that keeps the lock: resetting it, or destroying this object, lets the
    // system sleep again.
    std::optional<QDBusUnixFileDescriptor> verrou_;

    // The notification service's own word where it has one (KDE Plasma, and
    // the servers that follow it); else the desktop's setting, read with its tool.
    bool ne_pas_deranger() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                            "/org/freedesktop/Notifications",
                                                            "org.freedesktop.DBus.Properties", "Get");
            m << QString("org.freedesktop.Notifications") << QString("Inhibited");
            // Not worth starting a notification service for.
            m.setAutoStartService(false);
            const QDBusMessage r = bus.call(m, QDBus::Block, DELAI_CALME_MS);
            if (r.type() == QDBusMessage::ReplyMessage && !r.arguments().isEmpty()) {
                const QVariant v = deballer(r.arguments().front());
                // Only a clear "true" ends the search; "false", an error or another type goes on
                // to the desktop's own setting.
                if (v.typeId() == QMetaType::Bool && v.toBool()) return true;
            }
        }
        // getenv gives a null pointer for an unset variable, which must not be made into a string.
        const char* bureau = std::getenv("XDG_CURRENT_DESKTOP");
        const auto requete = requete_ne_pas_deranger(bureau ? bureau : "");
        if (!requete || !programme_present(requete->commande.programme)) return false;
        const auto sortie = executer(requete->commande, DELAI_CALME_MS, true);
        return sortie && ne_pas_deranger_lu(*sortie, requete->si_actif);
    }

    // Reached from notifier by two ways: at once without a session bus, or later from the callback
    // when the service answers with an error.
    void notifier_par_outil(const std::string& message, const std::string& titre) {
        const std::string icone = QFileInfo::exists(icone_) ? icone_.toStdString() : std::string();
        lancer(commande_notification(Systeme::Linux, message, titre, std::nullopt, icone));
    }
};

}  // namespace

// The same function is defined for each system, so a build must link exactly one of these
// definitions.
std::unique_ptr<ServicesSysteme> services_systeme(const std::filesystem::path& ressources) {
    return std::make_unique<ServicesLinux>(ressources);
}

}  // namespace korvel
