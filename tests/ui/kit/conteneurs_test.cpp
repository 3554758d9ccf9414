/*
 * Checks the containers and controls of the kit from three sides: the pixels and geometry they
 * produce, the name, role and value they give a screen reader, and what an assistive action or
 * value change does. Pixel checks draw a widget into an image and compare single points, corners
 * above all, since rounded shapes must show the surface behind them there. Geometry is read once
 * the window is exposed, when the layout has run. Callbacks write to local logs, which show both
 * the values sent and the calls that must not happen.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "i18n/strings.h"
#include "ui/kit/card.h"
#include "ui/kit/case_etat.h"
#include "ui/kit/circle_button.h"
#include "core/couleurs.h"
#include "ui/kit/curseur.h"
#include "ui/kit/image_arrondie.h"
#include "ui/kit/lien_entete.h"
#include "ui/kit/nuancier.h"
#include "ui/kit/onglets_reglages.h"
#include "ui/kit/outils_kit.h"
#include "ui/kit/pilule.h"
#include "ui/kit/pilule_rythme.h"
#include "ui/kit/rail_rapide.h"
#include "ui/kit/switch.h"
#include "ui/kit/transparence.h"

namespace korvel {
namespace {

using namespace korvel::test;

const Palette& SOMBRE = THEMES().at("dark");
const Palette& CLAIR = THEMES().at("light");

// True only if every pixel has alpha 0, so a single faint one is enough to fail.
bool transparente(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).alpha() > 0) return false;
    return true;
}

TEST(Card, RoundedBackgroundOnlyFromFourPixels) {
    Card c(nullptr, SOMBRE);
    // Each side is tried alone at 3 pixels, with the other one large: one short side is enough for
    // the card to draw nothing.
    c.resize(300, 3);
    EXPECT_TRUE(transparente(rendu(c)));
    c.resize(3, 80);
    EXPECT_TRUE(transparente(rendu(c)));
    c.resize(300, 80);
    const QImage img = rendu(c);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(SOMBRE.bg.c_str()));
    EXPECT_EQ(img.pixelColor(150, 40), QColor(SOMBRE.card.c_str()));
    // Halfway along the top edge the card reaches row 0; only its corners give way to the window
    // colour.
    EXPECT_EQ(img.pixelColor(150, 0), QColor(SOMBRE.card.c_str()));
}

TEST(Card, RowsRuleAndSpacer) {
    Card c(nullptr, SOMBRE);
    QWidget* haut = c.cale(12);
    QWidget* filet = c.separateur();
    c.resize(300, 60);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    // The content sits one pixel inside the card on every side: 300 - 2 = 298 and 60 - 2 = 58.
    EXPECT_EQ(c.contenu->geometry(), QRect(1, 1, 298, 58));
    EXPECT_EQ(haut->height(), 12);
    EXPECT_EQ(haut->width(), 298) << "a spacer spans the width";
    EXPECT_EQ(filet->height(), 1);
    // One pixel for the content's inset plus a margin of 14 gives 15. The same margin on both
    // sides leaves 298 - 28 = 270 for the rule.
    EXPECT_EQ(filet->mapTo(&c, QPoint(0, 0)).x(), 15);
    EXPECT_EQ(filet->width(), 298 - 28);
    EXPECT_EQ(filet->palette().color(QPalette::Window), QColor(SOMBRE.separator.c_str()));
    // A new theme has to reach the rules already added, not just those created after it.
    c.apply_theme(CLAIR);
    EXPECT_EQ(filet->palette().color(QPalette::Window), QColor(CLAIR.separator.c_str()));
    EXPECT_FALSE(c.contenu->autoFillBackground()) << "the content must not square the corners off";
}

TEST(ImageArrondie, CornersTakeTheSurfaceColourOnlyWhenLargeEnough) {
    QPixmap image(160, 100);
    image.fill(Qt::red);
    ImageArrondie i(nullptr, CLAIR.card);
    i.montrer(image);
    EXPECT_EQ(i.size(), QSize(160, 100));
    // A large picture gets the full radius of 14. Small ones follow half their short side: 3
    // pixels give 1, which is dropped to 0, and 4 give 2.
    EXPECT_EQ(i.rayon(), 14);
    QImage img = rendu(i);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(CLAIR.card.c_str()));
    EXPECT_EQ(img.pixelColor(80, 0), QColor(Qt::red));
    // Changes the corner colour alone; the picture is kept and need not be shown again.
    i.apply_fond(SOMBRE.card);
    EXPECT_EQ(rendu(i).pixelColor(159, 99), QColor(SOMBRE.card.c_str()));

    i.montrer(image.copy(0, 0, 3, 100));
    EXPECT_EQ(i.rayon(), 0) << "r = 1 is too small to round";
    img = rendu(i);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::red));
    i.montrer(image.copy(0, 0, 4, 100));
    EXPECT_EQ(i.rayon(), 2);
}

TEST(FondTransparent, SeeThroughBeforeTheWindowExistsElsePlainDark) {
    QWidget avant;
    // Translucency has to be asked for before the native window is created, so this widget must
    // not be shown first.
    EXPECT_EQ(fond_transparent(&avant), QColor(Qt::transparent));
    EXPECT_TRUE(avant.testAttribute(Qt::WA_TranslucentBackground));
    QWidget apres;
    apres.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&apres));
    // Once the window exists it is too late for that, so the widget gets an opaque colour,
    // returned and also set in its palette.
    EXPECT_EQ(fond_transparent(&apres), QColor("#171c2c"));
    EXPECT_EQ(apres.palette().color(QPalette::Window), QColor("#171c2c"));
}

TEST(Accessibilite, EveryControlHasANameAndARole) {
    // The expected names below are French, and some, such as "Démarrer", come from the strings and
    // not from the test.
    set_langue("fr");
    // Owns every control created below and deletes them when the test ends.
    QWidget hote;
    // No text is given: the name is found from the glyph, so "lecture" is read as "Démarrer".
    auto* bouton = new CircleButton(
        &hote, "lecture", [] {}, SOMBRE, true, 60);
    auto* reset = new CircleButton(
        &hote, "reset", [] {}, SOMBRE);
    auto* inter = new Switch(&hote, true, {}, SOMBRE);
    inter->setAccessibleName("Minuteur flottant");
    auto* pilule = new Pilule(&hote, "Classique", [] {});
    auto* rythme = new PiluleRythme(&hote, "Classique", 25, 5);
    auto* lien = new LienEntete(
        &hote, "Réglages", "roue", [] {}, SOMBRE);
    auto* curseur = new Curseur(&hote, 50, 400, 100, {}, SOMBRE, 200, 10);
    curseur->setAccessibleName("Taille");
    auto* onglets = new OngletsReglages(&hote, {{"minuteur", "Minuteur"}, {"pauses", "Pauses"}}, {}, SOMBRE, 300);
    auto* rail = new RailRapide(&hote, {-5, -1, 1, 5}, {}, SOMBRE, 368);
    // The rail holds steps, not a value, so the text to be read has to be handed to it.
    rail->set_valeur("25 min");
    rail->setAccessibleName("Travail");
    auto* tuile = new CaseEtat(&hote, "yeux", "Les yeux", "yeux", {}, SOMBRE, 311);
    tuile->marquer(true);
    auto* nuancier = new Nuancier(&hote, {}, SOMBRE, std::string("#1f6ae8"));

    // The value is compared in every row here, so an empty string means that the control must
    // report none.
    const struct {
        QWidget* w;
        QAccessible::Role role;
        QString nom, valeur;
    } cas[] = {
        {bouton, QAccessible::Button, "Démarrer", ""},
        {reset, QAccessible::Button, "Reset", ""},
        {inter, QAccessible::CheckBox, "Minuteur flottant", ""},
        {pilule, QAccessible::Button, "Classique", ""},
        {rythme, QAccessible::Button, "Classique, 25 / 5", ""},
        {lien, QAccessible::Link, "Réglages", ""},
        {curseur, QAccessible::Slider, "Taille", "100"},
        {onglets, QAccessible::PageTabList, "", "Minuteur"},
        {rail, QAccessible::SpinBox, "Travail", "25 min"},
        {tuile, QAccessible::RadioButton, "Les yeux", ""},
        {nuancier, QAccessible::List, "Couleur", "#1f6ae8"},
    };
    for (const auto& k : cas) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(k.w);
        ASSERT_NE(i, nullptr) << k.nom.toStdString();
        EXPECT_EQ(i->role(), k.role) << k.nom.toStdString();
        EXPECT_EQ(i->text(QAccessible::Name), k.nom);
        EXPECT_EQ(i->text(QAccessible::Value), k.valeur) << k.nom.toStdString();
        EXPECT_EQ(k.w->focusPolicy(), Qt::TabFocus) << "Tab reaches it, a click does not: " << k.nom.toStdString();
    }
    // On and off are told through the state, not the value, which is why both rows leave the value
    // empty.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(inter)->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(tuile)->state().checked);
}

TEST(Accessibilite, ThePressActionDoesWhatAClickDoes) {
    int clics = 0;
    std::vector<bool> etats;
    CircleButton bouton(
        nullptr, "suivant", [&] { ++clics; }, SOMBRE);
    Switch inter(
        nullptr, false, [&](bool e) { etats.push_back(e); }, SOMBRE);
    // The element type is spelled out because the two pointers have different types and none could
    // be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{&bouton, &inter}) {
        QAccessibleActionInterface* action = QAccessible::queryAccessibleInterface(w)->actionInterface();
        ASSERT_NE(action, nullptr);
        // No press animation runs before this, and still the button must count one click: the
        // action does not depend on how long a press lasted.
        action->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(etats, std::vector<bool>{true});
}

TEST(Accessibilite, TheSliderIsARangeAndCanBeSet) {
    std::vector<int> appels;
    Curseur c(
        nullptr, 50, 400, 100, [&](int v) { appels.push_back(v); }, SOMBRE, 200, 10);
    QAccessibleValueInterface* v = QAccessible::queryAccessibleInterface(&c)->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->minimumValue().toDouble(), 50);
    EXPECT_EQ(v->maximumValue().toDouble(), 400);
    EXPECT_EQ(v->minimumStepSize().toDouble(), 10);
    EXPECT_EQ(v->currentValue().toDouble(), 100);
    // 133 goes to the nearest step of 10, 130, and 1000 is held at the maximum, 400. Sending 1000
    // again changes nothing, so it must not call back, and the log has two entries for three
    // calls.
    v->setCurrentValue(133);
    v->setCurrentValue(1000);
    v->setCurrentValue(1000);
    EXPECT_EQ(appels, (std::vector<int>{130, 400})) << "steps and range as a drag gives them";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&c)->valueInterface()->currentValue().toDouble(), 400);
    // The pill becomes a child of the slider, which deletes it. A plain button has no range, so it
    // must offer no value interface.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(new Pilule(&c, "OK"))->valueInterface(), nullptr);
}

}  // namespace
}  // namespace korvel
