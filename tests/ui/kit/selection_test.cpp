/*
 * Tests the controls with which a user picks something: the settings tab bar, the quick step rail,
 * the state boxes and the colour swatches. They share one contract: a press only reports the
 * choice through the callback, and the displayed state changes when the caller sends it back with
 * marquer or set_valeur. Hit tests run through tables of points on, just inside and just outside
 * the edges. Repaint checks read a running total, so an unchanged number means that nothing was
 * painted since the last reading.
 */
#include <gtest/gtest.h>

#include "ui/kit/case_etat.h"
#include "core/couleurs.h"
#include "ui/kit/nuancier.h"
#include "ui/kit/onglets_reglages.h"
#include "ui/kit/outils_kit.h"
#include "ui/kit/rail_rapide.h"

namespace korvel {
namespace {

using namespace korvel::test;

const Palette& SOMBRE = THEMES().at("dark");
const Palette& CLAIR = THEMES().at("light");

// The order counts: the first section is active at the start, and the tests reach the others by
// position.
const OngletsReglages::Sections SIX = {{"minuteur", "Minuteur"},     {"pauses", "Pauses"},
                                       {"apparence", "Apparence"},   {"alertes", "Alertes"},
                                       {"raccourcis", "Raccourcis"}, {"suivi", "Suivi"}};

// Tabs of a 632-pixel bar: each (632 - 6) / 6 wide, from x = 3.
TEST(OngletsReglages, HitTest) {
    OngletsReglages o(nullptr, SIX, {}, SOMBRE, 632);
    // About 104.33 pixels per tab, so the first one ends near x = 107.33.
    const double pas = 626.0 / 6;
    // All outer edges belong to the tabs: 3 and 629 across, 3 and 33 down. Beyond them lies the
    // 3-pixel band of the 36-pixel bar, which hits nothing.
    const struct {
        double x, y;
        std::optional<std::string> attendu;
    } cas[] = {
        {3, 18, "minuteur"},           {2.9, 18, std::nullopt}, {3 + pas, 18, "minuteur"},  // shared edge: the left tab
        {3 + pas + 0.1, 18, "pauses"}, {629, 18, "suivi"},      {629.5, 18, std::nullopt}, {50, 3, "minuteur"},
        {50, 33, "minuteur"},          {50, 2.5, std::nullopt}, {50, 33.5, std::nullopt},  {320, 35, std::nullopt},
    };
    for (const auto& k : cas) EXPECT_EQ(o.onglet_a(QPointF(k.x, k.y)), k.attendu) << k.x << "," << k.y;
    // With no sections there is no tab width to divide by, and a point in the middle must still
    // give an empty result.
    EXPECT_EQ(OngletsReglages(nullptr, {}, {}, SOMBRE, 300).onglet_a(QPointF(50, 18)), std::nullopt);
}

TEST(OngletsReglages, OnlyAnotherTabIsReportedAndTheCallerMarksIt) {
    std::vector<std::string> choix;
    OngletsReglages o(
        nullptr, SIX, [&](const std::string& c) { choix.push_back(c); }, SOMBRE, 632);
    EXPECT_EQ(o.actif(), "minuteur");
    appuyer(&o, QPointF(50, 18));   // the active tab
    appuyer(&o, QPointF(250, 1));   // the band above the tabs
    appuyer(&o, QPointF(250, 35));  // the band below
    EXPECT_TRUE(choix.empty());
    // (250 - 3) / 104.33 is about 2.4, which is index 2, the third tab.
    appuyer(&o, QPointF(250, 18));
    EXPECT_EQ(choix, std::vector<std::string>{"apparence"});
    EXPECT_EQ(o.actif(), "minuteur") << "the bar waits for marquer";
    o.marquer("apparence");
    EXPECT_EQ(o.actif(), "apparence");
    // The same press as before, now on the active tab, adds no second report.
    appuyer(&o, QPointF(250, 18));
    EXPECT_EQ(choix.size(), 1u);
}

TEST(OngletsReglages, HoverRepaintsOnlyWhenTheTabChanges) {
    OngletsReglages o(nullptr, SIX, {}, SOMBRE, 632);
    CompteurPeintures peintures(&o);
    bouger(&o, QPointF(150, 18));
    EXPECT_EQ(o.survole(), "pauses");
    EXPECT_EQ(peintures.apres_evenements(), 1);
    // Still within the second tab, so the total stays at 1.
    bouger(&o, QPointF(160, 20));
    EXPECT_EQ(peintures.apres_evenements(), 1);
    // Moving into the band above the tabs ends the hover just as leaving the widget does, and
    // costs one painting.
    bouger(&o, QPointF(160, 1));
    EXPECT_EQ(o.survole(), std::nullopt);
    EXPECT_EQ(peintures.apres_evenements(), 2);
    bouger(&o, QPointF(150, 18));
    EXPECT_EQ(peintures.apres_evenements(), 3);
    quitter(&o);
    EXPECT_EQ(o.survole(), std::nullopt);
    EXPECT_EQ(peintures.apres_evenements(), 4);
    // Nothing is hovered any more, and the mark, name and theme are those already set, so these
    // four calls must not paint.
    quitter(&o);
    o.marquer("minuteur");
    o.renommer("pauses", "Pauses");
    o.apply_theme(SOMBRE);
    EXPECT_EQ(peintures.apres_evenements(), 4);
    o.renommer("pauses", "Breaks");
    EXPECT_EQ(o.sections()[1], (std::pair<std::string, std::string>{"pauses", "Breaks"}));
    EXPECT_EQ(peintures.apres_evenements(), 5);
}

// The bar lies on the settings view's surface: its rounded corners show that
// surface, in both themes.
TEST(OngletsReglages, TheActiveTabIsAPadOnTheRail) {
    for (const Palette* pal : {&CLAIR, &SOMBRE}) {
        OngletsReglages o(nullptr, SIX, {}, *pal, 632);
        const QImage img = rendu(o);
        for (QPoint coin : {QPoint(0, 0), QPoint(631, 0), QPoint(0, 35), QPoint(631, 35)})
            EXPECT_EQ(img.pixelColor(coin), QColor(pal->bg.c_str())) << "corner " << coin.x() << "," << coin.y();
        // The first sample lies in the first tab, the second at x = 120 just past its end at
        // 107.33, and the third in the band above the pad, where the rail shows.
        EXPECT_EQ(img.pixelColor(10, 18), QColor(pal->card.c_str())) << "pad of the active tab";
        EXPECT_EQ(img.pixelColor(120, 18), QColor(pal->elevated.c_str())) << "rail under the others";
        EXPECT_EQ(img.pixelColor(20, 1), QColor(pal->elevated.c_str()));
    }
}

TEST(RailRapide, BoxesFromBothEdges) {
    RailRapide r(nullptr, {-5, -1, 1, 5}, {}, SOMBRE, 368);
    // The label uses the true minus sign U+2212, not the ASCII hyphen.
    EXPECT_EQ(RailRapide::libelle(-5), QString::fromUtf8("\u22125"));
    EXPECT_EQ(RailRapide::libelle(1), "+1");
    const auto b = r.boites();
    ASSERT_EQ(b.size(), 4u);
    // Boxes are listed from each edge inwards: the negative steps from the left, then the positive
    // ones from the right with the largest outermost. The order therefore differs from the one
    // given to the constructor.
    EXPECT_EQ((std::vector<int>{b[0].pas, b[1].pas, b[2].pas, b[3].pas}), (std::vector<int>{-5, -1, 5, 1}));
    EXPECT_EQ(b[0].x0, 6);
    EXPECT_EQ(b[1].x0, b[0].x1 + 2);
    // The margin is 6 pixels on both sides: 368 - 6 = 362. Neighbouring boxes are 2 pixels apart.
    EXPECT_EQ(b[2].x1, 362);
    EXPECT_EQ(b[3].x1, b[2].x0 - 2);
    EXPECT_EQ(r.height(), 38);
}

TEST(RailRapide, HitTest) {
    for (bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "default");
        RailRapide r(nullptr, {-5, -1, 1, 5}, {}, SOMBRE, compact ? 210 : 368,
                     compact ? std::optional<int>(32) : std::nullopt,
                     compact ? std::optional<std::string>("card") : std::nullopt);
        const int h = r.height();
        const int bande = compact ? 24 : 26;
        EXPECT_EQ(r.hauteur_pas(), bande);
        // The band is centred in height: (38 - 26) / 2 = 6 by default and (32 - 24) / 2 = 4 when
        // compact.
        const double haut = (h - bande) / 2.0;
        const auto b = r.boites();
        // The second and third cases sit exactly on box corners, which count as inside. One pixel
        // past the first box falls in the middle of the 2-pixel gap and hits nothing.
        const struct {
            double x, y;
            std::optional<int> attendu;
        } cas[] = {
            {(b[0].x0 + b[0].x1) / 2, h / 2.0, -5},
            {b[1].x0, haut, -1},
            {b[3].x1, haut + bande, 1},
            {(b[2].x0 + b[2].x1) / 2, h / 2.0, 5},
            {b[0].x1 + 1, h / 2.0, std::nullopt},                 // between two boxes
            {r.width() / 2.0, h / 2.0, std::nullopt},             // on the value text
            {(b[0].x0 + b[0].x1) / 2, haut - 0.5, std::nullopt},  // above the band
            {(b[0].x0 + b[0].x1) / 2, haut + bande + 0.5, std::nullopt},
            {2, h / 2.0, std::nullopt},  // in the margin
        };
        for (const auto& k : cas) EXPECT_EQ(r.pas_a(QPointF(k.x, k.y)), k.attendu) << k.x << "," << k.y;
    }
}

TEST(RailRapide, ReportsTheStepAndWaitsForTheValue) {
    std::vector<int> pas;
    RailRapide r(
        nullptr, {-5, -1, 1, 5}, [&](int p) { pas.push_back(p); }, SOMBRE, 368);
    const auto b = r.boites();
    appuyer(&r, QPointF((b[1].x0 + b[1].x1) / 2, 19));
    // The middle of the 368-pixel rail is the value text, so this press must add nothing to the
    // list.
    appuyer(&r, QPointF(184, 19));
    appuyer(&r, QPointF((b[2].x0 + b[2].x1) / 2, 19));
    EXPECT_EQ(pas, (std::vector<int>{-1, 5}));
    // Reporting a step does not alter the value; the caller computes it and passes the new text
    // in.
    EXPECT_EQ(r.valeur(), "");
    CompteurPeintures peintures(&r);
    r.set_valeur("25 min");
    EXPECT_EQ(peintures.apres_evenements(), 1);
    r.set_valeur("25 min");
    // Hovering the value text selects no step, so the state is unchanged and no painting follows.
    bouger(&r, QPointF(184, 19));
    EXPECT_EQ(peintures.apres_evenements(), 1);
    bouger(&r, QPointF((b[0].x0 + b[0].x1) / 2, 19));
    EXPECT_EQ(r.survole(), -5);
    quitter(&r);
    EXPECT_EQ(r.survole(), std::nullopt);
}

TEST(RailRapide, ColoursFollowTheSurfaceBehind) {
    // The rail has to stand out from what lies behind it: on the default background it takes the
    // elevated colour, on a card it takes the background colour.
    const struct {
        std::optional<std::string> fond;
        std::string surface, rail;
    } cas[] = {{std::nullopt, CLAIR.bg, CLAIR.elevated}, {"card", CLAIR.card, CLAIR.bg}};
    for (const auto& k : cas) {
        RailRapide r(nullptr, {-5, -1, 1, 5}, {}, CLAIR, 210, 32, k.fond, 12);
        const QImage img = rendu(r);
        EXPECT_EQ(img.pixelColor(0, 0), QColor(k.surface.c_str()));
        // Half of 210 across and 2 pixels down, this point is above the step band, which starts at
        // 4, so only the rail can show.
        EXPECT_EQ(img.pixelColor(105, 2), QColor(k.rail.c_str()));
    }
}

TEST(CaseEtat, ReportsItsZoneAndShowsTheMark) {
    std::vector<std::string> choix;
    CaseEtat c(
        nullptr, "yeux", "Les yeux", "yeux", [&](const std::string& k) { choix.push_back(k); }, SOMBRE, 311);
    EXPECT_EQ(c.size(), QSize(311, 62));
    c.apply_theme(SOMBRE, "#6aa6ff");
    appuyer(&c, QPointF(100, 30));
    EXPECT_EQ(choix, std::vector<std::string>{"yeux"});
    EXPECT_FALSE(c.choisie()) << "the caller marks the choice";
    EXPECT_EQ(rendu(c).pixelColor(150, 5), QColor(SOMBRE.card.c_str()));
    entrer(&c);
    // Hovering an unmarked box blends 8% of the text colour into the card colour.
    EXPECT_EQ(rendu(c).pixelColor(150, 5), QColor(melange_hex(SOMBRE.card, SOMBRE.text, 0.08).c_str()));
    CompteurPeintures peintures(&c);
    c.marquer(true);
    EXPECT_EQ(peintures.apres_evenements(), 1);
    c.marquer(true);
    c.set_libelle("Les yeux");
    EXPECT_EQ(peintures.apres_evenements(), 1) << "the same mark and label paint nothing more";
    // The pointer is still over the box, since it never left; the accent fill of the mark takes
    // precedence over the hover blend.
    const QImage img = rendu(c);
    EXPECT_EQ(img.pixelColor(150, 5), QColor("#6aa6ff"));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(SOMBRE.bg.c_str()));
}

TEST(Nuancier, HitTest) {
    Nuancier n(nullptr, {}, SOMBRE);
    EXPECT_EQ(n.size(), QSize(230, 60));
    // Swatches are 26 pixels wide and start every 34, in 7 columns and 2 rows: 6 x 34 + 26 = 230
    // and 34 + 26 = 60. The start of a swatch is inside and its end is not, so 25.9 hits and 26
    // misses. The point (120, 45) is in column 3 of the second row.
    const struct {
        double x, y;
        std::optional<std::string> attendu;
    } cas[] = {
        {0, 0, "#0f1320"},    {25.9, 25.9, "#0f1320"}, {26, 10, std::nullopt}, {33.9, 10, std::nullopt},
        {34, 0, "#5b6478"},   {0, 34, "#3f8f1f"},      {10, 30, std::nullopt}, {229, 59, "#e0347a"},
        {210, 10, "#f2b705"}, {120, 45, "#1f6ae8"},
    };
    for (const auto& k : cas) EXPECT_EQ(n.teinte_a(QPointF(k.x, k.y)), k.attendu) << k.x << "," << k.y;
}

TEST(Nuancier, ReportsAndMarksOnlyAnExactColour) {
    std::vector<std::string> choix;
    Nuancier n(
        nullptr, [&](const std::string& c) { choix.push_back(c); }, CLAIR);
    appuyer(&n, QPointF(120, 45));
    // Both coordinates fall in the gaps between swatches, so nothing is reported.
    appuyer(&n, QPointF(30, 30));
    EXPECT_EQ(choix, std::vector<std::string>{"#1f6ae8"});
    EXPECT_EQ(n.choix(), std::nullopt);

    const QImage sans = rendu(n);
    n.marquer("#FFFFFF");
    // Colours are matched as plain strings. Comparing whole images shows that no ring appeared
    // anywhere.
    EXPECT_EQ(rendu(n), sans) << "an upper-case spelling marks no swatch";
    n.marquer("#ffffff");
    const QImage marque = rendu(n);
    // The ring on the white swatch (4th) is in the dark ink, 4 pixels in.
    EXPECT_TRUE(proche(marque.pixelColor(int(Nuancier::coin(3).x()) + 5, 13), QColor("#1c1f24")));
    // Swatch 3 starts at x = 102, so this is its middle: the ring must leave the centre in the
    // swatch's own colour.
    EXPECT_EQ(marque.pixelColor(int(Nuancier::coin(3).x()) + 13, 13), QColor("#ffffff"));
    // The same spot as the ring sample, taken before marking, proves that the dark pixel comes
    // from the mark.
    EXPECT_EQ(sans.pixelColor(int(Nuancier::coin(3).x()) + 5, 13), QColor("#ffffff"));

    CompteurPeintures peintures(&n);
    // This colour is already marked and the theme already applied, so neither call may paint.
    n.marquer("#ffffff");
    n.apply_theme(CLAIR);
    EXPECT_EQ(peintures.apres_evenements(), 0);
}

}  // namespace
}  // namespace korvel
