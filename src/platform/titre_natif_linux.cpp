#include "platform/titre_natif.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/x11_linux.h"

namespace korvel {

// On X11 the toolkit sends the title in two flushes, the second through Xlib,
// so the two property notices come back separately and wake the program
// twice. Here the title goes out in one flush, and the old WM_NAME, read only
// by window managers that predate _NET_WM_NAME, holds the title without its
// clock: rewritten every second, its notice often comes back apart from the
// other one, a second wake-up each second.
// The toolkit listens to its windows' property changes, so each title came
// back to the program as a notice, a wake-up of its own every second once
// the display server got to it after the paint. While the title is written
// the window stops listening to them: the three requests go out together and
// the server most often carries them out in a row. Another client's change
// to this window that the server would run in that short gap (a window
// manager's state) is not told to the toolkit; the next change of that
// property is. Those who follow the title (the window manager, a task bar)
// still hear it.
struct TitreNatif::Impl {
    xcb_connection_t* connexion = nullptr;
    xcb_atom_t net_wm_name = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    QByteArray wm_name;
    xcb_window_t fenetre_wm_name = 0;
    // The window's own event mask, read once per window and per set of
    // flags (the toolkit sets it again when they change).
    xcb_window_t fenetre_masque = 0;
    Qt::WindowFlags drapeaux_masque;
    uint32_t masque = 0;

    xcb_atom_t atome(const char* nom) const { return atome_x11(connexion, nom); }
};

TitreNatif::TitreNatif(QWidget* fenetre) : fenetre_(fenetre) {
    xcb_connection_t* c = connexion_x11();
    if (!c) return;
    impl_ = std::make_unique<Impl>();
    impl_->connexion = c;
    impl_->net_wm_name = impl_->atome("_NET_WM_NAME");
    impl_->utf8 = impl_->atome("UTF8_STRING");
    if (impl_->net_wm_name == XCB_ATOM_NONE || impl_->utf8 == XCB_ATOM_NONE) impl_.reset();
}

TitreNatif::~TitreNatif() = default;

namespace {

uint32_t masque_evenements(xcb_connection_t* c, xcb_window_t fenetre) {
    xcb_get_window_attributes_reply_t* r =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, fenetre), nullptr);
    const uint32_t masque = r ? r->your_event_mask : 0;
    std::free(r);
    return masque;
}

}  // namespace

void TitreNatif::poser(const QString& titre, const QString& fixe) {
    titre_ = titre;
    if (!impl_ || !fenetre_->testAttribute(Qt::WA_WState_Created)) {
        fenetre_->setWindowTitle(titre);
        return;
    }
    const QByteArray utf8 = titre.toUtf8();
    const auto fenetre = static_cast<xcb_window_t>(fenetre_->winId());
    if (fenetre != impl_->fenetre_masque || fenetre_->windowFlags() != impl_->drapeaux_masque) {
        impl_->masque = masque_evenements(impl_->connexion, fenetre);
        impl_->fenetre_masque = fenetre;
        impl_->drapeaux_masque = fenetre_->windowFlags();
    }
    const uint32_t masque = impl_->masque;
    const uint32_t sourd = masque & ~uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE};
    const bool taire = masque != sourd;
    if (taire) xcb_change_window_attributes(impl_->connexion, fenetre, XCB_CW_EVENT_MASK, &sourd);
    xcb_change_property(impl_->connexion, XCB_PROP_MODE_REPLACE, fenetre, impl_->net_wm_name, impl_->utf8, 8,
                        static_cast<uint32_t>(utf8.size()), utf8.constData());
    const QByteArray ancien = fixe.isEmpty() ? utf8 : fixe.toUtf8();
    // A window made again (a change of screen, of flags) starts without it.
    if (ancien != impl_->wm_name || fenetre != impl_->fenetre_wm_name) {
        xcb_change_property(impl_->connexion, XCB_PROP_MODE_REPLACE, fenetre, XCB_ATOM_WM_NAME, impl_->utf8, 8,
                            static_cast<uint32_t>(ancien.size()), ancien.constData());
        impl_->wm_name = ancien;
        impl_->fenetre_wm_name = fenetre;
    }
    if (taire) xcb_change_window_attributes(impl_->connexion, fenetre, XCB_CW_EVENT_MASK, &masque);
    xcb_flush(impl_->connexion);
}

}  // namespace korvel
