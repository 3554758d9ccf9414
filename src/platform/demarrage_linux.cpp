#include "platform/demarrage.h"

#include <cstdlib>

namespace korvel {

void preparer_affichage() {
    // A second of countdown repaints a few thousand pixels. Through shared
    // memory, X11 asks for a round trip to the server before each paint;
    // sent over the socket, the same pixels cost less and wake the program
    // less often. A user's own choice stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
}

}  // namespace korvel
