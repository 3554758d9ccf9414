#include <QApplication>
#include <QCloseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "alerts/screen_glow.h"
#include "alerts/alertes.h"
#include "app/korvel.h"
#include "app/presence_barre.h"
#include "core/couleurs.h"
#include "core/moteur.h"
#include "i18n/strings.h"
#include "platform/menubar.h"
#include "storage/fichier_config.h"
#include "storage/journal.h"
#include "storage/reglages.h"
#include "support/demarrage.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "ui/kit/switch.h"
#include "ui/window/cartes_options.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/vue_reglages.h"

namespace korvel {
namespace {

// The application with a menu-bar item that a tray shows (or not), whose
// orders the test appends as the item's callbacks do.
class MenuBarTest : public test::Demarrage {
protected:
    test::TraceBarre& barre = services->barre;

    // Without the floating timer, which would keep the timer in view too.
    void demarrer(bool plateau = true, std::string_view config = "{}") {
        barre.plateau = plateau;
        std::string texte(config);
        texte.insert(1, texte.size() > 2 ? R"("overlay": false, )" : R"("overlay": false)");
        demarrer_a_l_ecran(texte);
    }
    void ordre(std::string_view o) { barre.file->ajouter(o); }
    // The posted call that drains the queue runs on the event loop.
    void pomper() { QCoreApplication::processEvents(); }
    const Moteur& moteur() { return k->moteur(); }
    const EtatBarre& montre() { return barre.etats.back(); }
};

TEST_F(MenuBarTest, TheItemShowsTheTimer) {
    demarrer();
    ASSERT_EQ(barre.crees, 1);
    EXPECT_EQ(barre.textes.autres.back(), "Quitter Korvel");
    ASSERT_FALSE(barre.etats.empty()) << "refreshed once created";
    EXPECT_EQ(montre().clock, "25:00");
    EXPECT_FALSE(montre().running);
    ordre("basculer");
    pomper();
    temps.avancer(1.0);
    EXPECT_EQ(montre().clock, "24:59");
    EXPECT_TRUE(montre().running);
    EXPECT_EQ(montre().infobulle, "Travail — 25 min") << "the minutes, as the icon";
    temps.avancer(59.0);
    EXPECT_EQ(montre().infobulle, "Travail — 24 min");
    EXPECT_EQ(montre().couleur, couleur_phase("light", "work"));
    EXPECT_EQ(montre().encre, encre_sur(montre().couleur));
    ordre("passer");
    pomper();
    EXPECT_EQ(montre().phase, "short");
    EXPECT_EQ(montre().couleur, couleur_phase("light", "short"));
}

TEST_F(MenuBarTest, OrdersRunOnTheEventLoopInArrivalOrder) {
    demarrer();
    k->glow().ecrans = [] { return std::vector<ScreenGlow::Ecran>{{{0, 0, 1280, 800}}}; };
    k->alertes().alert("work", false);
    ASSERT_FALSE(k->glow().bandes().empty());
    ordre("basculer");
    ordre("passer");
    EXPECT_FALSE(moteur().running()) << "the item runs nothing itself";
    pomper();
    EXPECT_EQ(moteur().phase(), "short");
    EXPECT_TRUE(k->glow().bandes().empty()) << "a command from the menu stops the glow";
    ordre("remettre");
    pomper();
    EXPECT_EQ(moteur().phase(), "work");
    EXPECT_FALSE(moteur().running());

    QSignalSpy ramener(&k->barre(), &PresenceBarre::ramener_demande);
    ordre("ramener");
    pomper();
    EXPECT_EQ(ramener.count(), 1);
}

TEST_F(MenuBarTest, QuitFromTheMenuRunsNothingAfterIt) {
    demarrer();
    ordre("basculer");
    pomper();
    temps.avancer(6.0);
    ordre("quitter");
    ordre("remettre");
    pomper();
    EXPECT_TRUE(k->quitte());
    EXPECT_TRUE(moteur().running()) << "the reset after Quit did not run";
    EXPECT_EQ(barre.detruits, 1) << "the item leaves the bar";
    EXPECT_EQ(load_historique(home.chemin()).entrees.size(), 1u) << "the running phase is closed";
}

TEST_F(MenuBarTest, ALeftClickHidesOrShowsTheWindow) {
    demarrer();
    auto& w = k->fenetre();
    ordre("basculer_fenetre");
    pomper();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(k->quitte());
    ordre("basculer_fenetre");
    pomper();
    EXPECT_TRUE(k->barre().fenetre_visible());
    // A minimised window is not on screen: the click brings it back.
    w.showMinimized();
    ordre("basculer_fenetre");
    pomper();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMinimized());
    w.hide();
    ordre("fenetre");
    pomper();
    EXPECT_TRUE(k->barre().fenetre_visible()) << "Ouvrir la fenêtre";
}

// With the tray showing the item, closing and "Réduire" fold the window
// into it; with no tray, closing quits and "Réduire" minimises.
TEST_F(MenuBarTest, TheWindowFoldsIntoTheTray) {
    demarrer();
    ordre("basculer");
    pomper();
    EXPECT_TRUE(k->barre().garde_en_vue());
    std::filesystem::remove(home / ".korvel.json");
    QCloseEvent fermer;
    QApplication::sendEvent(&k->fenetre(), &fermer);
    EXPECT_FALSE(k->quitte());
    EXPECT_FALSE(k->fenetre().isVisible());
    EXPECT_TRUE(home.existe(".korvel.json")) << "saved when folded";
    temps.avancer(2.0);
    EXPECT_EQ(montre().clock, "24:58") << "the timer goes on";

    k->barre().show_main();
    auto* reduire = k->fenetre().findChild<QWidget*>("reduire_btn");
    ASSERT_TRUE(reduire);
    QTest::mouseClick(reduire, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(k->fenetre().isVisible());
    EXPECT_FALSE(k->fenetre().isMinimized());

    // The tray went away (the panel ended): nothing to fold into any more.
    k->barre().show_main();
    barre.plateau = false;
    EXPECT_FALSE(k->barre().garde_en_vue());
    QTest::mouseClick(reduire, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(k->fenetre().isMinimized());
    QCloseEvent encore;
    QApplication::sendEvent(&k->fenetre(), &encore);
    EXPECT_TRUE(k->quitte());
}

TEST_F(MenuBarTest, NoTrayNothingChanges) {
    demarrer(false);
    EXPECT_FALSE(k->barre().garde_en_vue());
    EXPECT_TRUE(k->reglages().cfg().booleen(cles::menubar)) << "the option is kept for a tray that comes later";
    QCloseEvent fermer;
    QApplication::sendEvent(&k->fenetre(), &fermer);
    EXPECT_TRUE(k->quitte());
}

TEST_F(MenuBarTest, TheSettingTurnsTheItemOnAndOff) {
    demarrer(true, R"({"menubar": false})");
    EXPECT_EQ(barre.crees, 0);
    EXPECT_EQ(k->barre().menubar(), nullptr);
    k->barre().set_menubar(true);
    ASSERT_NE(k->barre().menubar(), nullptr);
    EXPECT_EQ(barre.crees, 1);
    EXPECT_EQ(montre().clock, "25:00");
    k->barre().set_menubar(true);
    EXPECT_EQ(barre.crees, 1) << "one item";

    // Folded into the tray, then the tray is turned off: the window comes back.
    k->barre().on_close();
    EXPECT_FALSE(k->fenetre().isVisible());
    k->barre().set_menubar(false);
    EXPECT_EQ(barre.detruits, 1);
    EXPECT_EQ(k->barre().menubar(), nullptr);
    EXPECT_TRUE(k->fenetre().isVisible());
    EXPECT_FALSE(k->quitte());
}

// "Live in the menu bar" needs the item; where the Dock cannot be left
// (every system but macOS) it is switched back off and saved.
TEST_F(MenuBarTest, LivingInTheMenuBarBringsTheItem) {
    demarrer(true, R"({"menubar": false, "discret_barre": true})");
    EXPECT_EQ(barre.crees, 1);
    EXPECT_TRUE(k->reglages().cfg().booleen(cles::menubar));
    EXPECT_FALSE(k->reglages().cfg().booleen(cles::discret_barre));
    temps.avancer(0.5);
    EXPECT_FALSE(load_config(home.chemin()).booleen(cles::discret_barre));

    // Turned on in the settings: on Linux it is tried at once, and here, where
    // no X11 window manager can be asked, the switch goes back off.
    CartesOptions& options = k->fenetre().vue_reglages().options();
    options.toggle_option(cles::discret_barre);
    EXPECT_FALSE(k->reglages().cfg().booleen(cles::discret_barre));
    EXPECT_FALSE(options.switch_de(cles::discret_barre)->etat());
}

// A tray that appears after the program (a panel that starts late at login)
// does not cost the user the choice: it is tried when the tray comes.
TEST_F(MenuBarTest, ALateTrayKeepsTheChoiceToLiveInIt) {
    barre.attente = true;
    demarrer(false, R"({"discret_barre": true})");
    temps.avancer(5);
    EXPECT_TRUE(k->reglages().cfg().booleen(cles::discret_barre));
    EXPECT_TRUE(load_config(home.chemin()).booleen(cles::discret_barre));
    EXPECT_TRUE(k->fenetre().isVisible());
    // Here no window manager can take the window out of the task bar, so the
    // attempt fails as it would with a tray that was there from the start.
    barre.apparition();
    EXPECT_FALSE(k->reglages().cfg().booleen(cles::discret_barre));
}

TEST_F(MenuBarTest, ShowMainPlacesNothingWithoutAnAnchor) {
    demarrer();
    k->fenetre().move(123, 45);
    const QPoint avant = k->fenetre().pos();
    k->fenetre().hide();
    k->barre().show_main();
    EXPECT_FALSE(k->barre().poser_sous_la_barre());
    EXPECT_EQ(k->fenetre().pos(), avant);
}

}  // namespace
}  // namespace korvel
