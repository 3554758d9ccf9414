// Counts what a window sends to the X server to be drawn, seen from outside
// the program through the DAMAGE extension:
//   korvel_compte_dessins <window id> <seconds>
// A drawing is a burst of damaged rectangles less than 100 ms apart. Prints
// the drawings per second and the pixels each one changes.
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window id> <seconds>\n", argv[0]);
        return 2;
    }
    const auto fenetre = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const double duree = std::atof(argv[2]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_damage_damage_t dommage = xcb_generate_id(c);
    xcb_damage_create(c, dommage, fenetre, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c);

    using horloge = std::chrono::steady_clock;
    const auto fin = horloge::now() + std::chrono::duration<double>(duree);
    long dessins = 0, rectangles = 0;
    double pixels = 0;
    long dernier = -1000000;  // server time of the last rectangle, ms
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (horloge::now() < fin) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - horloge::now()).count();
        poll(&pfd, 1, static_cast<int>(reste > 0 ? reste : 0));
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == ext->first_event + XCB_DAMAGE_NOTIFY) {
                auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                ++rectangles;
                pixels += static_cast<double>(d->area.width) * d->area.height;
                if (static_cast<long>(d->timestamp) - dernier > 100) ++dessins;
                dernier = static_cast<long>(d->timestamp);
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c)) break;
    }
    std::printf("overlay drawings: %.2f per second (%ld in %.0f s), %.0f pixels each, %ld rectangles\n",
                dessins / duree, dessins, duree, dessins ? pixels / dessins : 0.0, rectangles);
    xcb_disconnect(c);
    return 0;
}
