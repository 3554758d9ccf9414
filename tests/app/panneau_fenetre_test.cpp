// The break panel in the real window: what the user sees when a break comes.
#include <QLabel>

#include <algorithm>
#include <QTest>

#include <gtest/gtest.h>

#include "app/korvel.h"
#include "app/presence_barre.h"
#include "app/langue.h"
#include "breaks/catalogue.h"
#include "core/couleurs.h"
#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/journal.h"
#include "support/dossier_temporaire.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/pause/panneau_pause.h"
#include "ui/window/entete.h"
#include "ui/window/face.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/vue_accueil.h"

namespace korvel {
namespace {

class PanneauFenetreTest : public ::testing::Test {
protected:
    test::DossierTemporaire home;
    test::FauxTemps temps;
    std::unique_ptr<Korvel> k;

    void TearDown() override { set_langue("fr"); }

    // Work of 5 s, then the settings given, as a user tries it.
    void demarrer(const std::string& reglages) {
        std::string texte = reglages;
        texte.insert(1, R"("en_secondes": true, "work": 5, "accueil_vu": true, "langue": "fr", )");
        home.ecrire(".korvel.json", texte);
        k = std::make_unique<Korvel>(home.chemin(), temps, temps, nullptr, std::make_unique<test::FauxServices>());
        temps.avancer(0.3);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&k->fenetre()));
    }

    void vers_la_pause() {
        k->moteur().toggle();
        temps.avancer(5.0);
        ASSERT_EQ(k->moteur().phase(), "short");
        temps.avancer(0.01);  // the height fit
    }

    PanneauPause& panneau() { return k->panneau_pause(); }
    VueAccueil& accueil() { return k->fenetre().vue_accueil(); }
    QString titre_entete() { return k->fenetre().entete().findChild<QLabel*>("title_label")->text(); }
};

TEST_F(PanneauFenetreTest, ABreakTakesTheColumnsPlaceAndTheHeaderCarriesItsClock) {
    demarrer(R"({"short": 60})");
    vers_la_pause();
    ASSERT_TRUE(panneau().pause_visible());
    EXPECT_TRUE(panneau().isVisible());
    EXPECT_FALSE(accueil().colonnes_visibles());
    EXPECT_EQ(titre_entete(), "Pause · 01:00");
    temps.avancer(1.0);
    EXPECT_EQ(titre_entete(), "Pause · 00:59");
    // The window is as tall as the panel asks: nothing is cut off at the bottom.
    const QPoint bas = panneau().mapTo(&k->fenetre(), QPoint(0, panneau().height()));
    EXPECT_LE(bas.y() + 20, k->fenetre().height());
    EXPECT_GT(panneau().height(), 300);

    // The panel follows the window's colours.
    k->fenetre().toggle_theme();
    EXPECT_EQ(panneau().titre()->palette().color(QPalette::WindowText), qcouleur(palette_du_theme("dark").text));

    temps.avancer(60.0);
    EXPECT_EQ(k->moteur().phase(), "work");
    EXPECT_FALSE(panneau().pause_visible());
    EXPECT_TRUE(accueil().colonnes_visibles());
    EXPECT_EQ(titre_entete(), "Korvel");
    const QWidget* note = accueil().face().long_note();
    EXPECT_TRUE(note->isVisible());
}

// One break after another, each with lines of its own: the window always
// gives the card the height it asks for, however deep the text that grew.
TEST_F(PanneauFenetreTest, TheWindowFitsEveryBreakOfTheCatalogue) {
    demarrer(R"({"short": 60})");
    vers_la_pause();
    QWidget* carte = panneau().pause_card();
    ASSERT_FALSE(k->contenus().pauses.empty());
    for (const Pause& p : k->contenus().pauses) {
        SCOPED_TRACE(p.id.value_or("?"));
        panneau().afficher_pause(p);
        temps.avancer(0.1);  // the fits, and the text width's second pass
        QCoreApplication::processEvents();
        EXPECT_EQ(carte->height(), carte->sizeHint().height());
        const QPoint bas = panneau().mapTo(&k->fenetre(), QPoint(0, panneau().height()));
        EXPECT_LE(bas.y() + 20, k->fenetre().height());
    }
}

TEST_F(PanneauFenetreTest, TheWindowComesForwardWhenABreakOpensItsPanel) {
    demarrer(R"({"short": 60})");
    k->moteur().toggle();
    // Folded away: hidden beside the floating timer, or minimised.
    k->barre().reduire();
    ASSERT_TRUE(!k->fenetre().isVisible() || k->fenetre().isMinimized());
    temps.avancer(5.0);
    EXPECT_TRUE(panneau().pause_visible());
    EXPECT_TRUE(k->fenetre().isVisible());
    EXPECT_FALSE(k->fenetre().isMinimized());
    EXPECT_EQ(titre_entete(), "Pause · 01:00");
}

// Another view may be in front (the settings): the panel is made ready
// behind it, and the header already tells of the break.
TEST_F(PanneauFenetreTest, ABreakBehindAnotherViewIsReadyWhenTheHomeViewComesBack) {
    demarrer(R"({"short": 60})");
    accueil().hide();
    vers_la_pause();
    EXPECT_TRUE(panneau().pause_visible());
    EXPECT_TRUE(accueil().isHidden());
    EXPECT_EQ(titre_entete(), "Pause · 01:00");
    accueil().show();
    temps.avancer(0.1);
    EXPECT_TRUE(panneau().pause_card()->isVisible());
    EXPECT_FALSE(accueil().colonnes_visibles());
    for (const QLabel* l : panneau().textes_a_largeur()) EXPECT_LE(l->width(), panneau().pause_card()->width() - 40);
}

// The strict count moves on with the second, on the wake-up the program
// already has: the tick while the timer runs, the watcher while it is paused.
TEST_F(PanneauFenetreTest, TheStrictCountMovesEverySecondWithoutWakingMore) {
    // Without the glow, whose frames have wake-ups of their own.
    demarrer(R"({"short": 300, "demander_etat": false, "strict": true, "glow": false})");
    vers_la_pause();
    const Pilule* passer = panneau().bouton_passer();
    EXPECT_EQ(passer->texte(), "Passer dans 45 s");
    temps.avancer(2.0);  // past the phase end's own alerts
    EXPECT_EQ(passer->texte(), "Passer dans 43 s");
    const int reveils = temps.reveils();
    temps.avancer(10.0);
    EXPECT_EQ(passer->texte(), "Passer dans 33 s");
    EXPECT_LE(temps.reveils() - reveils, 11);
    k->moteur().toggle();
    temps.avancer(5.5);
    EXPECT_EQ(passer->texte(), "Passer dans 28 s") << "paused";
    EXPECT_TRUE(panneau().pause_visible());
}

TEST_F(PanneauFenetreTest, LaterGivesFiveMinutesOfWorkAndTheEntryKnowsItsBreak) {
    demarrer(R"({"short": 120, "demander_etat": false})");
    vers_la_pause();
    temps.avancer(4.0);
    const std::string id = *panneau().pause_courante()->id;
    QTest::mouseClick(panneau().bouton_plus_tard(), Qt::LeftButton);
    EXPECT_EQ(k->moteur().phase(), "work");
    EXPECT_EQ(k->moteur().total(), PanneauPause::REPIT);
    EXPECT_TRUE(accueil().colonnes_visibles());
    const EntreeJournal& e = k->journal().historique().back();
    EXPECT_EQ(e.type, "short");
    EXPECT_EQ(e.pause_id, id);
    EXPECT_FALSE(e.terminee);
}

// The language changed during a break: the exercise on screen is read in
// the new language at the step reached, and the window fits the new texts.
TEST_F(PanneauFenetreTest, ALanguageChangeRereadsTheBreakOnScreen) {
    demarrer(R"({"short": 300, "demander_etat": false})");
    vers_la_pause();
    ASSERT_TRUE(panneau().pause_courante().has_value());
    const std::optional<std::string> id = panneau().pause_courante()->id;
    ASSERT_TRUE(id.has_value());
    panneau().etape_suivante();
    k->langue().changer_langue("en");
    const auto anglaise = std::find_if(k->contenus().pauses.begin(), k->contenus().pauses.end(),
                                       [&](const Pause& p) { return p.id == id; });
    ASSERT_NE(anglaise, k->contenus().pauses.end());
    EXPECT_EQ(panneau().titre()->text().toStdString(), anglaise->title);
    EXPECT_EQ(panneau().pause_index(), 1);
    EXPECT_EQ(panneau().position()->text().toStdString(),
              "Step 2 of " + std::to_string(anglaise->steps.size()));
    temps.avancer(0.1);
    QCoreApplication::processEvents();
    const QPoint bas = panneau().mapTo(&k->fenetre(), QPoint(0, panneau().height()));
    EXPECT_LE(bas.y() + 20, k->fenetre().height());
}

}  // namespace
}  // namespace korvel
