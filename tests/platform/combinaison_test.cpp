/*
 * Checks the rule that recognises the Ctrl + Alt + P shortcut on three systems, and the modifier
 * sets to register with the system so that it fires. raccourci_correspond is the reference: the
 * masks for X11 and the sets for Windows are passed back through it, so the two sides cannot drift
 * apart. The last test covers the choice between X11, the portal and no way at all, from the kind
 * of Linux session.
 */
#include "platform/combinaison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvel {
namespace {

// These masks are spelled out here instead of coming from the tested header, so a wrong bit over
// there makes the table below fail.
constexpr std::uint64_t MAC_SHIFT = 1u << 17, MAC_CTRL = 1u << 18, MAC_OPT = 1u << 19, MAC_CMD = 1u << 20,
                        MAC_MAJ = 1u << 16;
constexpr std::uint64_t WIN_ALT = 1, WIN_CTRL = 2, WIN_SHIFT = 4, WIN_WIN = 8;
constexpr std::uint16_t CTRL_ALT = X11_CONTROLE | X11_MOD1;

// Ctrl and Alt must both be down, other modifiers are ignored, and a key repeat is refused so that
// holding the keys fires once. The key is compared in the system's own numbering: 35 matches on
// macOS but not on X11. X11 needs two key symbols, because Shift or Caps Lock turns p into P.
TEST(Combinaison, CtrlAltPWhateverElseIsHeld) {
    const struct {
        const char* cas;
        Systeme systeme;
        std::uint64_t mods;
        std::uint32_t touche;
        bool repetition;
        bool attendu;
    } cas[] = {
        {"macOS Ctrl+Option+P", Systeme::MacOS, MAC_CTRL | MAC_OPT, 35, false, true},
        {"macOS with Shift and Command", Systeme::MacOS, MAC_CTRL | MAC_OPT | MAC_SHIFT | MAC_CMD, 35, false, true},
        {"macOS with Caps Lock", Systeme::MacOS, MAC_CTRL | MAC_OPT | MAC_MAJ, 35, false, true},
        {"macOS Ctrl+P", Systeme::MacOS, MAC_CTRL, 35, false, false},
        {"macOS Option+P", Systeme::MacOS, MAC_OPT, 35, false, false},
        {"macOS Ctrl+Option+O", Systeme::MacOS, MAC_CTRL | MAC_OPT, 31, false, false},
        {"macOS held down", Systeme::MacOS, MAC_CTRL | MAC_OPT, 35, true, false},
        {"X11 Ctrl+Alt+p", Systeme::Linux, CTRL_ALT, KEYSYM_P_MINUSCULE, false, true},
        {"X11 Ctrl+Alt+Shift gives P", Systeme::Linux, CTRL_ALT | X11_SHIFT, KEYSYM_P_MAJUSCULE, false, true},
        {"X11 with Caps Lock and Num Lock", Systeme::Linux, CTRL_ALT | X11_VERROU_MAJ | X11_MOD2, KEYSYM_P_MAJUSCULE,
         false, true},
        {"X11 with Super", Systeme::Linux, CTRL_ALT | X11_MOD4, KEYSYM_P_MINUSCULE, false, true},
        {"X11 Ctrl+p", Systeme::Linux, X11_CONTROLE, KEYSYM_P_MINUSCULE, false, false},
        {"X11 Alt+p", Systeme::Linux, X11_MOD1, KEYSYM_P_MINUSCULE, false, false},
        {"X11 Ctrl+Alt+o", Systeme::Linux, CTRL_ALT, 0x6f, false, false},
        {"X11 the macOS key code", Systeme::Linux, CTRL_ALT, 35, false, false},
        {"X11 held down", Systeme::Linux, CTRL_ALT, KEYSYM_P_MINUSCULE, true, false},
        {"Windows Ctrl+Alt+P", Systeme::Windows, WIN_CTRL | WIN_ALT, 0x50, false, true},
        {"Windows with Shift and Win", Systeme::Windows, WIN_CTRL | WIN_ALT | WIN_SHIFT | WIN_WIN, 0x50, false, true},
        {"Windows Ctrl+P", Systeme::Windows, WIN_CTRL, 0x50, false, false},
        {"Windows Ctrl+Alt+O", Systeme::Windows, WIN_CTRL | WIN_ALT, 0x4f, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        EXPECT_EQ(raccourci_correspond(c.systeme, c.mods, c.touche, c.repetition), c.attendu);
    }
}

// A grab matches the modifiers exactly: every state the rule accepts must
// be grabbed, and nothing the rule refuses.
TEST(Combinaison, X11GrabsEveryStateTheRuleAccepts) {
    // Shift and Caps Lock are free bits and give 4 masks; Num Lock and Super each double that when
    // they have a bit of their own, hence 16. A bit of 0 adds nothing, and the last case, with
    // both on one bit, gives 8 rather than 16.
    const struct {
        std::uint16_t verr_num, super;
        std::size_t combien;
    } cas[] = {{X11_MOD2, X11_MOD4, 16}, {1 << 7, X11_MOD4, 16}, {0, X11_MOD4, 8}, {0, 0, 4}, {X11_MOD2, X11_MOD2, 8}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "num lock " << c.verr_num << ", super " << c.super);
        const auto masques = masques_x11(c.verr_num, c.super);
        EXPECT_EQ(masques.size(), c.combien);
        // A set drops repeated values, so equal sizes prove that no mask would be grabbed twice.
        EXPECT_EQ(std::set(masques.begin(), masques.end()).size(), masques.size());
        EXPECT_EQ(masques.front(), CTRL_ALT) << "Ctrl + Alt alone comes first";
        for (std::uint16_t m : masques) EXPECT_TRUE(raccourci_correspond(Systeme::Linux, m, KEYSYM_P_MINUSCULE));
        // The loop above shows that no mask is too wide for the rule; the fullest mask, with the
        // count and the absence of repeats, shows that none is missing.
        const std::uint16_t tous = CTRL_ALT | X11_SHIFT | X11_VERROU_MAJ | c.verr_num | c.super;
        EXPECT_NE(std::find(masques.begin(), masques.end(), tous), masques.end()) << "with everything held";
    }
    // Num Lock on Alt's own bit would otherwise grab Ctrl + P.
    for (std::uint16_t m : masques_x11(X11_MOD1, X11_CONTROLE)) EXPECT_EQ(m & CTRL_ALT, CTRL_ALT);
}

TEST(Combinaison, WindowsHotKeysWithAndWithoutShiftAndWin) {
    // A Windows hot key also matches its modifiers exactly, so Shift and Win need sets of their
    // own. Ctrl + Alt is 2 | 1 = 3, which makes the four sets 3, 7, 11 and 15.
    const auto ensembles = modificateurs_windows();
    EXPECT_EQ(ensembles.front(), WIN_CTRL | WIN_ALT);
    EXPECT_EQ(std::set(ensembles.begin(), ensembles.end()),
              (std::set<std::uint32_t>{3, 3 | WIN_SHIFT, 3 | WIN_WIN, 3 | WIN_SHIFT | WIN_WIN}));
    for (auto m : ensembles) EXPECT_TRUE(raccourci_correspond(Systeme::Windows, m, VK_P_WINDOWS));
}

// A Wayland display decides for the portal even when X11 is present too or the session type is
// empty. The type alone is not enough: "x11" without a display gives no way at all.
TEST(Combinaison, LinuxWayByTheSession) {
    const struct {
        const char* type;
        bool wayland, x11;
        VoieRaccourci voie;
    } cas[] = {
        {"x11", false, true, VoieRaccourci::X11},
        {"", false, true, VoieRaccourci::X11},
        {"tty", false, true, VoieRaccourci::X11},
        {"wayland", true, false, VoieRaccourci::Portail},
        {"wayland", true, true, VoieRaccourci::Portail},  // XWayland sees only its own windows' keys
        {"", true, true, VoieRaccourci::Portail},
        {"x11", false, false, VoieRaccourci::Aucune},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.wayland << " " << c.x11);
        EXPECT_EQ(voie_raccourci(c.type, c.wayland, c.x11), c.voie);
    }
    EXPECT_EQ(DECLENCHEUR_PORTAIL, "CTRL+ALT+p");
}

}  // namespace
}  // namespace korvel
