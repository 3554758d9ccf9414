// The Linux idle-time sources against a real X server and a private session
// bus (run by ctest under Xvfb and dbus-run-session).
#include <QtGui/qguiapplication_platform.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/inactivite_linux.h"

namespace korvel {
namespace {

// A desktop's idle monitor, answering what the test sets.
class MoniteurGnome : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    qulonglong ms = 0;
public slots:
    // The slot's name is the D-Bus method name and its return type fixes the reply's type, here a
    // 64-bit unsigned integer. Renaming it or changing the type changes what callers find on the
    // bus.
    qulonglong GetIdletime() { return ms; }
};

class EconomiseurLibre : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    uint secondes = 0;
public slots:
    uint GetSessionIdleTime() { return secondes; }
};

// Asks once and waits on the event loop for the answer.
struct Reponse {
    // Tells an answer without a value apart from no answer at all, since secondes is empty in both
    // cases.
    bool recue = false;
    std::optional<std::int64_t> secondes;
};
// Polls every 5 ms for at most 5 seconds, letting the event loop run so that bus replies can be
// delivered. A source that answers inside the call skips the wait.
Reponse demander(SourceInactivite& source) {
    Reponse r;
    source.secondes_inactivite([&r](std::optional<std::int64_t> s) {
        r.recue = true;
        r.secondes = s;
    });
    QDeadlineTimer limite(5000);
    while (!r.recue && !limite.hasExpired()) QTest::qWait(5);
    return r;
}

class Bus : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
    }
    // The connection is shared by the whole process, so names and objects would stay published for
    // the next test. NoMonitorNoAnswer relies on finding none of them.
    void TearDown() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject("/org/gnome/Mutter/IdleMonitor/Core");
        bus.unregisterObject("/org/freedesktop/ScreenSaver");
        bus.unregisterService("org.gnome.Mutter.IdleMonitor");
        bus.unregisterService("org.freedesktop.ScreenSaver");
    }
    static void publier(const char* service, const char* chemin, QObject* objet) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // A failed assertion here leaves this helper alone: the calling test is marked failed but
        // goes on.
        ASSERT_TRUE(bus.registerService(service));
        ASSERT_TRUE(bus.registerObject(chemin, objet, QDBusConnection::ExportAllSlots));
    }
};

TEST_F(Bus, GnomeMonitorInMilliseconds) {
    MoniteurGnome gnome;
    publier("org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core", &gnome);
    auto source = inactivite_bus();
    // Chosen to show that milliseconds are cut and not rounded: 185,999 gives 185.
    gnome.ms = 185'999;
    const Reponse r = demander(*source);
    ASSERT_TRUE(r.recue);
    EXPECT_EQ(r.secondes, 185);
}

TEST_F(Bus, FreedesktopScreenSaverInSeconds) {
    EconomiseurLibre kde;
    publier("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", &kde);
    auto source = inactivite_bus();
    kde.secondes = 240;
    EXPECT_EQ(demander(*source).secondes, 240);
    // The same source is asked again, so a first answer kept in memory would still say 240.
    kde.secondes = 3;
    EXPECT_EQ(demander(*source).secondes, 3) << "asked first the next time";
}

TEST_F(Bus, NoMonitorNoAnswer) {
    auto source = inactivite_bus();
    const Reponse r = demander(*source);
    EXPECT_TRUE(r.recue) << "an answer comes, saying nothing";
    EXPECT_FALSE(r.secondes);
}

TEST(X11, ScreenSaverExtension) {
    // Null when Qt runs on another platform plugin, in which case the test is skipped.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) GTEST_SKIP() << "not on X11";
    auto source = inactivite_x11(x11->display());
    ASSERT_TRUE(source) << "Xvfb has the screen-saver extension";
    bool appelee = false;
    // No event loop runs between this call and the check of appelee, so the callback must be
    // called before the function returns.
    source->secondes_inactivite([&](std::optional<std::int64_t> s) {
        appelee = true;
        ASSERT_TRUE(s);
        EXPECT_GE(*s, 0);
        EXPECT_LT(*s, 3600);
    });
    EXPECT_TRUE(appelee) << "answered at once";
    EXPECT_FALSE(inactivite_x11(nullptr));
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
    // Must exist before the tests run, as they use qGuiApp and the event loop. Built first, it
    // also takes Qt's own options out of argv before GoogleTest reads the rest.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "inactivite_linux_test.moc"
