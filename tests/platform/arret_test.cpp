#include "platform/arret.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace korvel {
namespace {

// A kill that comes while the program still starts ends it in order once
// its event loop runs, rather than leaving its lock file behind.
TEST(Arret, ARequestBeforeTheEventLoopIsKeptForIt) {
    intercepter_arret();
    ASSERT_EQ(std::raise(SIGTERM), 0);  // still here
    SignauxArret signaux;
    QSignalSpy spy(&signaux, &SignauxArret::arret);
    // Events are pumped by hand: an earlier test's quit makes nested event loops return at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() > 0; }, 2000));
}

}  // namespace
}  // namespace korvel
