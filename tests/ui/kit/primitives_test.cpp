/*
 * Checks the drawing primitives under the widgets: rounded outlines, the cached pixmaps made from
 * them, small icons, counter digits and font choice. Most tests paint into an off-screen QImage
 * and read its pixels, so no window is needed. Cache tests share one application-wide cache, which
 * their fixture empties around each test, and recognise a reused shape by its QPixmap cacheKey.
 * Font tests either pass in a made-up set of installed families or look at the machine's own
 * fonts, and two of the digit tests skip themselves when no suitable font exists.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "ui/kit/chiffres.h"
#include "ui/kit/formes.h"
#include "ui/kit/pictos.h"
#include "ui/kit/polices.h"

namespace korvel {
namespace {

// Both colours are opaque and far apart, so fill and background can be compared exactly and
// swapping them gives a visibly different shape.
const QColor FOND(0x10, 0x20, 0x30);
const QColor REMPLI(0xe0, 0x40, 0x20);

TEST(PointsArrondis, CornersInOrderWithSegmentsPlusOnePointsEach) {
    const QPolygonF p = points_arrondis(0, 0, 100, 40, 10);
    // Four corners of 6 segments each, with 7 points per corner, give 28. Corner k therefore
    // starts at index 7k, which the indices below rely on.
    ASSERT_EQ(p.size(), 28);
    // Starts at the bottom-right corner's right edge and turns clockwise on screen.
    EXPECT_NEAR(p[0].x(), 100, 1e-9);
    // The first arc starts where the straight right edge ends: 40 - 10 = 30.
    EXPECT_NEAR(p[0].y(), 30, 1e-9);
    EXPECT_NEAR(p[6].x(), 90, 1e-9);
    EXPECT_NEAR(p[6].y(), 40, 1e-9);
    EXPECT_NEAR(p[7].x(), 10, 1e-9);  // bottom-left
    EXPECT_NEAR(p[14].x(), 0, 1e-9);  // top-left
    EXPECT_NEAR(p[14].y(), 10, 1e-9);
    EXPECT_NEAR(p[27].x(), 100, 1e-9);  // top-right, back on the right edge
    EXPECT_NEAR(p[27].y(), 10, 1e-9);
    // With 10 segments asked for, the count is 4 x 11 = 44.
    EXPECT_EQ(points_arrondis(0, 0, 10, 10, 2, 10).size(), 44);
}

TEST(PointsArrondis, ALargeRadiusGivesAStadiumWithoutCrossing) {
    // A radius of 50 does not fit a height of 30. Without a clamp to half the shorter side, the
    // arcs would overlap and points would leave the rectangle.
    const QPolygonF p = points_arrondis(0, 0, 100, 30, 50);
    for (const QPointF& q : p) {
        EXPECT_GE(q.x(), -1e-9);
        EXPECT_LE(q.x(), 100 + 1e-9);
        EXPECT_GE(q.y(), -1e-9);
        EXPECT_LE(q.y(), 30 + 1e-9);
    }
    // Radius clamped to 15: the ends are half circles around (15, 15) and (85, 15).
    EXPECT_NEAR(p[0].x(), 100, 1e-9);
    EXPECT_NEAR(p[0].y(), 15, 1e-9);
    // Index 14 opens the top-left corner. With the radius at 15 the straight left edge has no
    // length, so this point is halfway up.
    EXPECT_NEAR(p[14].x(), 0, 1e-9);
    EXPECT_NEAR(p[14].y(), 15, 1e-9);
    // In a 20 x 20 square the radius 30 becomes 10, so every point must be 10 away from the centre
    // (10, 10).
    const QPolygonF cercle = points_arrondis(0, 0, 20, 20, 30);
    for (const QPointF& q : cercle) EXPECT_NEAR(std::hypot(q.x() - 10, q.y() - 10), 10, 1e-9);
}

// Gives each test an empty shape cache, so the expected sizes can be absolute numbers. Emptying it
// again afterwards keeps shapes, hundreds of them in the limit test, from reaching tests that
// don't use this fixture.
class ImageArrondieTest : public ::testing::Test {
protected:
    void SetUp() override { cache_de_l_application()->vider(); }
    void TearDown() override { cache_de_l_application()->vider(); }
    CacheFormes& cache() { return *cache_de_l_application(); }
};

TEST_F(ImageArrondieTest, NothingForAnEmptySize) {
    // A zero or negative side gives a null pixmap and must leave no entry behind, as the size
    // check at the end confirms.
    EXPECT_TRUE(image_arrondie(0, 10, 3, FOND, REMPLI).isNull());
    EXPECT_TRUE(image_arrondie(10, 0, 3, FOND, REMPLI).isNull());
    EXPECT_TRUE(image_arrondie(-4, 10, 3, FOND, REMPLI).isNull());
    EXPECT_EQ(cache().taille(), 0u);
}

TEST_F(ImageArrondieTest, TheSameShapeIsTheSameImage) {
    const QPixmap a = image_arrondie(44, 25, 12.5, FOND, REMPLI);
    const QPixmap b = image_arrondie(44, 25, 12.5, FOND, REMPLI);
    // Copies of a QPixmap share their cacheKey, while a newly drawn one gets another. Equal keys
    // therefore prove that the stored image came back, not merely one that looks alike.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    // The radius counts to one decimal.
    EXPECT_EQ(image_arrondie(30, 30, 10.04, FOND, REMPLI).cacheKey(),
              image_arrondie(30, 30, 10.0, FOND, REMPLI).cacheKey());
    // 10.06 rounds to 10.1 and is a different shape from 10.0, whereas 10.04 above rounds to 10.0
    // and shares its entry.
    EXPECT_NE(image_arrondie(30, 30, 10.06, FOND, REMPLI).cacheKey(),
              image_arrondie(30, 30, 10.0, FOND, REMPLI).cacheKey());
    EXPECT_NE(image_arrondie(44, 25, 12.5, REMPLI, FOND).cacheKey(), a.cacheKey()) << "colours are part of the key";
    // The entries are the 44 x 25 shape, the same with its colours swapped, and the 30 x 30 shape
    // at radius 10.0 and at 10.1.
    EXPECT_EQ(cache().taille(), 4u);
}

TEST_F(ImageArrondieTest, WithoutCachingTheCacheIsNotTouched) {
    const QPixmap gardee = image_arrondie(44, 25, 12.5, FOND, REMPLI);
    // Passing false skips the lookup as well as the storing: this shape is already cached, yet a
    // new pixmap comes back.
    const QPixmap a = image_arrondie(44, 25, 12.5, FOND, REMPLI, false);
    const QPixmap b = image_arrondie(300, 120, 18, FOND, REMPLI, false);
    EXPECT_FALSE(a.isNull());
    EXPECT_NE(a.cacheKey(), gardee.cacheKey());
    EXPECT_FALSE(b.isNull());
    EXPECT_EQ(cache().taille(), 1u);
}

TEST_F(ImageArrondieTest, EmptiedWholesaleAboveItsLimit) {
    // Each width is a new key. The 401st shape is still accepted without emptying, because the
    // limit is tested on what the cache held before the insertion.
    for (int i = 1; i <= 401; ++i) image_arrondie(i, 10, 3, FOND, REMPLI);
    EXPECT_EQ(cache().taille(), 401u);
    // A hit must return before the limit is considered, otherwise drawing a known shape with 401
    // entries present would throw them all away.
    const QPixmap premiere = image_arrondie(1, 10, 3, FOND, REMPLI);
    EXPECT_EQ(cache().taille(), 401u) << "a cached shape adds nothing";
    image_arrondie(402, 10, 3, FOND, REMPLI);
    EXPECT_EQ(cache().taille(), 1u) << "the 402nd shape empties the cache, then is stored";
    // Width 1 went with the others and is drawn anew. The local copy stays valid after the
    // emptying because QPixmap data is shared by reference count.
    EXPECT_NE(image_arrondie(1, 10, 3, FOND, REMPLI).cacheKey(), premiere.cacheKey());
}

TEST_F(ImageArrondieTest, RenderedAtThePixelRatioOfItsTarget) {
    QImage ecran_dense(10, 10, QImage::Format_ARGB32_Premultiplied);
    ecran_dense.setDevicePixelRatio(2);
    // The last argument supplies the pixel ratio. At ratio 2 the 44 x 25 logical size becomes 88 x
    // 50 real pixels, and the pixmap carries the ratio so that it is still laid out as 44 x 25.
    const QPixmap dense = image_arrondie(44, 25, 12.5, FOND, REMPLI, true, &ecran_dense);
    EXPECT_EQ(dense.devicePixelRatio(), 2);
    EXPECT_EQ(dense.size(), QSize(88, 50));
    QImage ecran(10, 10, QImage::Format_ARGB32_Premultiplied);
    const QPixmap simple = image_arrondie(44, 25, 12.5, FOND, REMPLI, true, &ecran);
    EXPECT_EQ(simple.size(), QSize(44, 25));
    // The ratio must be part of the key, or a widget on an ordinary screen could receive the
    // double-size image.
    EXPECT_NE(simple.cacheKey(), dense.cacheKey());
}

TEST_F(ImageArrondieTest, CornersShowTheBackground) {
    const QImage img = image_arrondie(60, 30, 15, FOND, REMPLI).toImage();
    // Pixel (3, 3) is inside the bounding box but beyond the arc: even its nearest corner, (4, 4),
    // is about 15.6 from the circle centre (15, 15), with a radius of 15.
    for (QPoint coin : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 29), QPoint(59, 29), QPoint(3, 3)})
        EXPECT_EQ(img.pixelColor(coin), FOND) << coin.x() << "," << coin.y();
    for (QPoint dedans : {QPoint(30, 15), QPoint(30, 0), QPoint(30, 29), QPoint(1, 15), QPoint(58, 15)})
        EXPECT_EQ(img.pixelColor(dedans), REMPLI) << dedans.x() << "," << dedans.y();
}

TEST(PoserForme, DrawsTheImageOrFallsBack) {
    QImage cible(20, 20, QImage::Format_ARGB32_Premultiplied);
    cible.fill(Qt::transparent);
    QPainter p(&cible);
    int replis = 0;
    // A null pixmap means there is no image to place, so the fallback drawing runs instead,
    // exactly once.
    poser_forme(p, QPointF(0, 0), QPixmap(), [&] { ++replis; });
    EXPECT_EQ(replis, 1);
    QPixmap image(4, 4);
    image.fill(REMPLI);
    poser_forme(p, QPointF(5, 6), image, [&] { ++replis; });
    // Painting is finished before the pixels are read.
    p.end();
    EXPECT_EQ(replis, 1);
    EXPECT_EQ(cible.pixelColor(5, 6), REMPLI);
    // The pixel just left of the image is untouched, which pins the image's left edge to x = 5.
    EXPECT_EQ(cible.pixelColor(4, 6).alpha(), 0);
}

// Whether a drawing leaves any pixel on a transparent image.
bool dessine(const std::function<void(QPainter&)>& dessin) {
    // Starting fully transparent makes any alpha above zero proof that something was painted, even
    // in black.
    QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The inner scope destroys the painter, which ends the painting before the scan begins.
        QPainter p(&img);
        dessin(p);
    }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).alpha() > 0) return true;
    return false;
}

TEST(Pictos, KnownNamesDrawAndUnknownOnesDrawNothing) {
    const QPointF c(24, 24);
    // Each drawing function knows its own set of names; "pause" belongs to both the pictos and the
    // statistics icons.
    for (const char* nom : {"lecture", "pause", "suivant", "agrandir", "reset"})
        EXPECT_TRUE(dessine([&](QPainter& p) { dessiner_picto(p, nom, c, 16, Qt::black); })) << nom;
    for (const char* nom : {"roue", "maison"})
        EXPECT_TRUE(dessine([&](QPainter& p) { dessiner_glyphe_lien(p, nom, c, Qt::black); })) << nom;
    for (const char* nom : {"sessions", "temps", "pause", "passee"})
        EXPECT_TRUE(dessine([&](QPainter& p) { dessiner_icone_stat(p, nom, Qt::black); })) << nom;
    for (const auto& [zone, icone] : ICONES_ETATS())
        EXPECT_TRUE(dessine([&](QPainter& p) { dessiner_icone_etat(p, icone, c, Qt::black); })) << icone;

    // "Lecture" differs from a known name only by its capital, so names are matched
    // case-sensitively. All four functions must ignore an unknown name quietly.
    for (const char* nom : {"", "stop", "Lecture"}) {
        EXPECT_FALSE(dessine([&](QPainter& p) { dessiner_picto(p, nom, c, 16, Qt::black); })) << nom;
        EXPECT_FALSE(dessine([&](QPainter& p) { dessiner_glyphe_lien(p, nom, c, Qt::black); })) << nom;
        EXPECT_FALSE(dessine([&](QPainter& p) { dessiner_icone_stat(p, nom, Qt::black); })) << nom;
        EXPECT_FALSE(dessine([&](QPainter& p) { dessiner_icone_etat(p, nom, c, Qt::black); })) << nom;
    }
    // The empty string is a valid zone here and maps to "bien". As an icon name, tested just
    // above, it draws nothing.
    EXPECT_EQ(ICONES_ETATS().at(""), "bien");
    EXPECT_EQ(ICONES_ETATS().size(), 8u);
}

// Qt silently substitutes another font when the family is absent, so a test that depends on the
// exact face has to check it through QFontInfo. A size in pixels keeps the result independent of
// the screen's resolution.
QFont installee(const char* famille, int taille) {
    QFont f(famille);
    f.setPixelSize(taille);
    return f;
}

// An installed family whose ten digits do not share one width, if any.
std::optional<QFont> chiffres_proportionnels(int taille) {
    // Comparing 1 to 9 with 0 is enough: if all of them equal 0, they equal each other. The first
    // family with a difference is returned.
    for (const QString& famille : QFontDatabase::families()) {
        QFont f(famille);
        f.setPixelSize(taille);
        const QFontMetrics m(f);
        for (char c = '1'; c <= '9'; ++c)
            if (m.horizontalAdvance(QChar(c)) != m.horizontalAdvance(QChar('0'))) return f;
    }
    return std::nullopt;
}

TEST(Chiffres, ProportionalDigitsGetFixedCells) {
    const auto f = chiffres_proportionnels(52);
    if (!f) GTEST_SKIP() << "no installed font has digits of different widths";
    const QFontMetrics m(*f);
    // A value is returned only when digits need fixed cells; for a font with equal digits the
    // result is empty, as the next test checks.
    const auto pas = pas_des_chiffres(*f);
    ASSERT_TRUE(pas) << f->family().toStdString();
    int large = 0;
    for (char c = '0'; c <= '9'; ++c) large = std::max(large, m.horizontalAdvance(QChar(c)));
    // The cell is as wide as the widest digit, so no digit spills into its neighbour, while the
    // colon keeps its own advance.
    EXPECT_EQ(*pas, (PasChiffres{large, m.horizontalAdvance(QChar(':'))}));

    QImage img(400, 80, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    const double dix = dessiner_chiffres(p, QPointF(200, 40), "10:00", *f, Qt::black);
    const double onze = dessiner_chiffres(p, QPointF(200, 40), "11:11", *f, Qt::black);
    // "11:11" would be narrower than "10:00" in many proportional fonts. Equal widths keep a
    // centred counter from shifting as its digits change.
    EXPECT_EQ(dix, onze);
    EXPECT_EQ(dix, 4 * large + m.horizontalAdvance(QChar(':')));
}

TEST(Chiffres, EqualDigitsAreSetAsTheyCome) {
    const QFont mono = installee("DejaVu Sans Mono", 40);
    // QFontInfo names the font really in use, so a substitute is noticed here and does not fail
    // the width check below.
    if (QFontInfo(mono).family() != "DejaVu Sans Mono") GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    EXPECT_FALSE(pas_des_chiffres(mono));
    QImage img(300, 80, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    EXPECT_DOUBLE_EQ(dessiner_chiffres(p, QPointF(150, 40), "11:11", mono, Qt::black),
                     QFontMetricsF(mono).horizontalAdvance("11:11"));
}

TEST(Chiffres, TheShadowIsBlackBelowAndRight) {
    // White digits on a white ground leave no dark pixel of their own, so any that appear come
    // from the shadow.
    for (bool ombre : {false, true}) {
        QImage img(200, 80, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            dessiner_chiffres(p, QPointF(100, 40), "18:88", installee("Lato", 40), Qt::white, ombre);
        }
        // Counts pixels with a lightness below 40 out of 255, which leaves out the pale, blended
        // edges of the shadow.
        int noirs = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) noirs += img.pixelColor(x, y).lightness() < 40;
        EXPECT_EQ(noirs > 0, ombre);
    }
}

TEST(Polices, FirstInstalledFamilyElseTheFallback) {
    // An invented set of installed families makes the choice the same on every machine.
    const QSet<QString> machine{"Segoe UI", "Lato", "DejaVu Sans"};
    // Order of preference decides, not order of installation. When nothing matches, or no
    // preference is given, the fallback name comes back even though this set does not contain it.
    const struct {
        std::vector<std::string_view> preferences;
        QString attendue;
    } cas[] = {
        {{FAMILLES_TEXTE.begin(), FAMILLES_TEXTE.end()}, "Segoe UI"},
        {{FAMILLES_CHIFFRES.begin(), FAMILLES_CHIFFRES.end()}, "Lato"},
        {{"Montserrat", "SF Pro Text"}, "Helvetica Neue"},
        {{}, "Helvetica Neue"},
        {{"DejaVu Sans"}, "DejaVu Sans"},
    };
    for (const auto& c : cas) EXPECT_EQ(famille_choisie(c.preferences, machine), c.attendue);
    EXPECT_EQ(famille_choisie(FAMILLES_TEXTE, {}), "Helvetica Neue");
}

TEST(Polices, SizeAndStyle) {
    const struct {
        std::string_view style;
        bool gras, italique;
    } cas[] = {{"normal", false, false}, {"bold", true, false}, {"italic", false, true}, {"oblique", false, false}};
    // "oblique" is not one of the handled styles and gives a plain upright font.
    for (const auto& c : cas) {
        const QFont f = police(FAMILLES_TEXTE, 13, c.style);
        EXPECT_EQ(f.pixelSize(), 13);
        EXPECT_EQ(f.bold(), c.gras) << c.style;
        EXPECT_EQ(f.italic(), c.italique) << c.style;
    }
    // The installed set is read from the platform once and kept.
    EXPECT_EQ(&familles_installees(), &familles_installees());
    EXPECT_EQ(familles_installees().contains("Lato"), QFontDatabase::families().contains("Lato"));
    // QFont::family() returns the name that was requested, not the face Qt finally picks, so this
    // holds even where the fallback is not installed.
    EXPECT_EQ(police("Une famille absente", 11).family(), "Helvetica Neue");
}

TEST(Polices, OverlayTypefaces) {
    const struct {
        std::string_view cle, libelle;
    } cas[] = {{"rounded", "police_rounded"},
               {"mono", "police_mono"},
               {"condensed", "police_condensed"},
               {"serif", "police_rounded"},
               {"", "police_rounded"}};
    // An unknown key such as "serif", and the empty key, both end on the rounded choice.
    for (const auto& c : cas) EXPECT_EQ(police_overlay(c.cle).libelle, c.libelle) << c.cle;
    // With the faces shipped beside the program, the three choices look
    // different on any machine: none falls back to the same face as another.
    QSet<QString> vues;
    for (const StylePolice& s : POLICES_OVERLAY) {
        const QString famille = famille_choisie(s.familles, familles_installees());
        EXPECT_TRUE(familles_installees().contains(famille)) << s.cle << ": " << famille.toStdString();
        vues.insert(famille);
    }
    // The set drops duplicates, so its size equals the number of choices only when each one
    // resolved to a different family.
    EXPECT_EQ(vues.size(), static_cast<int>(POLICES_OVERLAY.size()));
}

}  // namespace
// The counter's glyphs, copied from images made once, land as text set
// directly would: at each scale, with a shadow or an outline, and a repaint
// of one digit's cell gives that cell as the whole counter drawn.
TEST(Chiffres, ASetOfDigitsDrawsAsTextWould) {
    const QFont f = installee("Montserrat", 34);
    // A single set serves all scales, shadows and outlines below, so images made for one
    // combination must not leak into another.
    const JeuChiffres jeu(f);
    const QColor encre(240, 180, 170);
    // Runs a drawing on a 232 x 98 logical area. At scale 1.5 the image has 348 x 147 real pixels,
    // and the device pixel ratio lets the drawing keep the same logical coordinates at every
    // scale.
    const auto image = [](double echelle, const std::function<void(QPainter&)>& dessin) {
        QImage img(static_cast<int>(232 * echelle), static_cast<int>(98 * echelle),
                   QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(echelle);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        dessin(p);
        return img;
    };
    // Returns the largest difference found in any one channel, alpha included, so a single wrong
    // pixel is not averaged away. The zone is in real pixels, and both of its ends are included,
    // as QRect defines right and bottom.
    const auto ecart = [](const QImage& a, const QImage& b, const QRect& zone) {
        int pire = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) {
                const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
                pire = std::max({pire, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                 std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
            }
        return pire;
    };
    for (const double echelle : {1.0, 1.5, 2.0})
        for (const bool ombre : {false, true})
            for (const double trait : {0.0, 1.7}) {
                SCOPED_TRACE(testing::Message()
                             << "scale " << echelle << ", shadow " << ombre << ", outline " << trait);
                const Contour contour{QColor(40, 40, 50), trait};
                // A fractional centre makes the glyphs fall between whole pixels, the case where
                // copied images could drift from text.
                const QPointF centre(116.3, 29.6);
                const QImage texte = image(
                    echelle, [&](QPainter& p) { dessiner_chiffres(p, centre, "25:00", f, encre, ombre, contour); });
                const QImage jeu_entier =
                    image(echelle, [&](QPainter& p) { jeu.dessiner(p, centre, "25:00", encre, ombre, contour); });
                // Copying ready-made glyphs may round edge pixels a little differently from text,
                // hence the tolerance of 8 out of 255 per channel.
                EXPECT_LE(ecart(texte, jeu_entier, texte.rect()), 8);
                // The last digit's cell, repainted over a clean background.
                const double l = jeu.largeur("25:00");
                // The text is centred, so it ends at half its width to the right of the centre;
                // the last cell starts one digit width before that end.
                const QRectF cellule(centre.x() + l / 2 - jeu.largeur("0"), 0, jeu.largeur("0"), 98);
                const QImage morceau = image(echelle, [&](QPainter& p) {
                    p.setClipRect(cellule);
                    jeu.dessiner(p, centre, "25:00", encre, ombre, contour);
                });
                // Only pixels lying wholly inside the cell are compared. A left edge at 100.3 and
                // scale 1.5 falls at 150.45, so the comparison starts at 151; the right side drops
                // its partial pixel likewise, because the clip may cut through it.
                const QRect pixels(QPoint(static_cast<int>(std::ceil(cellule.left() * echelle)), 0),
                                   QPoint(static_cast<int>(cellule.right() * echelle) - 1, texte.height() - 1));
                // No tolerance here: both images come from the same set, so a partial repaint must
                // match the full one exactly or a seam would show around the digit.
                EXPECT_EQ(ecart(morceau, jeu_entier, pixels), 0);
            }
}

}  // namespace korvel
