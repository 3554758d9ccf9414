#include <gtest/gtest.h>

#include "core/couleurs.h"
#include "ui/kit/curseur.h"
#include "ui/kit/outils_kit.h"

namespace korvel {
namespace {

using namespace korvel::test;

const Palette& SOMBRE = THEMES().at("dark");

// Usable span of a 200-pixel slider: x from 11 to 189.
TEST(Curseur, PressesGiveWholeStepsClampedToTheRange) {
    const struct {
        int mini, maxi, pas;
        double x;
        int attendu;
    } cas[] = {
        {50, 400, 10, -100, 50},                                                      // beyond the left end
        {50, 400, 10, 11, 50},     {50, 400, 10, 189, 400}, {50, 400, 10, 900, 400},  // beyond the right end
        {50, 400, 10, 100, 220},                         // raw 225: 22.5 steps, halves to even
        {50, 400, 10, 100.6, 230},                       // raw 226.2
        {5, 100, 5, 11, 5},        {5, 100, 10, 11, 5},  // steps counted from 0: raw 5 rounds to 0, then clamped to 5
        {5, 100, 10, 26, 10},                            // raw 13.0
        {5, 100, 0, 100, 52},                            // a step below 1 counts as 1; raw 52.5 goes to the even 52
        {70, 70, 5, 150, 70},                            // mini equals maxi
    };
    for (const auto& k : cas) {
        Curseur c(nullptr, k.mini, k.maxi, k.mini, {}, SOMBRE, 200, k.pas);
        EXPECT_EQ(c.valeur_a(k.x), k.attendu) << k.mini << ".." << k.maxi << " step " << k.pas << " at " << k.x;
    }
}

TEST(Curseur, DragCallsBackOnlyWhenTheValueChanges) {
    std::vector<int> appels;
    Curseur c(
        nullptr, 50, 400, 100, [&](int v) { appels.push_back(v); }, SOMBRE, 200, 10);
    appuyer(&c, QPointF(-40, 10));
    glisser(&c, QPointF(-80, 10));
    glisser(&c, QPointF(11, 10));
    glisser(&c, QPointF(500, 10));
    glisser(&c, QPointF(600, 10));
    relacher(&c, QPointF(600, 10));
    EXPECT_EQ(appels, (std::vector<int>{50, 400}));
    EXPECT_EQ(c.valeur(), 400);
    bouger(&c, QPointF(11, 10));  // moving without a button pressed is not a drag
    EXPECT_EQ(c.valeur(), 400);
}

TEST(Curseur, SetCutsAndClampsWithoutCallingBack) {
    int appels = 0;
    Curseur c(
        nullptr, 5, 100, 72.5, [&](int) { ++appels; }, SOMBRE, 200, 5);
    EXPECT_EQ(c.valeur(), 72.5) << "the constructor clamps but does not cut";
    const struct { double donne, attendu; } cas[] = {{72.9, 72}, {-3, 5}, {250, 100}, {-0.5, 5}, {99.99, 99}};
    for (const auto& k : cas) {
        c.set(k.donne);
        EXPECT_EQ(c.valeur(), k.attendu) << k.donne;
    }
    EXPECT_EQ(appels, 0);
    EXPECT_EQ(Curseur(nullptr, 5, 100, 500, {}, SOMBRE).valeur(), 100);

    CompteurPeintures peintures(&c);
    c.set(99.5);
    EXPECT_EQ(peintures.apres_evenements(), 0);
}

TEST(Curseur, WidthFollowsTheLayout) {
    Curseur c(nullptr, 0, 100, 50, {}, SOMBRE);
    EXPECT_EQ(c.largeur(), 200);
    c.show();  // a hidden widget gets its resize events when shown
    EXPECT_EQ(c.height(), 20);
    c.resize(300, 20);
    EXPECT_EQ(c.largeur(), 300);
    EXPECT_EQ(c.valeur_a(289), 100);
    c.resize(8, 20);
    EXPECT_EQ(c.largeur(), 300) << "too narrow to take";
}

TEST(Curseur, KnobSitsOnTheValue) {
    Curseur c(nullptr, 0, 100, 0, {}, SOMBRE, 200);
    c.apply_theme(SOMBRE, "#ff7d63", SOMBRE.card);
    const struct {
        double valeur;
        int cx;
    } cas[] = {{0, 11}, {50, 100}, {100, 189}};
    for (const auto& k : cas) {
        c.set(k.valeur);
        const QImage img = rendu(c);
        EXPECT_EQ(img.pixelColor(k.cx, 10), QColor("#ff7d63")) << k.valeur;
        EXPECT_TRUE(proche(img.pixelColor(k.cx + 8, 10), QColor(SOMBRE.card.c_str())))
            << "the knob's ring, " << k.valeur;
    }
    // The filled part runs from the left end to the knob.
    c.set(50);
    const QImage img = rendu(c);
    EXPECT_EQ(img.pixelColor(40, 10), QColor("#ff7d63"));
    EXPECT_EQ(img.pixelColor(150, 10), QColor(SOMBRE.elevated.c_str()));
    EXPECT_EQ(img.pixelColor(150, 3), QColor(SOMBRE.card.c_str()));
}

}  // namespace
}  // namespace korvel
