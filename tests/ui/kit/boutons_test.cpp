/*
 * Checks how the round button and the switch turn mouse events into state, callbacks and pixels.
 * Pointer events are sent straight to the widget, and the tests then either wait for the
 * transition to end or set reduce_motion to reach the target at once. The button counts a click on
 * release, and only if its press value has had time to grow; the switch already acts on the press.
 * Colour checks need apply_theme first, and the paint counters check that an unchanged setting
 * costs no repaint.
 */
#include <gtest/gtest.h>

#include "i18n/strings.h"
#include "ui/kit/circle_button.h"
#include "core/couleurs.h"
#include "ui/kit/outils_kit.h"
#include "ui/kit/switch.h"
#include "ui/kit/transition.h"

namespace korvel {
namespace {

using namespace korvel::test;

const Palette& SOMBRE = THEMES().at("dark");
// The middle of the button, which the fixture builds 60 pixels wide.
const QPointF CENTRE(30, 30);

TEST(Transition, CubicEaseOut) {
    EXPECT_DOUBLE_EQ(Transition::ease(0), 0);
    // The curve is 1 - (1 - t)³, so halfway gives 1 - 0.125 = 0.875: fast at first, slow at the
    // end.
    EXPECT_DOUBLE_EQ(Transition::ease(0.5), 0.875);
    EXPECT_DOUBLE_EQ(Transition::ease(1), 1);
}

// The counter is declared before the button whose callback writes to it, so it is destroyed after
// it. Each test gets a fresh pair.
class CircleButtonTest : public ::testing::Test {
protected:
    int clics = 0;
    CircleButton b{nullptr, "lecture", [this] { ++clics; }, SOMBRE, true, 60};
    // A hidden button jumps to its targets, so tests that watch a transition call this first. A
    // failed ASSERT leaves this function only, not the test that called it.
    void montrer() {
        b.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    }
};

TEST_F(CircleButtonTest, AClickCountsOnceThePressHasRunAFrame) {
    montrer();
    entrer(&b, CENTRE);
    appuyer(&b, CENTRE);
    // The press value grows with the frames, and the release counts only once it has passed a
    // threshold. Waiting for 0.2 makes sure of that; releasing at once would give no click.
    ASSERT_TRUE(attendre([&] { return b.appui() > 0.2; }));
    relacher(&b, CENTRE);
    EXPECT_EQ(clics, 1);
    ASSERT_TRUE(attendre([&] { return !b.anim(); })) << "the animation stops at its target";
    EXPECT_EQ(b.appui(), 0);
    // The pointer is still over the button, so the hover value stays at 1 while the press value
    // falls back to 0.
    EXPECT_EQ(b.melange(), 1);
    EXPECT_EQ(clics, 1);
}

TEST_F(CircleButtonTest, AReleaseWithinTheFirstFrameDoesNothing) {
    montrer();
    appuyer(&b, CENTRE);
    // No event is processed between the press and the release, so the value cannot have moved far
    // from 0.
    EXPECT_LT(b.appui(), 0.2);
    EXPECT_TRUE(b.anim());
    relacher(&b, CENTRE);
    EXPECT_EQ(clics, 0);
}

TEST_F(CircleButtonTest, AReleaseAfterLeavingDoesNothing) {
    // Both rounds use the same button and counter, so the first has to end with the pointer out
    // and both values at 0.
    for (bool reduit : {true, false}) {
        SCOPED_TRACE(reduit ? "reduced motion" : "animated");
        b.reduce_motion = reduit;
        montrer();
        entrer(&b, CENTRE);
        appuyer(&b, CENTRE);
        ASSERT_TRUE(attendre([&] { return b.appui() > 0.2; }));
        // x = 90 lies outside the button, 60 wide. Leaving drops the press, so the release there
        // has nothing to complete.
        glisser(&b, QPointF(90, 30));
        relacher(&b, QPointF(90, 30));
        EXPECT_EQ(clics, 0);
        quitter(&b);
        ASSERT_TRUE(attendre([&] { return !b.anim(); }));
        EXPECT_EQ(b.appui(), 0);
        EXPECT_EQ(b.melange(), 0);
    }
}

TEST_F(CircleButtonTest, ComingBackWhilePressedDoesNotRestoreThePress) {
    b.reduce_motion = true;
    montrer();
    entrer(&b, CENTRE);
    appuyer(&b, CENTRE);
    glisser(&b, QPointF(-10, 30));
    glisser(&b, CENTRE);
    EXPECT_EQ(b.melange(), 1);
    // Only the hover comes back with the pointer; a click would need a new press.
    EXPECT_EQ(b.appui(), 0);
    relacher(&b, CENTRE);
    EXPECT_EQ(clics, 0);
}

TEST_F(CircleButtonTest, ReducedMotionReachesTheEndInOneRepaint) {
    b.reduce_motion = true;
    CompteurPeintures peintures(&b);
    appuyer(&b, CENTRE);
    EXPECT_EQ(b.appui(), 1);
    EXPECT_FALSE(b.anim());
    EXPECT_EQ(peintures.apres_evenements(), 1);
    relacher(&b, CENTRE);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(b.appui(), 0);
    EXPECT_FALSE(b.anim());
}

TEST_F(CircleButtonTest, ANewTransitionStartsWhereTheValuesAre) {
    montrer();
    entrer(&b, CENTRE);
    ASSERT_TRUE(attendre([&] { return b.melange() > 0.3; }));
    const double avant = b.melange();
    quitter(&b);
    EXPECT_LE(b.melange(), avant);
    // The frame running between the two reads may lower the value a little, but a restart from 1
    // or from 0 would leave this band.
    EXPECT_GT(b.melange(), avant - 0.1) << "no jump at the start of the new transition";
    ASSERT_TRUE(attendre([&] { return !b.anim(); }));
    EXPECT_EQ(b.melange(), 0);
}

TEST_F(CircleButtonTest, HiddenButtonsDoNotAnimate) {
    entrer(&b, CENTRE);
    EXPECT_EQ(b.melange(), 1);
    EXPECT_FALSE(b.anim());
    montrer();
    appuyer(&b, CENTRE);
    EXPECT_TRUE(b.anim());
    b.hide();
    EXPECT_FALSE(b.anim()) << "hiding ends the transition at its target";
    EXPECT_EQ(b.appui(), 1);
}

TEST_F(CircleButtonTest, PaintsNothingBeforeItsFirstThemeAndOnlyWhenSomethingChanged) {
    const QImage vide = rendu(b);
    // The constructor was already given a palette, yet nothing may be drawn until apply_theme is
    // called.
    for (int y = 0; y < vide.height(); ++y)
        for (int x = 0; x < vide.width(); ++x) ASSERT_EQ(vide.pixelColor(x, y).alpha(), 0);
    b.apply_theme(SOMBRE, "#ff7d63");
    const QImage peint = rendu(b);
    EXPECT_EQ(peint.pixelColor(0, 0), QColor("#0f1320")) << "the window colour outside the disc";
    EXPECT_EQ(peint.pixelColor(6, 30), QColor("#ff7d63")) << "the primary disc in the accent";

    CompteurPeintures peintures(&b);
    // The same glyph and theme as before, so neither call may schedule a painting.
    b.set_glyphe("lecture");
    b.apply_theme(SOMBRE, "#ff7d63");
    EXPECT_EQ(peintures.apres_evenements(), 0);
    b.set_glyphe("pause");
    EXPECT_EQ(peintures.apres_evenements(), 1);
}

TEST_F(CircleButtonTest, PressDarkensAndShrinksTheDisc) {
    b.reduce_motion = true;
    b.apply_theme(SOMBRE, "#ff7d63");
    appuyer(&b, CENTRE);
    const QImage img = rendu(b);
    // Column 2 belongs to the disc at rest and shows the window colour once pressed; column 6 is
    // inside in both states.
    EXPECT_EQ(img.pixelColor(2, 30), QColor("#0f1320")) << "the disc pulls in by 2 pixels";
    EXPECT_EQ(img.pixelColor(6, 30), QColor(melange_hex("#ff7d63", "#000000", 0.2).c_str()));
}

class SwitchTest : public ::testing::Test {
protected:
    std::vector<bool> appels;
    Switch s{nullptr, false, [this](bool e) { appels.push_back(e); }, SOMBRE};
};

TEST_F(SwitchTest, SettingTheCurrentStateDoesNothing) {
    CompteurPeintures peintures(&s);
    s.set(false);
    EXPECT_FALSE(s.anim());
    // position() runs from 0 for off to 1 for on, and setting the current state must not start a
    // move.
    EXPECT_EQ(s.position(), 0);
    EXPECT_EQ(peintures.apres_evenements(), 0);
    s.set(true);
    EXPECT_TRUE(s.anim());
    EXPECT_TRUE(s.etat()) << "the state changes at once, the knob follows";
    EXPECT_TRUE(appels.empty()) << "set never calls back";
    ASSERT_TRUE(attendre([&] { return !s.anim(); }));
    EXPECT_EQ(s.position(), 1);
}

TEST_F(SwitchTest, AClickFlipsThenCallsBackOnce) {
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    appuyer(&s, QPointF(10, 10));
    relacher(&s, QPointF(10, 10));
    EXPECT_EQ(appels, std::vector<bool>{true});
    EXPECT_TRUE(s.etat());
    // No release follows this press, yet the second call is already there: the switch acts on the
    // press, wherever it lands.
    appuyer(&s, QPointF(40, 20));
    EXPECT_EQ(appels, (std::vector<bool>{true, false}));
}

TEST_F(SwitchTest, ReducedMotionFlipsInOneRepaint) {
    s.reduce_motion = true;
    CompteurPeintures peintures(&s);
    appuyer(&s, QPointF(10, 10));
    EXPECT_EQ(s.position(), 1);
    EXPECT_FALSE(s.anim());
    EXPECT_EQ(peintures.apres_evenements(), 1);
}

TEST_F(SwitchTest, KnobAndRailFollowThePosition) {
    s.reduce_motion = true;
    s.apply_theme(SOMBRE, "#3ddba0");
    const struct {
        bool etat;
        int x_bouton;
        const char* rail;
    } cas[] = {{false, 13, "#222941"}, {true, 32, "#3ddba0"}};
    for (const auto& c : cas) {
        s.set(c.etat);
        const QImage img = rendu(s);
        EXPECT_EQ(img.pixelColor(c.x_bouton, 13), QColor(Qt::white)) << c.etat;
        // The two knob centres add up to 45, so 45 - x is the place the knob has left free: 32
        // when off, 13 when on.
        EXPECT_EQ(img.pixelColor(45 - c.x_bouton, 13), QColor(c.rail)) << c.etat;
        EXPECT_EQ(img.pixelColor(0, 0), QColor("#171c2c")) << "a switch sits on a card";
    }
}

}  // namespace
}  // namespace korvel
