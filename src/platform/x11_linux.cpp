#include "platform/x11_linux.h"

#include <QGuiApplication>

#include <cstdlib>

namespace korvel {

xcb_connection_t* connexion_x11() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atome_x11(xcb_connection_t* c, std::string_view nom) {
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(nom.size()), nom.data()), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

EcranX11 ecran_x11(xcb_connection_t* c) {
    EcranX11 out;
    char* hote = nullptr;
    int affichage = 0;
    if (xcb_parse_display(nullptr, &hote, &affichage, &out.numero)) std::free(hote);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; it.rem && i < out.numero; ++i) xcb_screen_next(&it);
    if (it.rem) out.racine = it.data->root;
    return out;
}

bool selection_possedee(xcb_connection_t* c, std::string_view nom) {
    const xcb_atom_t a = atome_x11(c, nom);
    if (a == XCB_ATOM_NONE) return false;
    auto* r = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, a), nullptr);
    const bool possedee = r && r->owner != XCB_WINDOW_NONE;
    std::free(r);
    return possedee;
}

}  // namespace korvel
