/*
 * Drives the floating timer from the outside: reading and choosing its place, clicks, drags,
 * hover, the pointer poll, fades and live settings. A fake clock, a settable pointer, a screen
 * list and a probe counter replace the real ones, so timed behaviour moves on when a test calls
 * temps.avancer. Tests build the timer through flottant(), act on ov() and strip(), and read the
 * outcome from window state, signals, the settings in memory and the saved file. The button strip
 * has two modes, on the overlay or in its own window, and clicks and drags are checked in both.
 */
#include "overlay/minuteur_flottant.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "overlay/position.h"
#include "storage/fichier_config.h"
#include "storage/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/faux_temps.h"
#include "ui/kit/nuancier.h"
#include "ui/kit/pilule.h"

namespace korvel {
namespace {

using Mode = ControlStrip::Mode;

// Declaration order matters: reglages is built from home and temps, and f comes last so that it is
// destroyed first, while the settings, clock and state its lambdas read still exist.
class FlottantTest : public ::testing::Test {
protected:
    test::DossierTemporaire home;
    test::FauxTemps temps;
    Reglages reglages{home.chemin(), temps};
    EtatOverlay etat{.clock_text = "25:00", .phase = "work", .remaining = 1500, .total = 1500};
    // Starts far outside the 1920 by 1080 screen, so nothing is hovered; nullopt means the
    // position is unknown.
    std::optional<QPoint> souris = QPoint(5000, 5000);
    int sondes = 0;
    std::unique_ptr<MinuteurFlottant> f;

    MinuteurFlottant& flottant(Mode mode, bool reduce_motion = false) {
        // Destroys the previous timer first. Assigning straight away would build the new one while
        // the old still lives, and the old one would then write its place after the new one had
        // been built.
        f.reset();
        f = std::make_unique<MinuteurFlottant>(
            reglages, temps, temps, [this] { return etat; },
            MinuteurFlottant::Options{.mode = mode, .reduce_motion = reduce_motion});
        // The hooks are set before set_overlay(true), which already consults the screen list to
        // place the window.
        f->pointeur = [this] { return souris; };
        f->ecrans = [] { return std::vector<QRect>{QRect(0, 0, 1920, 1080)}; };
        f->sonde = [this] { ++sondes; };
        f->set_overlay(true);
        return *f;
    }
    Overlay& ov() { return *f->overlay(); }
    ControlStrip& strip() { return *f->strip(); }
    // A point of the overlay's window on the screen.
    QPoint ecran(QPointF local) { return ov().pos() + local.toPoint(); }
    // Centre of a button in window coordinates. Any other name, including the empty one, gives the
    // centre of the digits.
    QPointF centre(const std::string& bouton) {
        for (const auto& b : ov().boutons())
            if (b.nom == bouton) return {b.cx, b.cy};
        return {ov().mesures().X_HORLOGE, ov().mesures().Y_HORLOGE};
    }
};

TEST_F(FlottantTest, PositionTexts) {
    EXPECT_EQ(lire_position("+120+340"), QPoint(120, 340));
    // The plus is a separator and not a sign, so a negative coordinate reads +-12.
    EXPECT_EQ(lire_position("+-12+-3"), QPoint(-12, -3));
    for (const char* faux : {"", "120+340", "+12", "+a+b", "+1+2+3", "+1+2x", "+99999999999+1"})
        EXPECT_EQ(lire_position(faux), std::nullopt) << faux;
    EXPECT_EQ(ecrire_position(QPoint(-12, 40)), "+-12+40");
    // 1920 - 220 - 40 = 1660. On the screen 100 wide below, the same sum gives 1920 + 100 - 260 =
    // 1760 and is raised to the left edge, 1920.
    EXPECT_EQ(position_par_defaut(QRect(0, 0, 1920, 1080), 220), QPoint(1660, 170));
    EXPECT_EQ(position_par_defaut(QRect(1920, 0, 100, 800), 220), QPoint(1920, 170)) << "never left of the screen";
    // At the ends of the coordinates, the middle of the window lies past them, on no screen.
    constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
    const std::vector<QRect> aux_bouts{QRect(MIN, MIN, 1000, 1000), QRect(MAX - 999, MAX - 999, 1000, 1000)};
    // MAX - 40 plus half of 220 exceeds int. A sum that wrapped would land near MIN, inside the
    // first rectangle, and report the window visible.
    EXPECT_FALSE(position_visible(QPoint(MAX - 40, MAX - 20), QSize(220, 98), 64, aux_bouts));
    EXPECT_TRUE(position_visible(QPoint(MAX - 300, MAX - 100), QSize(220, 98), 64, aux_bouts));
    EXPECT_TRUE(position_visible(QPoint(MIN, MIN), QSize(220, 98), 64, aux_bouts));
}

TEST_F(FlottantTest, KeepsItsPlaceWhileTheScreenUnderItExists) {
    // +-60 is kept because the middle of the window is still on the screen; an empty or unreadable
    // text ends at the default, like a place on no screen.
    const struct {
        const char* pos;
        bool garde;
    } cas[] = {{"+100+200", true},  {"+-60+200", true},  {"+2500+300", false},
               {"", false},         {"n'importe", false}, {"+2147483647+2147483647", false},
               {"+-2147483648+-2147483648", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pos);
        f.reset();  // which keeps its own place
        // Written after the reset above, or the old timer would replace it with its own place.
        reglages.modifier().set(cles::overlay_pos, c.pos);
        flottant(Mode::SurOverlay);
        const QPoint attendu =
            c.garde ? *lire_position(c.pos) : position_par_defaut(QRect(0, 0, 1920, 1080), ov().mesures().L_TOTAL);
        EXPECT_EQ(ov().pos(), attendu);
    }
    // A monitor unplugged under it: back to the default place, and that place kept.
    flottant(Mode::SurOverlay);
    f->ecrans = [] { return std::vector<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}; };
    f->set_overlay(false);
    reglages.modifier().set(cles::overlay_pos, "+2200+300");
    f->set_overlay(true);
    ASSERT_EQ(ov().pos(), QPoint(2200, 300)) << "on the second screen";
    f->ecrans = [] { return std::vector<QRect>{QRect(0, 0, 1920, 1080)}; };
    // The signal is sent by hand; its argument is just the primary screen, and the outcome comes
    // from the shortened list set above.
    emit qApp->screenRemoved(QGuiApplication::primaryScreen());
    const QPoint defaut = position_par_defaut(QRect(0, 0, 1920, 1080), ov().mesures().L_TOTAL);
    EXPECT_EQ(ov().pos(), defaut);
    EXPECT_EQ(reglages.cfg().texte(cles::overlay_pos), ecrire_position(defaut));
}

// Press, move by (dx, dy), release, over one point of the overlay.
struct Geste {
    const char* nom;
    std::string sur;  // a button's name, or "" for the digits
    int dx, dy;
    bool running;
    int toggles, ouvertures, fins_deplacement;
};

TEST_F(FlottantTest, PressesBecomeButtonsDragsOrOpening) {
    // The limit holds per axis: (3, -3) is 4.2 pixels long yet stays a click, while (0, 4) is a
    // move.
    const Geste gestes[] = {
        {"play while paused", "lecture", 0, 0, false, 1, 0, 0},
        {"pause while running", "pause", 0, 0, true, 1, 0, 0},
        {"on the digits", "", 0, 0, false, 0, 1, 0},
        {"expand", "agrandir", 0, 0, false, 0, 1, 0},
        {"a drag of 3 is still a click", "lecture", 3, -3, false, 1, 0, 0},
        {"a drag of 4 is a move", "lecture", 0, 4, false, 0, 0, 1},
        {"a long drag over the digits", "", -200, 90, false, 0, 0, 1},
    };
    for (Mode mode : {Mode::SurOverlay, Mode::Fenetre}) {
        for (const Geste& g : gestes) {
            SCOPED_TRACE(std::string(g.nom) + (mode == Mode::Fenetre ? " (strip window)" : " (on the overlay)"));
            etat.running = g.running;
            flottant(mode, true);
            strip().pointeur_entre();
            QSignalSpy toggles(f.get(), &MinuteurFlottant::toggle_demande);
            QSignalSpy ouvertures(f.get(), &MinuteurFlottant::show_main_demande);
            QSignalSpy lueurs(f.get(), &MinuteurFlottant::stop_glow_demande);
            const QPoint depart = ov().pos();
            const QPointF point = centre(g.sur);
            strip().on_press(ecran(point));
            strip().on_drag(ecran(point) + QPoint(g.dx, g.dy));
            // The overlay has followed the pointer, so ecran(point) now gives the moved position,
            // which is where the button is released.
            strip().on_release(point, ecran(point));
            EXPECT_EQ(toggles.count(), g.toggles);
            EXPECT_EQ(ouvertures.count(), g.ouvertures);
            EXPECT_EQ(lueurs.count(), g.toggles + g.ouvertures) << "a click stops the glow, a move does not";
            EXPECT_EQ(ov().pos(), depart + QPoint(g.dx, g.dy)) << "the overlay follows the pointer";
            if (mode == Mode::Fenetre) {
                EXPECT_EQ(strip().fenetre()->pos(), ov().pos());
            }
            const std::string pos = ecrire_position(ov().pos());
            // The settings in memory follow even a slip of 3 pixels that counts as a click; the
            // file is compared separately below.
            EXPECT_EQ(reglages.cfg().texte(cles::overlay_pos), pos);
            // The save is deferred; one second is enough for it to run.
            temps.avancer(1);
            EXPECT_EQ(load_config(home.chemin()).texte(cles::overlay_pos) == pos, g.fins_deplacement == 1)
                << "saved at the end of a move";
            // A file left behind could already hold the place of the next gesture, and a click
            // that saves nothing would look like a save.
            std::filesystem::remove(home / ".korvel.json");
        }
    }
}

TEST_F(FlottantTest, RealClicksReachTheStripInBothModes) {
    for (Mode mode : {Mode::SurOverlay, Mode::Fenetre}) {
        SCOPED_TRACE(mode == Mode::Fenetre ? "strip window" : "on the overlay");
        flottant(mode, true);
        strip().pointeur_entre();
        // The strip window lies exactly over the overlay, so the same local points serve for both.
        QWidget* cible = mode == Mode::Fenetre ? strip().fenetre() : static_cast<QWidget*>(&ov());
        ASSERT_TRUE(cible->isVisible());
        QSignalSpy toggles(f.get(), &MinuteurFlottant::toggle_demande);
        QSignalSpy ouvertures(f.get(), &MinuteurFlottant::show_main_demande);
        QTest::mouseClick(cible, Qt::LeftButton, {}, centre("lecture").toPoint());
        QTest::mouseClick(cible, Qt::LeftButton, {}, centre("").toPoint());
        EXPECT_EQ(toggles.count(), 1);
        EXPECT_EQ(ouvertures.count(), 1);
        // No button is held, so this move is a hover and not a drag.
        QMouseEvent mouvement(QEvent::MouseMove, centre("pause"), cible->mapToGlobal(centre("pause")), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &mouvement);
        EXPECT_EQ(ov().bouton_survole(), "pause") << "the button under the pointer lights up";
    }
}

TEST_F(FlottantTest, HoverFromEventsWithoutPolling) {
    flottant(Mode::SurOverlay);
    EXPECT_FALSE(f->poll_en_attente());
    temps.avancer(1);
    EXPECT_EQ(temps.en_attente(), 0u) << "nothing wakes the program while the pointer is elsewhere";
    QEvent entree(QEvent::Enter);
    QApplication::sendEvent(&ov(), &entree);
    EXPECT_TRUE(ov().survole());
    EXPECT_DOUBLE_EQ(ov().windowOpacity(), 1.0);
    strip().on_press(ecran(centre("")));
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(&ov(), &sortie);
    EXPECT_TRUE(strip().visible()) << "a drag that leaves the window keeps it lit";
    // The Leave event has already passed, so the release itself must notice that the pointer is
    // outside and hide the strip.
    strip().on_release(centre(""), ov().pos() + QPoint(-50, -50));
    EXPECT_FALSE(strip().visible()) << "released outside: back at rest";
    EXPECT_NEAR(ov().windowOpacity(), 0.72, 0.01);
    EXPECT_FALSE(ov().survole());
}

TEST_F(FlottantTest, PollShowsTheStripWhileThePointerIsOver) {
    flottant(Mode::Fenetre);
    EXPECT_TRUE(f->poll_en_attente());
    const QRect r = ov().rect();
    const int avant = sondes;
    temps.avancer(0.25);
    EXPECT_EQ(sondes, avant + 1) << "the absence probe and the show request ride on the poll";
    // left + width is one past QRect::right(), so this also checks that the far edges count as
    // inside.
    souris = QPoint(r.left() + r.width(), r.top() + r.height());  // the far corner of the expand band, included
    temps.avancer(0.25);
    EXPECT_TRUE(strip().visible());
    EXPECT_TRUE(strip().fenetre()->isVisible());
    EXPECT_DOUBLE_EQ(ov().windowOpacity(), 1.0);
    temps.avancer(0.2);
    EXPECT_NEAR(strip().fenetre()->windowOpacity(), ControlStrip::ALPHA_POIGNEE, 1e-3);
    strip().on_press(ecran(centre("")));
    souris = r.topLeft() - QPoint(30, 30);
    temps.avancer(0.25);
    EXPECT_TRUE(strip().visible()) << "held: the strip stays";
    strip().on_release(centre(""), *souris);
    // Here the poll does the hiding, where the other mode does it on release.
    temps.avancer(0.25);
    EXPECT_FALSE(strip().visible()) << "the next poll after the release";
    EXPECT_NEAR(ov().windowOpacity(), 0.72, 0.01);
    double mini = 1;
    // Fifteen steps of 16 ms cover 0.24 s, the whole fade. The opacity is sampled before each
    // step, and only while the window shows.
    for (int i = 0; i < 15; ++i) {
        if (strip().fenetre()->isVisible()) mini = std::min(mini, strip().fenetre()->windowOpacity());
        temps.avancer(0.016);
    }
    EXPECT_GE(mini, 0.0099) << "never under 1 % while on screen";
    EXPECT_FALSE(strip().fenetre()->isVisible()) << "withdrawn at the end of the fade";
    f->set_overlay(false);
    temps.avancer(1);
    EXPECT_EQ(temps.en_attente(), 0u) << "no overlay, no poll";
}

TEST_F(FlottantTest, ReducedMotionShowsAndHidesInOneStep) {
    flottant(Mode::Fenetre, true);
    strip().montrer();
    // No time is advanced in this test, so the end state must be reached inside the call.
    EXPECT_FALSE(strip().animation_en_cours());
    EXPECT_DOUBLE_EQ(strip().progression(), 1.0);
    EXPECT_NEAR(strip().fenetre()->windowOpacity(), ControlStrip::ALPHA_POIGNEE, 1e-3);
    strip().cacher();
    EXPECT_FALSE(strip().animation_en_cours());
    EXPECT_FALSE(strip().fenetre()->isVisible());
}

TEST_F(FlottantTest, BringsItUnderThePointerForAMoment) {
    flottant(Mode::SurOverlay);
    f->ecran_sous = [](int x, int) { return x >= 1920 ? Rect{1920, 0, 1280, 1024} : Rect{0, 0, 1920, 1080}; };
    souris = QPoint(2500, 500);
    f->ramener_minuteur();
    // Right edge 3200 less the clock's width L and 40. The default place above counts with
    // L_TOTAL, which includes the side reserves.
    EXPECT_EQ(ov().pos(), QPoint(1920 + 1280 - ov().mesures().L - 40, 120));
    EXPECT_DOUBLE_EQ(ov().windowOpacity(), 1.0);
    EXPECT_FALSE(ov().survole()) << "opaque, without its buttons";
    // Still opaque after 1.3 s and at rest by 1.5 s, which brackets the length of the moment.
    temps.avancer(1.3);
    EXPECT_DOUBLE_EQ(ov().windowOpacity(), 1.0);
    temps.avancer(0.2);
    EXPECT_NEAR(ov().windowOpacity(), 0.72, 0.01);
    EXPECT_EQ(load_config(home.chemin()).texte(cles::overlay_pos), ecrire_position(ov().pos())) << "saved";
    souris.reset();
    const QPoint la = ov().pos();
    f->ramener_minuteur();
    EXPECT_EQ(ov().pos(), la) << "without the pointer's position nothing moves";
}

TEST_F(FlottantTest, FollowsItsLookWhoeverChangesIt) {
    flottant(Mode::SurOverlay);
    const int largeur = ov().width();
    reglages.changer(cles::overlay_taille, 150);
    EXPECT_GT(ov().width(), largeur);
    reglages.changer(cles::overlay_alpha, 35);
    EXPECT_NEAR(ov().windowOpacity(), 0.35, 0.01);
    reglages.changer(cles::overlay_forme, "anneau");
    EXPECT_TRUE(ov().en_anneau());
    reglages.changer(cles::overlay_police, "mono");
    EXPECT_EQ(ov().familles().front(), "SF Mono");
    reglages.changer(cles::overlay_couleur, "#e0347a");
    EXPECT_EQ(ov().couleur_chiffres(), "#e0347a");

    reglages.changer(cles::overlay, false);
    EXPECT_FALSE(f->existe()) << "the switch of the settings removes it";
    reglages.changer(cles::overlay_taille, 200);  // nothing to redraw, nothing breaks
    f->basculer_overlay();
    ASSERT_TRUE(f->existe()) << "the F key brings it back";
    EXPECT_TRUE(reglages.cfg().booleen(cles::overlay));
    EXPECT_TRUE(ov().en_anneau()) << "as it was chosen while it was away";
}

}  // namespace
}  // namespace korvel
