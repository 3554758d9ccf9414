/*
 * Checks how windows are dragged, stripped of their title bar, watched for moves and resizes, and
 * matched to a screen. Most tests build plain widgets and send them made-up events with
 * QApplication::sendEvent, so no real pointer is needed and the handlers run before the call
 * returns. Only the grouped shadow refresh depends on a timer and waits on the event loop. A
 * QApplication must exist before the tests start, since widgets cannot be built without one.
 */
#include <QApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fenetre.h"

namespace korvel {
namespace {

TEST(Placement, ABurstOfResizesGivesOneShadowRefresh) {
    QWidget fenetre;
    QWidget enfant(&fenetre);
    int rafraichissements = 0;
    SuiviRedimension suivi(&fenetre, [&] { ++rafraichissements; });

    // Sending the event does not resize the widget, so one object can serve for the whole burst.
    QResizeEvent e(QSize(10, 10), QSize(5, 5));
    QApplication::sendEvent(&enfant, &e);
    EXPECT_FALSE(suivi.en_attente()) << "a child's resize is not the window's";
    for (int i = 0; i < 10; ++i) QApplication::sendEvent(&fenetre, &e);
    EXPECT_TRUE(suivi.en_attente());
    EXPECT_EQ(rafraichissements, 0) << "not before the burst is over";
    // Waits up to 2 seconds but stops at the first refresh, so a slow machine does not fail the
    // test.
    for (int i = 0; i < 200 && rafraichissements == 0; ++i) QTest::qWait(10);
    EXPECT_EQ(rafraichissements, 1);
    // Twice the delay leaves time for a second refresh to show itself, if the burst had queued
    // more than one.
    QTest::qWait(2 * SuiviRedimension::DELAI_MS);
    EXPECT_EQ(rafraichissements, 1);
}

TEST(Placement, AHandleDragsItsWindow) {
    QWidget fenetre;
    fenetre.setGeometry(100, 100, 300, 200);
    auto* poignee = new QWidget(&fenetre);
    poignee->setGeometry(0, 0, 300, 40);
    int appuis = 0;
    // What the handle did before keeps working.
    class Compteur : public QObject {
    public:
        int& n;
        explicit Compteur(int& compte) : n(compte) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress) ++n;
            // Returning false lets the event go on to other filters and to the widget.
            return false;
        }
    } compteur(appuis);
    // Installed before the handle is made draggable. Qt calls the newest filter first, so a drag
    // filter that swallowed the press would leave this count at 0.
    poignee->installEventFilter(&compteur);
    rendre_deplacable(&fenetre, {poignee});

    // The local position stays at (5, 5) and only the global one changes, so the drag has to be
    // worked out from global coordinates.
    auto souris = [&](QEvent::Type type, QPointF global, Qt::MouseButtons boutons) {
        QMouseEvent e(type, QPointF(5, 5), global, Qt::LeftButton, boutons, Qt::NoModifier);
        QApplication::sendEvent(poignee, &e);
    };
    const QPoint depart = fenetre.pos();
    souris(QEvent::MouseButtonPress, {500, 500}, Qt::LeftButton);
    souris(QEvent::MouseMove, {530, 480}, Qt::LeftButton);
    // The expected shift is measured from the press: 540 - 500 = 40 and 490 - 500 = -10. Adding
    // each move's distance from the press would give (70, -30) instead.
    souris(QEvent::MouseMove, {540, 490}, Qt::LeftButton);
    EXPECT_EQ(fenetre.pos(), depart + QPoint(40, -10));
    souris(QEvent::MouseButtonRelease, {540, 490}, Qt::NoButton);
    souris(QEvent::MouseMove, {600, 600}, Qt::NoButton);
    EXPECT_EQ(fenetre.pos(), depart + QPoint(40, -10)) << "released: the window stays";
    EXPECT_EQ(appuis, 1);
}

// Without title bar only on macOS and when wanted: dragged by its header,
// from the title too but once only, and its shadow refreshed after resizes.
TEST(Placement, TheCleanWindow) {
    const struct {
        Systeme systeme;
        bool voulu;
        bool epuree;
    } cas[] = {
        {Systeme::MacOS, true, true},
        {Systeme::MacOS, false, false},
        {Systeme::Linux, true, false},
        {Systeme::Windows, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.systeme) << " " << c.voulu);
        QWidget fenetre;
        fenetre.setGeometry(100, 100, 300, 200);
        auto* entete = new QWidget(&fenetre);
        entete->setGeometry(0, 0, 300, 40);
        auto* titre = new QLabel("Korvel", entete);
        // The header alone is passed as a handle; the title is its child and is not named.
        EXPECT_EQ(epurer_fenetre(&fenetre, {entete}, c.systeme, c.voulu), c.epuree);
        EXPECT_EQ(fenetre.windowFlags().testFlag(Qt::FramelessWindowHint), c.epuree);
        const auto& enfants = fenetre.children();
        EXPECT_EQ(std::any_of(enfants.begin(), enfants.end(),
                              [](QObject* o) { return dynamic_cast<SuiviRedimension*>(o) != nullptr; }),
                  c.epuree);

        auto souris = [&](QEvent::Type type, QPointF global, Qt::MouseButtons boutons) {
            QMouseEvent e(type, QPointF(5, 5), global, Qt::LeftButton, boutons, Qt::NoModifier);
            // Sent to the title because a plain QLabel ignores mouse events, and Qt then offers
            // them to its parent. The same move can thus be seen twice, yet the window must shift
            // by (20, 30) and not by double that.
            QApplication::sendEvent(titre, &e);
        };
        const QPoint depart = fenetre.pos();
        souris(QEvent::MouseButtonPress, {500, 500}, Qt::LeftButton);
        souris(QEvent::MouseMove, {520, 530}, Qt::LeftButton);
        souris(QEvent::MouseButtonRelease, {520, 530}, Qt::NoButton);
        EXPECT_EQ(fenetre.pos(), depart + (c.epuree ? QPoint(20, 30) : QPoint()));
    }
}

TEST(Placement, EachMoveOrResizeOfTheWindowItself) {
    QWidget fenetre;
    QWidget enfant(&fenetre);
    int appels = 0;
    // Unlike the shadow refresh, these calls are not grouped: one resize and one move give two
    // calls, already counted when sendEvent returns.
    sur_configuration(&fenetre, [&] { ++appels; });
    QResizeEvent r(QSize(10, 10), QSize(5, 5));
    QMoveEvent m(QPoint(10, 10), QPoint(5, 5));
    QApplication::sendEvent(&enfant, &r);
    QApplication::sendEvent(&enfant, &m);
    EXPECT_EQ(appels, 0) << "a child's are not the window's";
    QApplication::sendEvent(&fenetre, &r);
    QApplication::sendEvent(&fenetre, &m);
    EXPECT_EQ(appels, 2);
}

// Each function reports through its return value that it changed nothing, so callers can carry on
// with the ordinary window.
TEST(Placement, WithoutCocoaTheWindowKeepsItsLook) {
    QWidget fenetre;
    EXPECT_EQ(fenetre_cocoa(&fenetre), nullptr);
    EXPECT_FALSE(arrondir_fenetre(&fenetre, 16));
    EXPECT_FALSE(enlever_ombre_fenetre(&fenetre));
    EXPECT_FALSE(suivre_tous_les_bureaux(&fenetre));
}

TEST(Placement, TheScreenUnderThePointerComesFromQt) {
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    // One pixel inside the primary screen gives that screen's full rectangle. A point far outside
    // all screens gives a rectangle at the origin with the fallback size, 10 by 20.
    EXPECT_EQ(ecran_sous_le_pointeur(g.x() + 1, g.y() + 1, 10, 20), (Rect{g.x(), g.y(), g.width(), g.height()}));
    EXPECT_EQ(ecran_sous_le_pointeur(-100000, -100000, 10, 20), (Rect{0, 0, 10, 20}));
}

TEST(Placement, TheWindowIconComesFromTheResources) {
    // The icon is set on the whole application, so it is read back before the call with the
    // missing folder.
    EXPECT_TRUE(set_window_icon(Systeme::Linux, KORVEL_RESSOURCES));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(set_window_icon(Systeme::Linux, "/nonexistent"));
}

}  // namespace
}  // namespace korvel
