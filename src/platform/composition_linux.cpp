#include "platform/composition.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <string>

#include "platform/x11_linux.h"

namespace korvel {

namespace {

// On X11 the compositing manager owns the selection _NET_WM_CM_S<screen>.
// XFixes tells each change of its owner on the connection Qt already holds;
// the notices are read from Qt's own event stream: no thread, no polling.
class SuiviX11 final : public SuiviComposition, public QAbstractNativeEventFilter {
public:
    explicit SuiviX11(std::function<void(bool)> changee) : changee_(std::move(changee)) {
        xcb_connection_t* c = connexion_x11();
        if (!c) return;
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_xfixes_id);
        if (!ext || !ext->present) return;
        // The version is agreed before the extension's first request.
        std::free(xcb_xfixes_query_version_reply(
            c, xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
        const EcranX11 ecran = ecran_x11(c);
        if (!ecran.racine) return;
        selection_ = atome_x11(c, "_NET_WM_CM_S" + std::to_string(ecran.numero));
        if (selection_ == XCB_ATOM_NONE) return;
        c_ = c;
        racine_ = ecran.racine;
        premier_evenement_ = ext->first_event;
        xcb_xfixes_select_selection_input(c_, racine_, selection_, MASQUE);
        xcb_flush(c_);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~SuiviX11() override {
        if (!c_) return;
        if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
        xcb_xfixes_select_selection_input(c_, racine_, selection_, 0);
        xcb_flush(c_);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        if ((ev->response_type & 0x7f) != premier_evenement_ + XCB_XFIXES_SELECTION_NOTIFY) return false;
        auto* n = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(ev);
        if (n->window != racine_ || n->selection != selection_) return false;
        // A new owner (another manager replacing the first) is still one; a
        // manager that quits or dies leaves none.
        const bool active = n->owner != XCB_WINDOW_NONE;
        // Out of the toolkit's event handling before windows change.
        QMetaObject::invokeMethod(
            &contexte_, [this, active] { changee_(active); }, Qt::QueuedConnection);
        // The toolkit follows the same selection for its own needs.
        return false;
    }

private:
    static constexpr uint32_t MASQUE = XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                       XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                       XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE;
    std::function<void(bool)> changee_;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t racine_ = 0;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    uint8_t premier_evenement_ = 0;
    // Receives the posted calls: gone with the object, they are dropped.
    QObject contexte_;
};

}  // namespace

// Other window systems under Linux (Wayland) composite by themselves: the
// object then stays silent.
std::unique_ptr<SuiviComposition> creer_suivi_composition(std::function<void(bool)> changee) {
    return std::make_unique<SuiviX11>(std::move(changee));
}

}  // namespace korvel
