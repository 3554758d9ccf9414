// The window's small surfaces: the dot, the rounded row, the state badge, the
// clock face and the text link.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/couleurs.h"
#include "ui/kit/badge.h"
#include "ui/kit/cadran.h"
#include "ui/kit/fond_arrondi.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/outils_kit.h"
#include "ui/kit/pastille.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {
namespace {

using namespace korvel::test;

// Both references are bound during static initialisation, before any test runs, so THEMES() has to
// hand out objects that outlive the tests.
const Palette& CLAIR = THEMES().at("light");
const Palette& SOMBRE = THEMES().at("dark");

// Palettes store colours as strings while pixelColor() returns a QColor; converting here lets
// EXPECT_EQ compare the two directly.
QColor c(const std::string& hex) { return QColor(hex.c_str()); }

// On an 8-pixel square the centre is (4, 4). The nearest point of pixel (0, 0) to it is (1, 1),
// 4.24 away, so a disc of radius 4 leaves that corner untouched even with antialiasing and an
// exact comparison holds.
TEST(Pastille, DotOnItsSquareOrTheSquareAlone) {
    Pastille p(nullptr, 8);
    p.set_couleurs(SOMBRE.bg, "#ff7d63");
    QImage img = rendu(p);
    EXPECT_EQ(img.pixelColor(4, 4), QColor("#ff7d63"));
    EXPECT_EQ(img.pixelColor(0, 0), c(SOMBRE.bg)) << "the corners show the background";
    // The same widget is recoloured, so the centre that has just shown the dot must go back to the
    // background.
    p.set_couleurs(SOMBRE.bg, "");
    img = rendu(p);
    EXPECT_EQ(img.pixelColor(4, 4), c(SOMBRE.bg));
}

// With a radius of 12 on a width of 368, x 184 is far from both curves: the surface must reach the
// top edge there, while (0, 0) stays outside it.
TEST(FondArrondi, RoundedSurfaceOnItsBackground) {
    FondArrondi f(nullptr, 368, 40, 12, CLAIR);
    EXPECT_EQ(f.size(), QSize(368, 40));
    QImage img = rendu(f);
    EXPECT_EQ(img.pixelColor(0, 0), c(CLAIR.bg));
    EXPECT_EQ(img.pixelColor(184, 20), c(CLAIR.card));
    EXPECT_EQ(img.pixelColor(184, 0), c(CLAIR.card)) << "only the corners are rounded";
    // The order of the arguments is background first, then surface; swapped, both checks below
    // would fail.
    f.set_couleurs(SOMBRE.bg, SOMBRE.card);
    img = rendu(f);
    EXPECT_EQ(img.pixelColor(0, 0), c(SOMBRE.bg));
    EXPECT_EQ(img.pixelColor(184, 20), c(SOMBRE.card));
}

// The badge's width is the word plus 32: the word starts at x 23 and 9 pixels follow it. A word 40
// wide gives a badge of 72, with its ink searched from x 23 to 62.
TEST(Badge, DotAndWordInTheTintOnTheCardBlendedTowardIt) {
    Badge b(nullptr, CLAIR);
    // The expected width is measured with this font rather than written as a number, because text
    // widths depend on the fonts of the machine.
    const QFont gras = police(FAMILLES_TEXTE, 10, "bold");
    const struct {
        std::string mot, teinte;
    } cas[] = {{"Actif", "#8a3af0"}, {"Inactif", CLAIR.muted}, {"Active", "#8a3af0"}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.mot);
        b.set(k.mot, k.teinte);
        EXPECT_EQ(b.size(), QSize(largeur_texte(gras, qs(k.mot)) + 32, 22));
        EXPECT_EQ(b.remplissage(), melange_hex(CLAIR.card, k.teinte, 0.16));
        const QImage img = rendu(b);
        EXPECT_EQ(img.pixelColor(12, 11), c(k.teinte)) << "the dot";
        // Row 11 is the middle of the 22-pixel height. At x 5 it is past the rounded edge and
        // still left of the dot, so the plain fill shows.
        EXPECT_EQ(img.pixelColor(5, 11), c(b.remplissage()));
        EXPECT_EQ(img.pixelColor(b.width() - 3, 11), c(b.remplissage())) << "the word leaves a margin";
        EXPECT_EQ(img.pixelColor(0, 0), c(CLAIR.card)) << "rounded corners on the card";
        // One pixel of the exact tint is enough: the edges of antialiased glyphs are blends, and
        // only a fully covered pixel keeps the pure colour. Both loops stop at the first hit.
        bool encre = false;
        for (int x = 23; x < b.width() - 9 && !encre; ++x)
            for (int y = 4; y < 18 && !encre; ++y) encre = img.pixelColor(x, y) == c(k.teinte);
        EXPECT_TRUE(encre) << "the word in the tint, from x 23";
    }
    b.apply_theme(SOMBRE);
    EXPECT_EQ(rendu(b).pixelColor(0, 0), c(SOMBRE.card));
}

// The arc grows clockwise from twelve o'clock over the track.
TEST(Cadran, ArcGrowsClockwiseFromTwelve) {
    Cadran cadran(nullptr, SOMBRE);
    cadran.set_couleurs(SOMBRE.bg, SOMBRE.track, "#ff7d63", SOMBRE.text, SOMBRE.muted);
    // A device pixel in the middle of the band, at an angle clockwise from twelve o'clock.
    const auto sur_la_bande = [](double degres, double echelle) {
        // The radius is that of the ring's middle line, so rounding to a whole pixel stays within
        // the band. Angles run clockwise from the top, hence sine for x and minus cosine for y: 90
        // degrees gives (110 + r, 110), then multiplied by the scale.
        const double a = degres * std::numbers::pi / 180, r = Cadran::RAYON_ANNEAU - Cadran::EPAISSEUR_ANNEAU / 2.0;
        return QPoint(static_cast<int>(std::lround((110 + r * std::sin(a)) * echelle)),
                      static_cast<int>(std::lround((110 - r * std::cos(a)) * echelle)));
    };
    // A negative extent runs clockwise. With -90, angles 10 and 80 are lit but 100 is not; 350 is
    // the one that would light up if the arc grew the wrong way.
    const struct {
        double etendue;
        double angle;
        bool allume;
    } cas[] = {{0, 10, false},    {-90, 10, true},   {-90, 80, true},  {-90, 100, false},
               {-90, 350, false}, {-180, 170, true}, {-360, 350, true}};
    for (const double echelle : {1.0, 1.5, 2.0})
        for (const auto& k : cas) {
            SCOPED_TRACE(::testing::Message() << k.etendue << " at " << k.angle << ", scale " << echelle);
            cadran.set_arc(k.etendue);
            QImage img(static_cast<int>(220 * echelle), static_cast<int>(220 * echelle),
                       QImage::Format_ARGB32_Premultiplied);
            // With the ratio set, the face still paints in its 220 logical units whatever the
            // scale; at 1.5 those units cover 330 device pixels.
            img.setDevicePixelRatio(echelle);
            {
                // The inner block ends the painter before the image's pixels are read.
                QPainter p(&img);
                cadran.peindre(p);
            }
            EXPECT_EQ(img.pixelColor(sur_la_bande(k.angle, echelle)), k.allume ? QColor("#ff7d63") : c(SOMBRE.track));
        }
}

TEST(Cadran, ASetterThatChangesNothingRepaintsNothing) {
    Cadran cadran(nullptr, CLAIR);
    cadran.set_horloge("25:00");
    cadran.set_cycle("Session 1 / 4");
    // Counting starts once the clock and cycle texts are in place. The arc and colours were not
    // set beforehand, so the values passed below must equal what the constructor took from CLAIR.
    CompteurPeintures compte(&cadran);
    cadran.set_horloge("25:00");
    cadran.set_cycle("Session 1 / 4");
    cadran.set_arc(0);
    cadran.set_couleurs(CLAIR.bg, CLAIR.track, CLAIR.text, CLAIR.text, CLAIR.muted);
    EXPECT_EQ(compte.apres_evenements(), 0);
    cadran.set_horloge("24:59");
    EXPECT_EQ(compte.apres_evenements(), 1);
}

// A change repaints only its part of the face, and that part painted over the
// old face gives what the whole face painted anew gives there, at every scale.
// (Outside it, the ring's antialiased rim may differ by a few levels between
// two extents.)
TEST(Cadran, APartialRepaintMatchesAWholeOne) {
    Cadran cadran(nullptr, SOMBRE);
    cadran.set_couleurs(SOMBRE.bg, SOMBRE.track, "#ff7d63", SOMBRE.text, SOMBRE.muted);
    // The pairs cover one digit changing, several at once, a text that gets shorter (1:00:00 to
    // 59:59), arcs near empty and near full, and clock changes where the arc stays put.
    const struct {
        const char* avant;
        const char* apres;
        double arc_avant, arc_apres;
    } cas[] = {{"25:00", "24:59", 0, 0},        {"24:59", "24:58", -0.5, -1},      {"12:31", "12:30", -179.5, -180},
               {"00:01", "00:00", -359.5, -360}, {"1:00:00", "59:59", -20, -20.5}, {"10:00", "09:59", -90, -270},
               {"03:00", "02:59", -300, -300.5}, {"11:11", "11:10", -45, -45},     {"20:00", "19:59", -5, -5.5},
               {"10:11", "10:41", -2, -2}};
    for (const double echelle : {1.0, 1.5, 2.0})
        for (const auto& c : cas) {
            SCOPED_TRACE(::testing::Message() << "scale " << echelle << ": " << c.avant << " " << c.arc_avant << " -> "
                                              << c.apres << " " << c.arc_apres);
            // Paints the whole face in its current state at the loop's scale. The transparent fill
            // gives pixels the face leaves alone the same value in each image.
            const auto rendu_a = [&] {
                const int cote = static_cast<int>(std::ceil(cadran.width() * echelle));
                QImage img(cote, cote, QImage::Format_ARGB32_Premultiplied);
                img.setDevicePixelRatio(echelle);
                img.fill(Qt::transparent);
                QPainter p(&img);
                cadran.peindre(p);
                return img;
            };
            cadran.set_horloge(c.avant);
            cadran.set_arc(c.arc_avant);
            const QImage avant = rendu_a();
            // The copy shares its pixels with avant until it is painted on; QImage then detaches,
            // so avant keeps the old face for the comparison further down.
            QImage partiel = avant;
            // The arc adds its zone only when its extent changes; otherwise the region is the
            // clock's alone.
            const QRegion zone =
                cadran.zone_changement_horloge(c.avant, c.apres) |
                (c.arc_avant != c.arc_apres ? QRegion(cadran.zone_arc(c.arc_avant, c.arc_apres)) : QRegion());
            cadran.set_horloge(c.apres);
            cadran.set_arc(c.arc_apres);
            {
                QPainter p(&partiel);
                p.setClipRegion(zone);
                cadran.peindre(p);
            }
            const QImage entier = rendu_a();
            // Device pixels wholly inside the zone, and those it touches at all.
            QRegion dedans, touche;
            for (const QRect& r : zone) {
                // The zone is in logical units and is scaled to device pixels. At 1.5, a rectangle
                // from x 1 to 2 covers 1.5 to 3: pixel 2 is wholly inside, pixels 1 and 2 are
                // touched.
                const QRectF d(r.x() * echelle, r.y() * echelle, r.width() * echelle, r.height() * echelle);
                dedans += QRect(
                    QPoint(static_cast<int>(std::ceil(d.left())), static_cast<int>(std::ceil(d.top()))),
                    QPoint(static_cast<int>(std::floor(d.right())) - 1, static_cast<int>(std::floor(d.bottom())) - 1));
                touche += d.toAlignedRect();
            }
            int ecart = 0, oublis = 0;
            for (int y = 0; y < entier.height(); ++y)
                for (int x = 0; x < entier.width(); ++x) {
                    // What really changed lies in the zone repainted.
                    if (!touche.contains(QPoint(x, y))) {
                        // Outside the zone the old and new faces must agree within a tolerance of
                        // 40; a pixel beyond it is a change that the zone forgot.
                        oublis += !proche(entier.pixelColor(x, y), avant.pixelColor(x, y), 40);
                        continue;
                    }
                    // Pixels cut by the zone's edge are partly clipped and mix old and new paint,
                    // so they are left out of both checks.
                    if (!dedans.contains(QPoint(x, y))) continue;
                    const QColor a = entier.pixelColor(x, y), b = partiel.pixelColor(x, y);
                    ecart = std::max({ecart, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                      std::abs(a.blue() - b.blue())});
                }
            EXPECT_LE(ecart, 3);
            EXPECT_EQ(oublis, 0);
        }
}

TEST(LienTexte, AReleaseOverTheTextActs) {
    int clics = 0;
    LienTexte lien(
        nullptr, [&] { ++clics; }, police(FAMILLES_TEXTE, 11), CLAIR);
    lien.set_texte("Quitter");
    // The size is copied before the longer text is set: the width must grow with the text and the
    // height must not.
    const QSize petit = lien.size();
    lien.set_texte("Quitter maintenant");
    EXPECT_GT(lien.width(), petit.width()) << "as wide as its text";
    EXPECT_EQ(lien.height(), petit.height());

    appuyer(&lien, {3, 3});
    EXPECT_EQ(clics, 0) << "a press alone does nothing";
    relacher(&lien, {3, 3});
    EXPECT_EQ(clics, 1);
    appuyer(&lien, {3, 3});
    relacher(&lien, {-20, 3});
    EXPECT_EQ(clics, 1) << "released away: a change of mind";

    // The accessible action must reach the same callback without any mouse event, taking the count
    // from 1 to 2.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&lien);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Quitter maintenant");
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clics, 2);
}

TEST(LienTexte, TextInItsInk) {
    LienTexte lien(nullptr, {}, police(FAMILLES_TEXTE, 11), SOMBRE);
    lien.set_texte("IIII");
    lien.set_encre("#ff0000");
    const QImage img = rendu(lien);
    bool encre = false;
    // Small antialiased strokes may never reach the pure ink, so a pixel within a tolerance of 60
    // counts.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) encre = encre || proche(img.pixelColor(x, y), QColor("#ff0000"), 60);
    EXPECT_TRUE(encre);
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << "no fill behind the text";
}

}  // namespace
}  // namespace korvel
