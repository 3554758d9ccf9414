#include "platform/titre_natif.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/x11_linux.h"

namespace korvel {

// On X11 the toolkit sends the title in two flushes, the second through Xlib,
// so the two property notices come back separately and wake the program
// twice. Both properties are written here in one flush.
struct TitreNatif::Impl {
    xcb_connection_t* connexion = nullptr;
    xcb_atom_t net_wm_name = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;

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

void TitreNatif::poser(const QString& titre) {
    titre_ = titre;
    if (!impl_ || !fenetre_->testAttribute(Qt::WA_WState_Created)) {
        fenetre_->setWindowTitle(titre);
        return;
    }
    const QByteArray utf8 = titre.toUtf8();
    const auto fenetre = static_cast<xcb_window_t>(fenetre_->winId());
    const auto taille = static_cast<uint32_t>(utf8.size());
    xcb_change_property(impl_->connexion, XCB_PROP_MODE_REPLACE, fenetre, impl_->net_wm_name, impl_->utf8, 8, taille,
                        utf8.constData());
    // WM_NAME for window managers that read only the old property.
    xcb_change_property(impl_->connexion, XCB_PROP_MODE_REPLACE, fenetre, XCB_ATOM_WM_NAME, impl_->utf8, 8, taille,
                        utf8.constData());
    xcb_flush(impl_->connexion);
}

}  // namespace korvel
