/*
 * Runs the application on fake time with a fake system shortcut, and checks when the shortcut is
 * requested, released and acted on. Settings changes and simulated presses go in through the
 * fixture; the results are read from the fake's counters, from ok() and from whether the timer
 * runs. Fake time has to be moved past the start-up delay before a test can expect the shortcut to
 * be held.
 */
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/korvel.h"
#include "core/moteur.h"
#include "platform/raccourci_global.h"
#include "storage/reglages.h"
#include "support/demarrage.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "ui/window/fenetre_principale.h"

namespace korvel {
namespace {

// Ctrl + Alt + P as the application holds it: taken after start-up, given
// back with the switch and at the end; a press toggles the timer.
class RaccourciTest : public test::Demarrage {
protected:
    // Counts requests in poses, refused ones included, and releases in enleves.
    test::TraceRaccourci& trace = services->raccourci;

    void demarrer(std::string_view config = {}) {
        Demarrage::demarrer(config);
        // Stops short of the delayed request: poses is still 0 here and becomes 1 within the next
        // 0.15 s.
        temps.avancer(0.3);
    }
    void appuyer() {
        services->raccourci_cree->appuyer();
        // The press is posted to the event loop, so the timer toggles only once events are
        // processed.
        QCoreApplication::processEvents();
    }
    void basculer_option(bool on) {
        k->reglages().changer(cles::raccourci_global, on);
    }
};

TEST_F(RaccourciTest, TakenAfterStartUpAndAPressToggles) {
    demarrer();
    EXPECT_EQ(trace.poses, 0) << "not before the window is built and shown";
    temps.avancer(0.15);
    EXPECT_EQ(trace.poses, 1);
    EXPECT_TRUE(k->raccourci().ok());
    appuyer();
    EXPECT_TRUE(k->moteur().running());
    appuyer();
    EXPECT_FALSE(k->moteur().running());
}

TEST_F(RaccourciTest, TheSwitchTakesAndGivesItBack) {
    demarrer();
    temps.avancer(0.2);
    basculer_option(false);
    EXPECT_EQ(trace.enleves, 1);
    EXPECT_FALSE(k->raccourci().ok());
    appuyer();
    EXPECT_FALSE(k->moteur().running()) << "nothing once given back";
    basculer_option(false);
    EXPECT_EQ(trace.enleves, 1) << "removing what is not held does nothing";
    basculer_option(true);
    basculer_option(true);
    // One request at start-up plus one for the first switch back on; the repeated true adds none.
    EXPECT_EQ(trace.poses, 2) << "held once";
    k->quit_app();
    EXPECT_EQ(trace.enleves, 2) << "given back at the end";
}

TEST_F(RaccourciTest, OffInTheSettingsFileUntilSwitchedOn) {
    demarrer(R"({"raccourci_global": false})");
    temps.avancer(1.0);
    EXPECT_EQ(trace.poses, 0);
    // Called directly, installer() still checks the setting itself.
    k->raccourci().installer();
    EXPECT_EQ(trace.poses, 0) << "the settings do not allow it";
    basculer_option(true);
    EXPECT_EQ(trace.poses, 1);
}

TEST_F(RaccourciTest, RefusedByTheSystemTheOptionIsKept) {
    trace.possible = false;
    demarrer();
    temps.avancer(0.2);
    EXPECT_EQ(trace.poses, 1);
    EXPECT_FALSE(k->raccourci().ok());
    EXPECT_TRUE(k->reglages().cfg().booleen(cles::raccourci_global));
    trace.possible = true;
    basculer_option(false);
    basculer_option(true);
    EXPECT_TRUE(k->raccourci().ok()) << "asked again when switched on";
}

// A press posted just before the program ends is dropped with it.
TEST_F(RaccourciTest, APressLeftOnTheEventLoopOutlivesNothing) {
    demarrer();
    temps.avancer(0.2);
    // Not the fixture's appuyer(), which would deliver the press at once: it must still be queued
    // when the application is destroyed.
    services->raccourci_cree->appuyer();
    k.reset();
    QCoreApplication::processEvents();
    SUCCEED();
}

}  // namespace
}  // namespace korvel
