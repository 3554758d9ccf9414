/*
 * Runs plateforme_affichage over a table of session variables and compares its answer. It gives
 * "xcb" when the variables point to Wayland, DISPLAY is not empty and no Qt platform was chosen,
 * and no value otherwise.
 */
#include "platform/demarrage.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(Demarrage, AWaylandSessionGoesThroughXWaylandUnlessTheUserChose) {
    using V = VariablesSession;
    // A variable that a row leaves out keeps its default, so each row names just those that decide
    // its outcome.
    const struct {
        const char* cas;
        V v;
        std::optional<std::string> attendu;
    } cas[] = {
        {"Wayland with XWayland", V{.xdg_session_type = "wayland", .wayland_display = "wayland-0", .display = ":0"},
         "xcb"},
        {"Wayland named by its socket only", V{.wayland_display = "wayland-0", .display = ":1"}, "xcb"},
        {"Wayland without XWayland", V{.xdg_session_type = "wayland", .wayland_display = "wayland-0"}, std::nullopt},
        {"empty DISPLAY", V{.xdg_session_type = "wayland", .display = ""}, std::nullopt},
        {"the user's choice", V{.xdg_session_type = "wayland", .display = ":0", .qt_qpa_platform = "wayland"},
         std::nullopt},
        {"an empty choice is none", V{.xdg_session_type = "wayland", .display = ":0", .qt_qpa_platform = ""}, "xcb"},
        {"X11", V{.xdg_session_type = "x11", .display = ":0"}, std::nullopt},
        {"nothing known", V{}, std::nullopt},
    };
    // The row's name is printed on failure, and the loop goes on to the next row.
    for (const auto& c : cas) EXPECT_EQ(plateforme_affichage(c.v), c.attendu) << c.cas;
}

}  // namespace
}  // namespace korvel
