// The break panel in the real window: what the user sees when a break comes.
#include <QAccessible>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <typeinfo>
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
#include "support/demarrage.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "ui/kit/card.h"
#include "ui/kit/case_etat.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/pause/panneau_pause.h"
#include "ui/window/entete.h"
#include "ui/window/face.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/outils.h"
#include "ui/window/vue_accueil.h"
#include "ui/window/vue_reglages.h"

namespace korvel {
namespace {

class PanneauFenetreTest : public test::Demarrage {
protected:
    // Work of 5 s, then the settings given, as a user tries it.
    void demarrer(const std::string& reglages) {
        std::string texte = reglages;
        texte.insert(1, R"("en_secondes": true, "work": 5, "accueil_vu": true, "langue": "fr", )");
        demarrer_a_l_ecran(texte);
    }

    void vers_la_pause() {
        k->moteur().toggle();
        temps.avancer(5.0);
        ASSERT_EQ(k->moteur().phase(), "short");
        temps.avancer(0.01);  // the height fit
    }

    PanneauPause& panneau() { return k->panneau_pause(); }
    SeancePause& seance() { return panneau().seance(); }
    template <class T = QWidget>
    T* enfant(const char* nom) {
        // The row of actions lies in the window's footer, out of the panel.
        T* w = k->fenetre().findChild<T*>(nom);
        EXPECT_TRUE(w) << nom;
        return w;
    }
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
    EXPECT_EQ(enfant<QLabel>("titre")->palette().color(QPalette::WindowText), qcouleur(palette_du_theme("dark").text));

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
    QWidget* carte = enfant("pause_card");
    ASSERT_FALSE(k->contenus().pauses.empty());
    for (const Pause& p : k->contenus().pauses) {
        SCOPED_TRACE(p.id.value_or("?"));
        seance().afficher_pause(p);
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
    EXPECT_TRUE(enfant("pause_card")->isVisible());
    EXPECT_FALSE(accueil().colonnes_visibles());
    for (const char* nom : {"titre", "etape_texte", "securite", "autrement", "citation", "source"})
        EXPECT_LE(enfant(nom)->width(), enfant("pause_card")->width() - 40) << nom;
}

// The strict count moves on with the second, on the wake-up the program
// already has: the tick while the timer runs, the watcher while it is paused.
TEST_F(PanneauFenetreTest, TheStrictCountMovesEverySecondWithoutWakingMore) {
    // Without the glow, whose frames have wake-ups of their own.
    demarrer(R"({"short": 300, "demander_etat": false, "strict": true, "glow": false})");
    vers_la_pause();
    const Pilule* passer = enfant<Pilule>("bouton_passer");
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
    const std::string id = *seance().pause_courante()->id;
    QTest::mouseClick(enfant("plus_tard"), Qt::LeftButton);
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
    ASSERT_TRUE(seance().pause_courante().has_value());
    const std::optional<std::string> id = seance().pause_courante()->id;
    ASSERT_TRUE(id.has_value());
    seance().etape_suivante();
    k->langue().changer_langue("en");
    const auto anglaise = std::find_if(k->contenus().pauses.begin(), k->contenus().pauses.end(),
                                       [&](const Pause& p) { return p.id == id; });
    ASSERT_NE(anglaise, k->contenus().pauses.end());
    EXPECT_EQ(enfant<QLabel>("titre")->text().toStdString(), anglaise->title);
    EXPECT_EQ(seance().pause_index(), 1);
    EXPECT_EQ(enfant<QLabel>("position")->text().toStdString(),
              "Step 2 of " + std::to_string(anglaise->steps.size()));
    temps.avancer(0.1);
    QCoreApplication::processEvents();
    const QPoint bas = panneau().mapTo(&k->fenetre(), QPoint(0, panneau().height()));
    EXPECT_LE(bas.y() + 20, k->fenetre().height());
}

QString nom_lu(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

// A keyboard alone through a whole break: Tab to a tile, Enter; Enter on
// each step; Tab to "Terminer", Enter; Tab to a feeling, Enter.
TEST_F(PanneauFenetreTest, AWholeBreakFromTheKeyboard) {
    demarrer(R"({"short": 300, "voice": false})");
    FenetrePrincipale& f = k->fenetre();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    vers_la_pause();
    ASSERT_EQ(seance().ecran(), SeancePause::Ecran::Question);
    ASSERT_EQ(QApplication::focusWidget(), &f)
        << "the window holds the keys until Tab, not " << QApplication::focusWidget()->objectName().toStdString()
        << " " << typeid(*QApplication::focusWidget()).name();

    const auto cle = [&](int c) {
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QTest::keyClick(cible, static_cast<Qt::Key>(c));
        temps.avancer(0.01);
    };
    // Tab until the control has the focus; false if a whole round misses it.
    const auto aller_a = [&](QWidget* cible) {
        for (int i = 0; i < 80 && QApplication::focusWidget() != cible; ++i) cle(Qt::Key_Tab);
        return QApplication::focusWidget() == cible;
    };

    auto* yeux = enfant<CaseEtat>("case_yeux");
    ASSERT_TRUE(aller_a(yeux));
    EXPECT_EQ(nom_lu(yeux), "Les yeux");
    cle(Qt::Key_Return);
    EXPECT_EQ(seance().etat_choisi(), std::optional<std::string>("yeux"));
    ASSERT_TRUE(seance().pause_courante().has_value());
    const int etapes = static_cast<int>(seance().pause_courante()->steps.size());
    ASSERT_TRUE(aller_a(enfant<Pilule>("bouton_suivant")));
    for (int i = 1; i < etapes; ++i) cle(Qt::Key_Space);
    EXPECT_EQ(seance().pause_index(), etapes - 1);

    ASSERT_TRUE(aller_a(enfant<Pilule>("terminer")));
    cle(Qt::Key_Enter);
    ASSERT_EQ(seance().ecran(), SeancePause::Ecran::Ressenti);
    ASSERT_TRUE(aller_a(enfant<Pilule>("ressenti_mieux")));
    EXPECT_EQ(nom_lu(enfant<Pilule>("ressenti_mieux")), "Mieux");
    cle(Qt::Key_Return);
    EXPECT_EQ(seance().pause_ressenti(), "mieux");
    EXPECT_EQ(k->moteur().phase(), "short") << "Space pressed the control, not the timer";
    EXPECT_TRUE(k->moteur().running());
}

// On a screen shorter than the window would be (2x on 1080 pixels, a
// 768-pixel laptop), the window keeps to the work area: the view scrolls,
// each control Tab reaches comes into sight, the break's actions never leave it.
TEST_F(PanneauFenetreTest, EveryViewFitsAShortScreen) {
    for (const int disponible : {540, 740}) {
        SCOPED_TRACE(disponible);
        demarrer(R"({"short": 300, "demander_etat": false})");
        FenetrePrincipale& f = k->fenetre();
        f.set_hauteur_disponible(disponible);
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        const auto tout_atteint = [&](const std::string& vue) {
            SCOPED_TRACE(vue);
            temps.avancer(0.05);
            QCoreApplication::processEvents();
            // The keys go to the active window. Without a window manager the
            // phase end's glow takes the activation, which its bands never do
            // on a desktop: the window is made active again, as the user has it.
            QApplication::setActiveWindow(&f);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            EXPECT_EQ(f.width(), LARGEUR_FENETRE);
            EXPECT_LE(f.height(), disponible);
            const std::vector<QWidget*> ordre = f.ordre_de_lecture();
            EXPECT_FALSE(ordre.empty());
            for (QWidget* w : ordre) {
                w->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
                EXPECT_TRUE(f.rect().contains(r)) << nom_lu(w).toStdString() << " at " << r.y() << "+" << r.height();
                // Not under the view's edges: in the header, the actions, or the view's visible part.
                const QRect vue_visible(f.defilement()->mapTo(&f, QPoint(0, 0)), f.defilement()->size());
                if (f.defilement()->isAncestorOf(w)) {
                    EXPECT_TRUE(vue_visible.contains(r)) << nom_lu(w).toStdString();
                }
            }
            f.setFocus();
        };
        tout_atteint("home");
        f.montrer_reglages();
        for (const auto& [groupe, cle] : VueReglages::GROUPES()) {
            f.vue_reglages().montrer_groupe(groupe);
            tout_atteint(groupe);
        }
        f.cacher_reglages();
        vers_la_pause();
        tout_atteint("break");
        f.defilement()->verticalScrollBar()->setValue(0);
        for (Pilule* p : {enfant<Pilule>("terminer"), enfant<Pilule>("bouton_passer"), enfant<Pilule>("une_autre")}) {
            const QRect r(p->mapTo(&f, QPoint(0, 0)), p->size());
            EXPECT_TRUE(f.rect().contains(r)) << nom_lu(p).toStdString() << ": in sight without scrolling";
        }
        if (disponible == 540) {
            EXPECT_TRUE(f.defile());
        }
        k.reset();
    }
}

}  // namespace
}  // namespace korvel
