/*
 * Runs the whole application against a fake clock, fake system services and a temporary home
 * directory. Keys, mouse events, remote orders and request files go in; the checks then read the
 * engine, the windows, the calls the services recorded and the files on disk. Time passes for the
 * program when a test calls `temps.avancer`, so the order of key, advance and check is what each
 * scenario consists of. Saving, speech and the request watcher act only after such an advance,
 * while key handling is immediate. `services` is a plain pointer to an object the `Korvel`
 * instance owns, so it is good only as long as that instance.
 */
#include "app/korvel.h"
#include "app/presence_barre.h"

#include "app/etat_publie.h"
#include "alerts/alertes.h"
#include "alerts/screen_glow.h"
#include "core/couleurs.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "core/moteur.h"
#include "i18n/strings.h"
#include "overlay/minuteur_flottant.h"
#include "storage/fichier_config.h"
#include "storage/journal.h"
#include "storage/reglages.h"
#include "support/demarrage.h"
#include "support/dossier_temporaire.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/switch.h"
#include "ui/pause/panneau_pause.h"
#include "ui/window/carte_stats.h"
#include "ui/window/export_journal.h"
#include "ui/window/face.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/vue_accueil.h"

namespace korvel {
namespace {

// The application is already started when a test body begins. A test that needs another start has
// to build its own `k`, as ARunningTimerWakesOnceASecond does, or use a fixture that does not
// start in SetUp, as KorvelMouvement does.
class KorvelTest : public test::Demarrage {
protected:
    void SetUp() override { demarrer_a_l_ecran(); }

    // `instant`: the event's time in milliseconds, as the system stamps it.
    void touche(Qt::Key cle, Qt::KeyboardModifiers mods = Qt::NoModifier, bool repetition = false,
                quint64 instant = 0) {
        // The event carries no text, so a shortcut has to be recognised by its key code and
        // modifiers.
        QKeyEvent e(QEvent::KeyPress, cle, mods, QString(), repetition);
        e.setTimestamp(instant);
        // sendEvent delivers before it returns, so a check may follow a key directly, without
        // running the event loop.
        QApplication::sendEvent(&k->fenetre(), &e);
    }
    // Read-only on purpose: a test that drives the engine without a key has to say so with
    // `k->moteur()`.
    const Moteur& moteur() { return k->moteur(); }
};

TEST_F(KorvelTest, KeysDriveTheTimer) {
    EXPECT_FALSE(moteur().running());
    touche(Qt::Key_Space);
    EXPECT_TRUE(moteur().running());
    // Held, the key repeats after the system's delay.
    touche(Qt::Key_Space, Qt::NoModifier, true, 500);
    EXPECT_TRUE(moteur().running()) << "a held key does not toggle again";
    touche(Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(moteur().phase(), "short");
    // A second skip would leave the break for work, so a phase still at "short" proves that this
    // key was ignored.
    touche(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(moteur().phase(), "short") << "Ctrl+S is not S";
    touche(Qt::Key_R);
    EXPECT_EQ(moteur().phase(), "work");
    EXPECT_FALSE(moteur().running());
    // The countdown leaves the title once the timer is reset, whereas a mere pause keeps it there,
    // as the next title test shows.
    EXPECT_EQ(k->fenetre().windowTitle(), "Korvel");
}

// On X11 a press that follows the release of the same key at the same time
// is taken for a held key's repeat: so are two S typed while the window was
// busy opening the break panel, or sent by a tool that gives no time. Only a
// repeat that comes after a system's repeat delay is a held key.
TEST_F(KorvelTest, ASecondSkipPiledUpBehindTheFirstStillActs) {
    // `phase` is what the second press must lead to: "work" when it counts as a skip of its own,
    // "short" when it is dropped as a held key. With stamps 1000 and 1500 the gap is 500 ms and
    // the press is dropped; with 1000 and 1000, or 0 and 0, the gap is nil and it acts.
    struct Cas {
        const char* quoi;
        quint64 premier;
        quint64 second;
        const char* phase;
    };
    for (const Cas& c : {Cas{"at the same time", 1000, 1000, "work"}, Cas{"without a time", 0, 0, "work"},
                         Cas{"held past the repeat delay", 1000, 1500, "short"}}) {
        SCOPED_TRACE(c.quoi);
        // Each case must begin in a running work phase, and the one before may have ended in work
        // or in the break.
        k->moteur().reset();
        k->moteur().toggle();
        touche(Qt::Key_S, Qt::NoModifier, false, c.premier);
        ASSERT_EQ(moteur().phase(), "short");
        EXPECT_TRUE(k->panneau_pause().pause_visible());
        // Flagged as a repeat in all three cases, so the time stamps alone make the difference.
        touche(Qt::Key_S, Qt::NoModifier, true, c.second);
        EXPECT_EQ(moteur().phase(), c.phase);
    }
}

TEST_F(KorvelTest, TitleFollowsTheCountdown) {
    set_langue("fr");
    touche(Qt::Key_Space);
    // 25 minutes are 1500 s; one second later 1499 s remain, shown as 24:59.
    temps.avancer(1.0);
    EXPECT_EQ(k->fenetre().windowTitle(), "24:59 Korvel - Travail");
    EXPECT_EQ(k->fenetre().vue_accueil().face().clock_text(), "24:59");
    touche(Qt::Key_Space);
    EXPECT_EQ(k->fenetre().windowTitle(), "24:59 Korvel - Travail (en pause)");
}

TEST_F(KorvelTest, WatcherAnswersAShowRequest) {
    home.ecrire(".korvel.show", "");
    temps.avancer(1.0);
    // The program deletes the request once it has read it, so the missing file is the sign that it
    // was answered.
    EXPECT_FALSE(home.existe(".korvel.show"));
    // A look that finds no file comes between the two requests, to show that it does not end the
    // watch.
    temps.avancer(1.0);
    home.ecrire(".korvel.show", "");
    temps.avancer(1.0);
    EXPECT_FALSE(home.existe(".korvel.show")) << "the watcher keeps running";
}

// Orders from another launch ride on the show request; the state file is
// rewritten at each change and at nothing else, however long the clock runs.
TEST_F(KorvelTest, OrdersFromScriptsAndTheStateTheyRead) {
    set_langue("fr");
    test::DossierTemporaire runtime;
    const auto chemin = runtime / "korvel-etat.json";
    k->publier_dans(chemin);
    // Reads the file again at each call and works out the text for the current fake instant. The
    // result of the reading is dereferenced unchecked, so call it only while the file exists:
    // after the removal below, that means after the pause has written it again.
    auto ligne = [&] { return ligne_statut(*lire_etat(runtime.lire("korvel-etat.json")), temps.instant()); };
    EXPECT_EQ(ligne(), "Travail 25:00");
    // One order per line; the unknown word must neither block the valid order nor leave the file
    // behind.
    home.ecrire(".korvel.show", "start\nbogus\n");
    temps.avancer(1.0);
    EXPECT_TRUE(moteur().running());
    EXPECT_FALSE(home.existe(".korvel.show"));
    // With the file gone, a rewrite during the next thirty seconds would show as its return.
    std::filesystem::remove(chemin);
    temps.avancer(30.0);
    EXPECT_FALSE(std::filesystem::exists(chemin)) << "a running clock rewrites nothing";
    k->ordre_distant(Ordre::Pause);
    // The start was picked up at some point within the first second, so 30 to 31 s have run. The
    // exact second is left open, and only the minute and the suffix are checked.
    EXPECT_TRUE(ligne().starts_with("Travail 24:") && ligne().ends_with(" (en pause)")) << ligne();
    k->ordre_distant(Ordre::Pause);
    EXPECT_FALSE(moteur().running()) << "a pause does not resume";
    k->ordre_distant(Ordre::Skip);
    EXPECT_EQ(ligne(), "Pause 05:00");
    home.ecrire(".korvel.show", "toggle\n");
    // Long enough for one look of the watcher wherever it falls. The break may then have run for a
    // moment or for more than a second, hence the two accepted texts.
    temps.avancer(1.5);
    EXPECT_TRUE(moteur().running());
    EXPECT_TRUE(ligne() == "Pause 05:00" || ligne().starts_with("Pause 04:5")) << ligne();
    k->ordre_distant(Ordre::Reset);
    EXPECT_EQ(ligne(), "Travail 25:00");
    k->quit_app();
    EXPECT_FALSE(std::filesystem::exists(chemin)) << "gone with the program";
}

// A running timer wakes the program once a second: the watcher shares the
// tick's wake-up, wherever its own second falls against the tick's, and
// still answers a second launch within a second.
TEST_F(KorvelTest, ARunningTimerWakesOnceASecond) {
    // The watcher looks every whole second from the start; the timer starts
    // this long after one of its looks.
    for (const double decalage : {0.05, 0.2, 0.3, 0.7, 0.95}) {
        SCOPED_TRACE(decalage);
        // The old program has to go first: the assignment below builds the new one before it drops
        // the old, and two programs on one clock would both be counted in the wake-ups.
        k.reset();
        // Ownership passes to the new `Korvel` on the next line; the fixture's pointer is renewed
        // so that it does not point into the program just destroyed.
        services = new test::FauxServices;
        k = std::make_unique<Korvel>(home.chemin(), temps, temps, nullptr, std::unique_ptr<ServicesSysteme>(services));
        temps.avancer(1.0 + decalage);
        touche(Qt::Key_Space);
        temps.avancer(0.5);
        const int avant = temps.reveils();
        temps.avancer(60.0);
        // One wake-up a second makes 60 in this minute, and one more is allowed. A watcher waking
        // on its own beside the tick would bring the count to about 120.
        EXPECT_LE(temps.reveils() - avant, 61);
    }
    home.ecrire(".korvel.show", "");
    temps.avancer(1.0);
    EXPECT_FALSE(home.existe(".korvel.show"));
    touche(Qt::Key_Space);  // paused: the watcher goes on by itself
    home.ecrire(".korvel.show", "");
    temps.avancer(1.2);
    EXPECT_FALSE(home.existe(".korvel.show"));
}

TEST_F(KorvelTest, QuitSavesAndStopsEveryTimer) {
    // Leaves a change waiting to be written, so that the quit has something to save.
    k->reglages().changer(cles::cycles, 6);
    touche(Qt::Key_Space);
    k->quit_app();
    EXPECT_TRUE(home.existe(".korvel.json")) << "a pending change is written at once";
    EXPECT_NE(home.lire(".korvel.json").find(R"("cycles": 6)"), std::string::npos);
    temps.avancer(1.0);  // the delayed start-up tasks run out
    EXPECT_EQ(temps.en_attente(), 0u);
    k->quit_app();  // a second request (signal after Quit) is harmless
}

TEST_F(KorvelTest, ChangesAreWrittenEvenWithoutAQuit) {
    touche(Qt::Key_D);
    EXPECT_FALSE(home.existe(".korvel.json")) << "written a moment later, with what follows";
    // Destroyed without `quit_app`: the destructor alone has to write the waiting change, which is
    // then read back from the disk and not from memory.
    k.reset();
    EXPECT_TRUE(load_config(home.chemin()).booleen(cles::dark));
}

TEST_F(KorvelTest, PhasesReachTheJournal) {
    touche(Qt::Key_Space);
    temps.avancer(2.0);
    touche(Qt::Key_S);  // a phase of two seconds leaves nothing
    EXPECT_TRUE(k->journal().historique().empty());
    // Four seconds are enough for an entry where two were not. The list is still empty before this
    // skip, so the break becomes entry 0.
    temps.avancer(4.0);
    touche(Qt::Key_S);  // the break, skipped after four seconds
    ASSERT_EQ(k->journal().historique().size(), 1u);
    const auto& e = k->journal().historique()[0];
    EXPECT_EQ(e.type, "short");
    EXPECT_EQ(e.duree_reelle, 4);
    EXPECT_TRUE(e.sautee);
    EXPECT_FALSE(e.terminee);
    temps.avancer(10.0);
    touche(Qt::Key_Space);  // paused: quitting now writes nothing
    k->quit_app();
    // Still the break alone: the paused work phase adds nothing, though it had run for ten
    // seconds. Had it been running, the quit would have closed it into a second entry, as in the
    // next test.
    EXPECT_EQ(load_historique(home.chemin()).entrees.size(), 1u);
}

TEST_F(KorvelTest, QuitWhileRunningClosesThePhase) {
    touche(Qt::Key_Space);
    temps.avancer(7.0);
    k->quit_app();
    const auto lu = load_historique(home.chemin()).entrees;
    ASSERT_EQ(lu.size(), 1u);
    EXPECT_EQ(lu[0].type, "work");
    EXPECT_EQ(lu[0].duree_reelle, 7);
    EXPECT_FALSE(lu[0].terminee);
}

TEST_F(KorvelTest, MinimizeNeverQuits) {
    k->flottant().set_overlay(false);  // nothing else keeps the timer in view
    touche(Qt::Key_Space);
    // Looked up by object name, so renaming the button in the window breaks this test and the one
    // that folds the window away.
    auto* reduire = k->fenetre().findChild<QWidget*>("reduire_btn");
    ASSERT_TRUE(reduire);
    QTest::mouseClick(reduire, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(k->quitte());
    EXPECT_TRUE(k->fenetre().isMinimized());
    EXPECT_TRUE(moteur().running()) << "the timer goes on";
}

TEST_F(KorvelTest, ClosingTheWindowQuits) {
    k->flottant().set_overlay(false);  // nothing else keeps the timer in view
    QCloseEvent e;
    QApplication::sendEvent(&k->fenetre(), &e);
    EXPECT_TRUE(k->quitte());
    EXPECT_TRUE(home.existe(".korvel.json"));
}

TEST_F(KorvelTest, OnlyANaturalPhaseEndAlerts) {
    set_langue("fr");
    // A made-up single screen, so the number of glow strips does not depend on the machine running
    // the test.
    k->glow().ecrans = [] { return std::vector<ScreenGlow::Ecran>{{{0, 0, 1280, 800}}}; };
    k->reglages().modifier().set(cles::work, 3);
    // The reset follows the change of length, so that the phase about to run is a fresh one of
    // three seconds.
    touche(Qt::Key_R);
    touche(Qt::Key_Space);
    EXPECT_EQ(services->eveils.back(), true) << "kept awake while the timer runs";
    // Two skips pass through the break and come back to work, still running, so the 3.1 s below
    // end a work phase naturally.
    touche(Qt::Key_S);
    touche(Qt::Key_S);
    EXPECT_TRUE(services->notifications.empty()) << "skipping is not an end";
    temps.avancer(3.1);
    ASSERT_EQ(services->notifications.size(), 1u);
    EXPECT_EQ(services->notifications[0].first, "Fin du temps de travail, place à la pause.");
    EXPECT_EQ(k->glow().couleur(), couleur_phase("light", "short"));
    EXPECT_EQ(k->glow().bandes().size(), 4u);
    // The words are spoken a little after the notification, so the clock has to move on before
    // they are checked.
    temps.avancer(0.9);
    EXPECT_EQ(services->textes_dits(), std::vector<std::string>{"Pause"});
    // The break started by itself when work ended, so this key pauses it.
    touche(Qt::Key_Space);
    EXPECT_TRUE(k->glow().bandes().empty()) << "the user's pause stops the glow";
    EXPECT_EQ(services->eveils.back(), false);
    touche(Qt::Key_Space);
    EXPECT_EQ(services->eveils.back(), true);
    k->quit_app();
    EXPECT_EQ(services->eveils.back(), false) << "released on quit";
    EXPECT_EQ(services->notifications.size(), 1u);
}

// The summary of the day comes before the series' own alert, with the
// first finished series of the day only; the card follows every entry.
TEST_F(KorvelTest, TheDaySummaryWhenASeriesEnds) {
    set_langue("fr");
    k->reglages().modifier().set(cles::work, 3);
    // With a single cycle, the end of the first work phase is also the end of the series.
    k->reglages().modifier().set(cles::cycles, 1);
    touche(Qt::Key_R);
    touche(Qt::Key_Space);
    temps.avancer(3.1);
    ASSERT_TRUE(moteur().finished());
    const std::vector<std::pair<std::string, std::string>> attendu = {
        {"1 session, 0 minute de travail, 0 pause prise.", "Ta journée"},
        {"Série terminée, bravo.", "Korvel"},
    };
    EXPECT_EQ(services->notifications, attendu);
    // At this instant only the summary has been spoken; the series' own words come during the next
    // 0.9 s.
    EXPECT_EQ(services->textes_dits(), std::vector<std::string>{"1 session, 0 minute de travail, 0 pause prise."});
    temps.avancer(0.9);
    EXPECT_EQ(services->textes_dits().back(), "Série terminée");
    EXPECT_EQ(k->stats().valeurs()[0], "1") << "the card counted the entry";

    touche(Qt::Key_Space);  // back to the start
    touche(Qt::Key_Space);
    temps.avancer(3.1);
    ASSERT_TRUE(moteur().finished());
    // Two notifications from the first series plus one from this one make three.
    EXPECT_EQ(services->notifications.size(), 3u) << "the second series of the day has its alert only";
    EXPECT_EQ(k->stats().valeurs()[0], "2");
}

TEST_F(KorvelTest, TheExportSpeaksThroughTheLink) {
    // The signal is emitted by hand, so the link between the exporter and the card is tested
    // without exporting a file.
    emit k->export_journal().texte_lien_change("Enregistré : j.csv");
    EXPECT_EQ(k->stats().export_lien()->texte(), "Enregistré : j.csv");
}

TEST_F(KorvelTest, QuitStopsTheGlow) {
    k->glow().ecrans = [] { return std::vector<ScreenGlow::Ecran>{{{0, 0, 1280, 800}}}; };
    k->alertes().alert("work", false);
    // Without strips to begin with, the final check would pass even if quitting stopped nothing.
    ASSERT_FALSE(k->glow().bandes().empty());
    k->quit_app();
    EXPECT_TRUE(k->glow().bandes().empty());
}

// Has no SetUp of its own, so that a test can set the services' answers before the program starts
// and reads them.
class KorvelMouvement : public test::Demarrage {};

TEST_F(KorvelMouvement, TheSystemWishForLessMotionReachesTheWindowAndTheGlow) {
    services->reduire = true;
    demarrer();
    EXPECT_TRUE(k->reduce_motion());
    EXPECT_TRUE(k->fenetre().reduce_motion);
    EXPECT_TRUE(k->glow().reduce_motion);
    int switches = 0;
    for (const QWidget* w : k->fenetre().findChildren<QWidget*>()) {
        const auto* s = dynamic_cast<const Switch*>(w);
        if (!s) continue;
        ++switches;
        EXPECT_TRUE(s->reduce_motion) << s->objectName().toStdString();
    }
    // The loop would pass without checking anything if it found no switch; this floor prevents
    // that.
    EXPECT_GE(switches, 12) << "the home view's and the settings' switches";
}

// The floating timer at the application's level: it follows the countdown,
// keeps the program alive when the window is closed, and keeps its place.
TEST_F(KorvelTest, TheFloatingTimerFollowsTheCountdown) {
    ASSERT_TRUE(k->flottant().existe()) << "on by default";
    Overlay& ov = *k->flottant().overlay();
    EXPECT_TRUE(ov.isVisible());
    touche(Qt::Key_Space);
    temps.avancer(1.0);
    EXPECT_EQ(ov.affiche().clock_text, "24:59");
    EXPECT_TRUE(ov.affiche().running);
    const int avant = ov.redessins();
    temps.avancer(10.0);
    // Ten seconds shown, ten redraws: more would mean work for an unchanged display, fewer a
    // skipped second.
    EXPECT_EQ(ov.redessins() - avant, 10) << "once per shown second";
    EXPECT_FALSE(k->flottant().poll_en_attente()) << "X11 tells when the pointer comes: no poll";
    // A click on play/pause of the overlay reaches the engine; one on the digits opens the window.
    ControlStrip& strip = *k->flottant().strip();
    strip.pointeur_entre();
    const auto pause = ov.boutons()[0];
    // Press and release fall on the same screen point, which makes this a click and not a drag.
    // The release also takes the point relative to the overlay, from which the button is found.
    strip.on_press(ov.pos() + QPoint(static_cast<int>(pause.cx), static_cast<int>(pause.cy)));
    strip.on_release(QPointF(pause.cx, pause.cy),
                     ov.pos() + QPoint(static_cast<int>(pause.cx), static_cast<int>(pause.cy)));
    EXPECT_FALSE(moteur().running());
    // Hidden first, so that the window being visible at the end can only come from the click on
    // the digits.
    k->fenetre().hide();
    const QPointF chiffres(ov.mesures().X_HORLOGE, ov.mesures().Y_HORLOGE);
    strip.on_press(ov.pos() + chiffres.toPoint());
    strip.on_release(chiffres, ov.pos() + chiffres.toPoint());
    EXPECT_TRUE(k->fenetre().isVisible());
}

// Told by the system when a compositing manager stops or starts, the timer
// turns solid or see-through where it stands; one made afterwards asks.
TEST_F(KorvelTest, TheFloatingTimerFollowsTheCompositor) {
    ASSERT_TRUE(services->composition);
    Overlay* ov = k->flottant().overlay();
    ASSERT_TRUE(ov->translucide());
    ov->move(321, 123);
    // The answer changes before the callback is called, as one made later asks the service itself
    // instead of being told.
    services->opacite = false;
    services->composition(false);
    EXPECT_FALSE(ov->translucide());
    EXPECT_EQ(ov->pos(), QPoint(321, 123));
    EXPECT_TRUE(ov->isVisible());
    touche(Qt::Key_F);
    touche(Qt::Key_F);
    // The two F keys removed the timer and made another, so the earlier pointer must not be used
    // again.
    ov = k->flottant().overlay();
    EXPECT_FALSE(ov->translucide());
    services->opacite = true;
    services->composition(true);
    EXPECT_TRUE(ov->translucide());
}

TEST_F(KorvelTest, TheFloatingTimerTakesTheThemeAndThePhase) {
    Overlay& ov = *k->flottant().overlay();
    const std::string clair = ov.couleur_chiffres();
    touche(Qt::Key_D);
    EXPECT_EQ(ov.affiche().theme, "dark");
    // In the dark theme the digits take the phase's colour lightened by half, not the colour
    // itself.
    EXPECT_EQ(ov.couleur_chiffres(), eclaircir(couleur_phase("dark", "work"), 0.5));
    EXPECT_NE(ov.couleur_chiffres(), clair);
    touche(Qt::Key_S);
    EXPECT_EQ(ov.affiche().phase, "short");
    EXPECT_EQ(ov.couleur_chiffres(), eclaircir(couleur_phase("dark", "short"), 0.5));
}

TEST_F(KorvelTest, KeysFAndMDriveTheFloatingTimer) {
    touche(Qt::Key_F);
    EXPECT_FALSE(k->flottant().existe());
    EXPECT_FALSE(k->reglages().cfg().booleen(cles::overlay));
    temps.avancer(1.0);
    EXPECT_FALSE(load_config(home.chemin()).booleen(cles::overlay)) << "saved";
    touche(Qt::Key_M);  // nothing to bring
    touche(Qt::Key_F, Qt::ShiftModifier);
    ASSERT_TRUE(k->flottant().existe());
    // Pointer and screen are replaced by fixed answers, so the place computed by M is the same on
    // any machine.
    k->flottant().pointeur = [] { return std::optional<QPoint>(QPoint(40, 40)); };
    k->flottant().ecran_sous = [](int, int) { return Rect{0, 0, 1000, 700}; };
    touche(Qt::Key_M);
    Overlay& ov = *k->flottant().overlay();
    // The place is counted back from the right edge of the 1000-wide screen, with 40 left over,
    // and not from the pointer at (40, 40).
    EXPECT_EQ(ov.pos(), QPoint(1000 - ov.mesures().L - 40, 120));
    EXPECT_DOUBLE_EQ(ov.windowOpacity(), 1.0);
}

TEST_F(KorvelTest, WithTheFloatingTimerCloseAndReduceFoldTheWindowAway) {
    touche(Qt::Key_Space);
    ASSERT_TRUE(k->barre().garde_en_vue());
    k->flottant().overlay()->move(321, 123);
    QCloseEvent e;
    // Sent directly, the event runs only the window's handler. Qt's own `close()`, which would
    // hide the window, is not involved, so the program itself must have hidden it.
    QApplication::sendEvent(&k->fenetre(), &e);
    EXPECT_FALSE(k->quitte());
    EXPECT_FALSE(k->fenetre().isVisible());
    EXPECT_TRUE(moteur().running()) << "the timer goes on";
    temps.avancer(1.0);
    EXPECT_EQ(load_config(home.chemin()).texte(cles::overlay_pos), "+321+123") << "its place is saved";
    k->barre().show_main();
    auto* reduire = k->fenetre().findChild<QWidget*>("reduire_btn");
    ASSERT_TRUE(reduire);
    QTest::mouseClick(reduire, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(k->fenetre().isVisible());
    EXPECT_FALSE(k->fenetre().isMinimized()) << "hidden, not in the task bar";
    k->barre().show_main();
    EXPECT_TRUE(k->fenetre().isVisible());
}

TEST(KorvelFlottant, ThePlaceOfTheFloatingTimerSurvivesARestart) {
    test::DossierTemporaire home;
    test::FauxTemps temps;
    QPoint place;
    {
        Korvel k(home.chemin(), temps, temps, nullptr, std::make_unique<test::FauxServices>());
        Overlay& ov = *k.flottant().overlay();
        ControlStrip& strip = *k.flottant().strip();
        strip.pointeur_entre();
        // The drag moves by (-300, +60). The release point relative to the overlay stays (20, 20),
        // as the overlay has followed the pointer.
        const QPoint depart = ov.pos() + QPoint(20, 20);
        strip.on_press(depart);
        strip.on_drag(depart + QPoint(-300, 60));
        strip.on_release(QPointF(20, 20), depart + QPoint(-300, 60));
        // Read from the overlay and not computed, so the test asks only that the second program
        // finds the same place.
        place = ov.pos();
        k.quit_app();
    }
    // The first program went out of scope above, so the saved file in the shared home is all that
    // passes between the two.
    Korvel k(home.chemin(), temps, temps, nullptr, std::make_unique<test::FauxServices>());
    EXPECT_EQ(k.flottant().overlay()->pos(), place);
}

}  // namespace
}  // namespace korvel
