#include "platform/fenetre_flottante.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace korvel {

namespace {

xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

}  // namespace

void preparer_fenetre_flottante(QWidget* fenetre) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!fenetre || !x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(fenetre->winId());
    // A tool window without a parent still reaches the task bar and the
    // window switcher of most desktops; these states keep it out, and on
    // every workspace. Added before the window is mapped: the toolkit then
    // adds its own (above the others) to the same list.
    std::array<xcb_atom_t, 3> etats{atome(c, "_NET_WM_STATE_SKIP_TASKBAR"), atome(c, "_NET_WM_STATE_SKIP_PAGER"),
                                    atome(c, "_NET_WM_STATE_STICKY")};
    const xcb_atom_t etat = atome(c, "_NET_WM_STATE");
    if (etat != XCB_ATOM_NONE) {
        auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, id, etat, XCB_ATOM_ATOM, 0, 64), nullptr);
        const auto* presents = r ? static_cast<const xcb_atom_t*>(xcb_get_property_value(r)) : nullptr;
        const int n = r && r->format == 32 ? xcb_get_property_value_length(r) / 4 : 0;
        for (xcb_atom_t a : etats) {
            bool deja = a == XCB_ATOM_NONE;
            for (int i = 0; i < n && !deja; ++i) deja = presents[i] == a;
            if (!deja) xcb_change_property(c, XCB_PROP_MODE_APPEND, id, etat, XCB_ATOM_ATOM, 32, 1, &a);
        }
        std::free(r);
    }
    const xcb_atom_t bureau = atome(c, "_NET_WM_DESKTOP");
    const uint32_t tous = 0xFFFFFFFF;
    if (bureau != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, bureau, XCB_ATOM_CARDINAL, 32, 1, &tous);
    xcb_flush(c);
}

void poser_opacite(QWidget* fenetre, double valeur) {
    if (!fenetre) return;
    fenetre->setWindowOpacity(valeur);
    // The toolkit sends its requests to the X server with its next paint: a
    // window that fades back to rest without repainting would stay opaque
    // until then.
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        x11 && x11->connection())
        xcb_flush(x11->connection());
}

}  // namespace korvel
