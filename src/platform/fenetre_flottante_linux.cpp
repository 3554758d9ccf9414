#include "platform/fenetre_flottante.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "platform/x11_linux.h"

namespace korvel {

namespace {

// The atoms of a list property, or nothing.
std::vector<xcb_atom_t> atomes(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t propriete) {
    std::vector<xcb_atom_t> out;
    auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, fenetre, propriete, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        out.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return out;
}

}  // namespace

// Not a tool window: the toolkit would make it a transient of the
// application's leader window, and KWin hides transient utility windows
// whenever another application is active, which is when the timer is
// wanted. The window type and states keep it out of the lists instead.
Qt::WindowFlags drapeaux_fenetre_flottante() {
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}

void preparer_fenetre_flottante(QWidget* fenetre) {
    xcb_connection_t* c = connexion_x11();
    if (!fenetre || !c) return;
    const auto id = static_cast<xcb_window_t>(fenetre->winId());
    // Out of the task bar and the pager, and on every workspace. Added
    // before the window is mapped: the toolkit then adds its own (above the
    // others) to the same list.
    std::array<xcb_atom_t, 3> etats{atome_x11(c, "_NET_WM_STATE_SKIP_TASKBAR"), atome_x11(c, "_NET_WM_STATE_SKIP_PAGER"),
                                    atome_x11(c, "_NET_WM_STATE_STICKY")};
    const xcb_atom_t etat = atome_x11(c, "_NET_WM_STATE");
    if (etat != XCB_ATOM_NONE) {
        const std::vector<xcb_atom_t> presents = atomes(c, id, etat);
        for (xcb_atom_t a : etats)
            if (a != XCB_ATOM_NONE && std::find(presents.begin(), presents.end(), a) == presents.end())
                xcb_change_property(c, XCB_PROP_MODE_APPEND, id, etat, XCB_ATOM_ATOM, 32, 1, &a);
    }
    // A utility window, which window switchers leave out, ahead of the
    // toolkit's types for a frameless window (read by managers that do not
    // know the first).
    const xcb_atom_t type = atome_x11(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t utilitaire = atome_x11(c, "_NET_WM_WINDOW_TYPE_UTILITY");
    if (type != XCB_ATOM_NONE && utilitaire != XCB_ATOM_NONE) {
        std::vector<xcb_atom_t> types = atomes(c, id, type);
        if (types.empty() || types.front() != utilitaire) {
            std::erase(types, utilitaire);
            types.insert(types.begin(), utilitaire);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32,
                                static_cast<uint32_t>(types.size()), types.data());
        }
    }
    const xcb_atom_t bureau = atome_x11(c, "_NET_WM_DESKTOP");
    const uint32_t tous = 0xFFFFFFFF;
    if (bureau != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, bureau, XCB_ATOM_CARDINAL, 32, 1, &tous);
    xcb_flush(c);
}

bool hors_barre_des_taches(QWidget* fenetre, bool dehors) {
    xcb_connection_t* c = connexion_x11();
    if (!fenetre || !c) return false;
    const xcb_atom_t etat = atome_x11(c, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> etats{atome_x11(c, "_NET_WM_STATE_SKIP_TASKBAR"), atome_x11(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (etat == XCB_ATOM_NONE || etats[0] == XCB_ATOM_NONE) return false;
    const auto id = static_cast<xcb_window_t>(fenetre->winId());
    if (fenetre->isVisible()) {
        // A mapped window's states belong to the window manager: it is asked.
        const xcb_window_t racine = ecran_x11(c).racine;
        if (!racine) return false;
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = id;
        m.type = etat;
        m.data.data32[0] = dehors ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
        m.data.data32[1] = etats[0];
        m.data.data32[2] = etats[1];
        m.data.data32[3] = 1;  // from an application
        xcb_send_event(c, 0, racine,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
    } else {
        // Before it is mapped, the window's own list, which the manager reads then.
        std::vector<xcb_atom_t> liste = atomes(c, id, etat);
        std::erase_if(liste, [&etats](xcb_atom_t a) { return a == etats[0] || a == etats[1]; });
        if (dehors) liste.insert(liste.end(), etats.begin(), etats.end());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, etat, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(liste.size()),
                            liste.data());
    }
    xcb_flush(c);
    return true;
}

void poser_opacite(QWidget* fenetre, double valeur) {
    if (!fenetre) return;
    fenetre->setWindowOpacity(valeur);
    // The toolkit sends its requests to the X server with its next paint: a
    // window that fades back to rest without repainting would stay opaque
    // until then.
    if (xcb_connection_t* c = connexion_x11()) xcb_flush(c);
}

}  // namespace korvel
