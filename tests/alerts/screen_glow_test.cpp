/*
 * Checks the coloured frame drawn around each screen: where its bands lie, how their opacity
 * breathes, and when they go. The first tests call the pure rules with plain numbers; the others
 * start a real glow on two made-up screens and move a fake clock. A single pending step drives the
 * whole glow, so an empty queue proves that it is over.
 */
#include "alerts/screen_glow.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/config.h"
#include "support/faux_temps.h"

namespace korvel {
namespace {

using Bandes = std::vector<Rect>;

// Top-level position and size in desktop coordinates, to compare with a `Rect`; a frameless window
// has no border to shift them.
Rect geometrie(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }

class ScreenGlowTest : public ::testing::Test {
protected:
    Config cfg;
    test::FauxTemps temps;
    bool compositeur = true;
    // The compositor is asked through a lambda on `compositeur`, so a test can change the answer
    // at any time.
    ScreenGlow glow{cfg, temps, temps, Systeme::Linux, [this] { return compositeur; }};

    void SetUp() override {
        glow.ecrans = [] { return std::vector<ScreenGlow::Ecran>{{{0, 0, 1920, 1200}}, {{1920, 100, 1280, 1024}}}; };
    }
    std::vector<double> opacites() const {
        std::vector<double> out;
        for (const QWidget* b : glow.bandes()) out.push_back(b->windowOpacity());
        return out;
    }
};

// The top and bottom bands take the full width, and the sides fill what is left between them: 1200
// - 2 × 46 = 1108. With 44 pixels kept at the top, the sides start at 44 + 46 = 90 and stop at
// 854, so 764. On a screen 92 high nothing is left, and the sides are omitted.
TEST(ScreenGlowRegles, FourBandsFrameAScreenWithoutOverlap) {
    struct Cas {
        const char* quoi;
        Rect ecran;
        int haut;
        Bandes attendues;
    };
    const Cas cas[] = {
        {"a main screen", {0, 0, 1920, 1200}, 0,
         {{0, 0, 1920, 46}, {0, 1154, 1920, 46}, {0, 46, 46, 1108}, {1874, 46, 46, 1108}}},
        {"under the macOS menu bar", {0, 0, 1440, 900}, 44,
         {{0, 44, 1440, 46}, {0, 854, 1440, 46}, {0, 90, 46, 764}, {1394, 90, 46, 764}}},
        {"a second screen, offset", {1920, 100, 1280, 1024}, 0,
         {{1920, 100, 1280, 46}, {1920, 1078, 1280, 46}, {1920, 146, 46, 932}, {3154, 146, 46, 932}}},
        {"too low for the sides", {0, 0, 800, 92}, 0, {{0, 0, 800, 46}, {0, 46, 800, 46}}},
        {"no screen at all", {0, 0, 0, 0}, 0, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(ScreenGlow::bandes_ecran(c.ecran, c.haut, ScreenGlow::EPAISSEUR), c.attendues);
    }
    EXPECT_EQ(ScreenGlow::haut_systeme(Systeme::MacOS), 44);
    EXPECT_EQ(ScreenGlow::haut_systeme(Systeme::Linux), 0);
    EXPECT_EQ(ScreenGlow::haut_systeme(Systeme::Windows), 0);
}

// One breath lasts 2.6 s, from 0.1 up to 0.42 and back. The time may be any clock value: 1002.3 is
// 385 breaths and 1.3 s, hence the top. With reduced motion it stays at the middle, 0.26.
TEST(ScreenGlowRegles, TheBreathGoesFromLowToHighAndBack) {
    struct Cas {
        double t;
        double alpha;
    };
    for (auto c : {Cas{0, 0.1}, Cas{0.65, 0.26}, Cas{1.3, 0.42}, Cas{1.95, 0.26}, Cas{2.6, 0.1}, Cas{1002.3, 0.42}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(ScreenGlow::opacite(c.t, false), c.alpha, 1e-9);
        EXPECT_DOUBLE_EQ(ScreenGlow::opacite(c.t, true), 0.26);
    }
}

TEST_F(ScreenGlowTest, EveryScreenIsFramedAndBreathesForItsDuration) {
    glow.start("#4cd6a0");
    ASSERT_EQ(glow.bandes().size(), 8u) << "four bands on each screen";
    EXPECT_EQ(geometrie(glow.bandes()[0]), (Rect{0, 0, 1920, 46}));
    // Bands come screen by screen, as top, bottom, left, right: the last is the right side of the
    // second screen, at 1920 + 1280 - 46 = 3154.
    EXPECT_EQ(geometrie(glow.bandes()[7]), (Rect{3154, 146, 46, 932}));
    for (const QWidget* b : glow.bandes()) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->isWindow());
        const Qt::WindowFlags f = b->windowFlags();
        EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(f & Qt::WindowDoesNotAcceptFocus);
        EXPECT_TRUE(f & Qt::FramelessWindowHint);
        EXPECT_EQ(b->windowType(), Qt::Tool) << "not in the task bar";
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    }
    const double debut = temps.monotone();
    // The breath follows the clock itself, not the time since the start. Qt stores a window's
    // opacity in steps of 1/255, about 0.004, hence the tolerance.
    EXPECT_NEAR(opacites()[0], ScreenGlow::opacite(debut, false), 0.005);
    EXPECT_EQ(temps.prochain_delai_ms(), 40);
    // Sixteen steps of 40 ms, so the opacity was just updated when it is read.
    temps.avancer(0.64);
    for (double a : opacites()) EXPECT_NEAR(a, ScreenGlow::opacite(temps.monotone(), false), 0.005);
    temps.avancer(39.3);
    EXPECT_EQ(glow.bandes().size(), 8u);
    temps.avancer(0.1);
    EXPECT_TRUE(glow.bandes().empty()) << "gone 40 s after the start";
    EXPECT_EQ(temps.en_attente(), 0u) << "no step left";
}

TEST_F(ScreenGlowTest, ReducedMotionHoldsASteadyOpacity) {
    glow.reduce_motion = true;
    glow.start("#ff7d63", 5);
    for (double a : opacites()) EXPECT_NEAR(a, 0.26, 0.005);
    EXPECT_EQ(temps.prochain_delai_ms(), 400);
    temps.avancer(1.3);
    for (double a : opacites()) EXPECT_NEAR(a, 0.26, 0.005);
    // 5 s in all, which is not a multiple of 400 ms: twelve steps reach 4.8 s, and the glow must
    // still end on time.
    temps.avancer(3.7);
    EXPECT_TRUE(glow.bandes().empty());
}

TEST_F(ScreenGlowTest, APressOnAnyBandRemovesThemAll) {
    glow.start("#ff7d63");
    // Kept before the press, which empties the list.
    QWidget* bande = glow.bandes()[5];
    QTest::mouseClick(bande, Qt::LeftButton);
    EXPECT_TRUE(glow.bandes().empty());
    EXPECT_FALSE(bande->isVisible());
    EXPECT_EQ(temps.en_attente(), 0u);
    QApplication::processEvents();  // the bands are deleted once the press is over
}

TEST_F(ScreenGlowTest, ANewStartReplacesTheGlow) {
    glow.start("#ff7d63");
    temps.avancer(30);
    glow.start("#4cd6a0");
    EXPECT_EQ(glow.couleur(), "#4cd6a0");
    EXPECT_EQ(glow.bandes().size(), 8u);
    // 69 s after the first start, whose end at 40 s must no longer count.
    temps.avancer(39);
    EXPECT_EQ(glow.bandes().size(), 8u) << "a full duration again";
    EXPECT_EQ(temps.en_attente(), 1u) << "one step pending, not two";
}

TEST_F(ScreenGlowTest, SettingsDecide) {
    cfg.set(cles::glow_duree, 12);
    glow.start("#ff7d63");
    EXPECT_NEAR(*glow.fin() - temps.monotone(), 12, 1e-9);
    glow.start("#ff7d63", 3);
    EXPECT_NEAR(*glow.fin() - temps.monotone(), 3, 1e-9) << "a given duration wins";
    cfg.set(cles::glow_duree, 0);
    // The 3 s glow above is still on screen; this start removes it and puts nothing in its place.
    glow.start("#ff7d63");
    EXPECT_TRUE(glow.bandes().empty()) << "a zero duration shows nothing";
    cfg.set(cles::glow_duree, 40);
    cfg.set(cles::glow, false);
    glow.start("#ff7d63");
    EXPECT_TRUE(glow.bandes().empty());
    glow.stop();
    glow.stop();
    EXPECT_EQ(temps.en_attente(), 0u);
}

// Without a compositor windows cannot be translucent, so the bands are opaque and have their own
// thickness, `EPAISSEUR_OPAQUE`.
TEST_F(ScreenGlowTest, WithoutACompositorAThinSteadyFrame) {
    compositeur = false;
    glow.start("#4cd6a0", 20);
    ASSERT_EQ(glow.bandes().size(), 8u);
    EXPECT_EQ(geometrie(glow.bandes()[0]), (Rect{0, 0, 1920, ScreenGlow::EPAISSEUR_OPAQUE}));
    for (double a : opacites()) EXPECT_EQ(a, 1.0);
    EXPECT_EQ(temps.prochain_delai_ms(), 20000) << "nothing to animate: one wake-up, at the end";
    // A compositor that comes back during the glow does not disturb its planned end.
    compositeur = true;
    temps.avancer(20);
    EXPECT_TRUE(glow.bandes().empty());
}

}  // namespace
}  // namespace korvel
