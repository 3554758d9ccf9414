#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "app/korvel.h"
#include "i18n/strings.h"
#include "storage/journal.h"
#include "support/dossier_temporaire.h"
#include "support/faux_temps.h"
#include "ui/kit/card.h"
#include "ui/kit/circle_button.h"
#include "ui/kit/pilule.h"
#include "ui/kit/pilule_rythme.h"
#include "ui/window/cadran.h"
#include "ui/window/lien_texte.h"
#include "core/rythmes.h"

namespace korvel {
namespace {

class FenetreTest : public ::testing::Test {
protected:
    FenetreTest() { set_langue("fr"); }
    ~FenetreTest() override { set_langue("fr"); }

    test::DossierTemporaire home;
    test::FauxTemps temps;
    std::unique_ptr<Korvel> k;

    void demarrer() { k = std::make_unique<Korvel>(home.chemin(), temps, temps); }

    void touche(QWidget* cible, Qt::Key cle, const QString& texte = {}) {
        QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier, texte);
        QApplication::sendEvent(cible, &e);
    }
    // Gives the field the keyboard focus as a click would.
    void entrer_dans_le_champ() {
        QApplication::setActiveWindow(k.get());
        k->intention_entry->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // The height the content asks for at the window's width.
    int hauteur_voulue() const {
        QLayout* l = k->layout();
        return l->hasHeightForWidth() ? l->totalHeightForWidth(LARGEUR_FENETRE) : l->totalSizeHint().height();
    }
    void quitter_le_champ() {
        k->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
};

TEST_F(FenetreTest, ManyShowAndHideRequestsGiveOneFit) {
    demarrer();
    temps.avancer(1.0);
    const int avant = k->ajustements();
    for (int i = 0; i < 10; ++i) {
        k->intention_rappel->parentWidget()->setVisible(i % 2 == 0);
        k->ajuster_hauteur();
    }
    temps.avancer(0);
    EXPECT_EQ(k->ajustements(), avant + 1);
    EXPECT_EQ(k->width(), LARGEUR_FENETRE);
    EXPECT_EQ(k->height(), hauteur_voulue());
}

TEST_F(FenetreTest, WelcomeCardPagesAndHeight) {
    demarrer();
    temps.avancer(1.0);
    ASSERT_TRUE(k->accueil_card->isVisibleTo(k.get()));
    EXPECT_EQ(k->accueil_etape_label->text(), "1 sur 3");
    const int haute = k->height();
    k->accueil_avancer();
    k->accueil_avancer();
    EXPECT_EQ(k->accueil_etape_label->text(), "3 sur 3");
    EXPECT_EQ(k->accueil_suite->texte(), "C'est parti");
    k->accueil_avancer();
    temps.avancer(0);

    EXPECT_FALSE(k->accueil_card->isVisibleTo(k.get()));
    EXPECT_LT(k->height(), haute) << "no empty band is left where the card was";
    EXPECT_EQ(k->height(), hauteur_voulue());
    EXPECT_TRUE(load_config(home.chemin()).booleen("accueil_vu"));
    k.reset();
    demarrer();
    EXPECT_FALSE(k->accueil_card->isVisibleTo(k.get())) << "never again once seen";
}

TEST_F(FenetreTest, SkippingTheWelcomeInEnglish) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "langue": "en"})");
    demarrer();
    EXPECT_EQ(k->accueil_etape_label->text(), "1 of 3");
    EXPECT_EQ(k->accueil_passer->texte(), "Skip");
    k->accueil_fermer();
    EXPECT_FALSE(k->accueil_card->isVisibleTo(k.get()));
    EXPECT_TRUE(load_config(home.chemin()).booleen("accueil_vu"));
}

TEST_F(FenetreTest, TypingAnIntentionNeverTouchesTheTimer) {
    demarrer();
    k->show();
    EXPECT_EQ(k->intention_entry->text(), INVITE_INTENTION);
    EXPECT_EQ(k->intention_texte(), "") << "the placeholder is not an intention";
    entrer_dans_le_champ();
    ASSERT_TRUE(k->intention_entry->hasFocus());
    EXPECT_EQ(k->intention_entry->text(), "");
    QTest::keyClicks(k->intention_entry, "  rapport rs ");
    touche(k->intention_entry, Qt::Key_Space, " ");
    EXPECT_FALSE(k->moteur->running());
    EXPECT_EQ(k->moteur->phase(), "work") << "s typed in the field does not skip";
    EXPECT_EQ(k->intention_texte(), "rapport rs");
    EXPECT_EQ(k->intention_rappel->text(), "rapport rs");
    EXPECT_TRUE(k->intention_rappel->parentWidget()->isVisibleTo(k.get()));

    touche(k->intention_entry, Qt::Key_Escape);  // leaves the field
    QApplication::processEvents();
    EXPECT_FALSE(k->intention_entry->hasFocus());
    touche(k.get(), Qt::Key_Space);
    EXPECT_TRUE(k->moteur->running()) << "back on the window, Space starts";
    temps.avancer(5.0);
    touche(k.get(), Qt::Key_S);
    const auto lu = load_historique(home.chemin()).entrees;
    ASSERT_EQ(lu.size(), 1u);
    EXPECT_NE(lu[0].brut.find(R"("intention": "rapport rs")"), std::string::npos);

    entrer_dans_le_champ();
    k->intention_entry->setText("   ");
    quitter_le_champ();

    EXPECT_EQ(k->intention_entry->text(), INVITE_INTENTION);
    EXPECT_FALSE(k->intention_rappel->parentWidget()->isVisibleTo(k.get()));
}

TEST_F(FenetreTest, TheIntentionOutlivesResetAndTheSeries) {
    demarrer();
    k->show();
    entrer_dans_le_champ();
    // Letters beyond ASCII arrive as key events that carry only their text.
    for (const QChar c : QString::fromUtf8("Écrire la synthèse ☕")) touche(k->intention_entry, Qt::Key_unknown, QString(c));
    quitter_le_champ();
    k->moteur->reset();
    k->moteur->finish();
    EXPECT_EQ(k->intention_texte(), "Écrire la synthèse ☕");
}

TEST_F(FenetreTest, RhythmPillsAndQuickRail) {
    demarrer();
    ASSERT_EQ(k->pilules_rythmes.size(), 3u);
    EXPECT_EQ(k->pilules_rythmes[0]->ton(), "accent");
    k->pilules_rythmes[1]->activer_accessible();  // as a click does
    EXPECT_EQ(k->cfg.entier("work"), 3000);
    EXPECT_EQ(k->moteur->total(), 3000);
    EXPECT_EQ(k->pilules_rythmes[1]->ton(), "accent");
    EXPECT_EQ(load_config(home.chemin()).entier("work"), 3000);

    k->moteur->toggle();
    k->ajuster_rapide(+1);
    EXPECT_EQ(k->cfg.entier("work"), 3060);
    EXPECT_EQ(k->moteur->total(), 3000) << "the running phase keeps its length";
    for (auto* p : k->pilules_rythmes) EXPECT_NE(p->ton(), "accent");
    k->moteur->toggle();  // paused: the next step resets the series
    k->ajuster_rapide(-1);
    EXPECT_FALSE(k->moteur->running());
    EXPECT_EQ(k->moteur->total(), 3000);
}

TEST_F(FenetreTest, ClickingPillsThatRebuildThemselves) {
    demarrer();
    k->show();
    // The clicked pill is replaced while its own click is handled.
    QTest::mouseClick(k->pilules_rythmes[2], Qt::LeftButton, {}, QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_EQ(k->cfg.entier("work"), 1200);
    EXPECT_EQ(k->pilules_rythmes[2]->ton(), "accent");

    k->cfg.set("work", 2700);
    k->enregistrer_favori();
    QApplication::processEvents();
    ASSERT_EQ(k->pilules_rythmes.size(), 4u);
    auto* champ = k->favoris_liste->findChild<QLineEdit*>();
    ASSERT_TRUE(champ);
    EXPECT_EQ(champ->text(), "Mon rythme 1");
    QApplication::setActiveWindow(k.get());
    champ->setFocus();
    champ->selectAll();
    QTest::keyClicks(champ, "Soir");
    QApplication::processEvents();
    EXPECT_EQ(k->favoris_liste->findChild<QLineEdit*>(), champ) << "the field stays while the name is typed";
    EXPECT_EQ(k->pilules_rythmes[3]->nom(), "Soir");
    EXPECT_EQ(k->moteur->phase(), "work");
    EXPECT_FALSE(k->moteur->running()) << "letters typed in a name field never reach the timer";

    Pilule* retirer = nullptr;
    for (QWidget* w : k->favoris_liste->findChildren<QWidget*>())
        if (auto* p = dynamic_cast<Pilule*>(w); p && !p->isHidden()) retirer = p;
    ASSERT_TRUE(retirer);
    QTest::mouseClick(retirer, Qt::LeftButton, {}, retirer->rect().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(k->pilules_rythmes.size(), 3u);
    EXPECT_TRUE(favoris(k->cfg).empty());
}

TEST_F(FenetreTest, DurationRailsFollowTheLock) {
    demarrer();
    k->ajuster_duree("work", +5);
    EXPECT_EQ(k->cfg.entier("work"), 1800);
    EXPECT_EQ(k->moteur->total(), 1800) << "at rest, a step resets the timer to the new length";
    k->moteur->toggle();
    k->ajuster_duree("work", +5);
    EXPECT_EQ(k->cfg.entier("work"), 1800) << "locked while a phase runs";
    k->moteur->toggle();
    k->ajuster_duree("work", +5);
    EXPECT_EQ(k->cfg.entier("work"), 1800) << "and while it is paused";
    k->moteur->reset();
    k->ajuster_duree("cycles", -1);
    EXPECT_EQ(k->moteur->sessions_total(), 3);
}

TEST_F(FenetreTest, FaceFollowsTheTimerThroughTheCache) {
    demarrer();
    k->show();
    temps.avancer(1.0);
    EXPECT_EQ(k->canvas->horloge(), "25:00");
    EXPECT_EQ(k->canvas->cycle(), "Session 1 / 4");
    EXPECT_EQ(k->phase_label->text(), "Travail");
    EXPECT_EQ(k->start_btn_label->text(), "Démarrer");
    k->moteur->toggle();
    EXPECT_EQ(k->start_btn->glyphe(), "pause");
    temps.avancer(750.0);
    EXPECT_EQ(k->canvas->arc(), -180.0);
    EXPECT_EQ(k->windowTitle(), "12:30 Korvel - Travail");

    // A refresh that changes nothing writes nothing.
    QApplication::processEvents();
    const int avant = k->canvas->repeintures();
    k->update_display();
    QApplication::processEvents();
    EXPECT_EQ(k->canvas->repeintures(), avant);

    k->moteur->toggle();
    EXPECT_EQ(k->start_btn_label->text(), "Reprendre");
    EXPECT_EQ(k->windowTitle(), "12:30 Korvel - Travail (en pause)");
    k->cfg.set("cycles", 1);
    k->moteur->finish();
    EXPECT_EQ(k->canvas->horloge(), "00:00");
    EXPECT_EQ(k->canvas->arc(), 0.0);
    EXPECT_EQ(k->phase_label->text(), "Terminé");
    EXPECT_EQ(k->canvas->cycle(), "Toutes les sessions sont faites");
    EXPECT_EQ(k->windowTitle(), "Korvel - terminé");
}

TEST_F(FenetreTest, HeaderAndKeysInEnglish) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "langue": "en", "accueil_vu": true})");
    demarrer();
    EXPECT_EQ(k->quit_btn->text(), "Quit");
    EXPECT_EQ(k->reduire_btn->text(), "Minimize");
    EXPECT_EQ(k->title_label->text(), "Korvel");
    std::vector<std::string> libelles;
    for (const auto& r : Korvel::RACCOURCIS()) libelles.push_back(t(r.libelle));
    EXPECT_EQ(libelles, (std::vector<std::string>{"Space", "R", "S", "M", "D", "F", "Comma", "Esc"}));
    touche(k.get(), Qt::Key_D);
    EXPECT_EQ(k->theme_name, "dark");
    EXPECT_TRUE(load_config(home.chemin()).booleen("dark"));
}

}  // namespace
}  // namespace korvel
