#pragma once

#include <xcb/xcb.h>

#include <string_view>

namespace korvel {

// What the Linux services ask of the X server the toolkit is connected to.

// The toolkit's own connection, or nullptr when the program does not run on X11.
xcb_connection_t* connexion_x11();
// The atom named `nom`; XCB_ATOM_NONE on failure.
xcb_atom_t atome_x11(xcb_connection_t* c, std::string_view nom);

// The display's default screen: its number and its root window (0 when not found).
struct EcranX11 {
    int numero = 0;
    xcb_window_t racine = 0;
};
EcranX11 ecran_x11(xcb_connection_t* c);

// Whether a client owns the selection `nom`: a compositing manager's
// _NET_WM_CM_S<screen>, a tray's _NET_SYSTEM_TRAY_S<screen>.
bool selection_possedee(xcb_connection_t* c, std::string_view nom);

}  // namespace korvel
