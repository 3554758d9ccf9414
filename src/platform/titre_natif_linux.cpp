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
struct TitreNatif::Impl {
    xcb_connection_t* connexion = nullptr;
    xcb_atom_t net_wm_name = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    QByteArray wm_name;
    xcb_window_t fenetre_wm_name = 0;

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

void TitreNatif::poser(const QString& titre, const QString& fixe) {
    titre_ = titre;
    if (!impl_ || !fenetre_->testAttribute(Qt::WA_WState_Created)) {
        fenetre_->setWindowTitle(titre);
        return;
    }
    const QByteArray utf8 = titre.toUtf8();
    const auto fenetre = static_cast<xcb_window_t>(fenetre_->winId());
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
    xcb_flush(impl_->connexion);
}

}  // namespace korvel
