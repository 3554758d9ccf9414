// The icons delivered with the program, as they lie in the repository. The
// Windows icon file is assembled by hand, so its entries are read back here
// and compared with the theme PNGs drawn from the same measures.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>

namespace korvel {
namespace {

// The folder comes from a macro set by the build, so the tests read the repository's own files
// wherever they are run from.
const QString ICONE = QStringLiteral(KORVEL_ICONE_SOURCE);

// Gives an empty array when the file cannot be opened, after recording the failure. Callers
// therefore check the size before they index.
QByteArray lire(const QString& chemin) {
    QFile f(ICONE + '/' + chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    return f.readAll();
}

// arg() replaces every %1, so 16 gives /hicolor/16x16/apps/korvel.png. A file that is absent gives
// a null image, which the size checks catch.
QImage theme(int cote) { return QImage(ICONE + QString("/hicolor/%1x%1/apps/korvel.png").arg(cote)); }

// Reads a little-endian number of up to four bytes, starting from the last byte, which is the
// highest: 00 01 gives 256. The caller makes sure that i + octets stays inside the array.
uint32_t mot(const QByteArray& b, qsizetype i, int octets) {
    uint32_t v = 0;
    for (int k = octets - 1; k >= 0; --k) v = v << 8 | uint8_t(b[i + k]);
    return v;
}

// An uncompressed entry: header, BGRA rows from the bottom, then the AND mask.
QImage bitmap(const QByteArray& b, int cote) {
    if (b.size() < 40) {
        ADD_FAILURE() << "entry of " << cote << " px too short";
        return {};
    }
    EXPECT_EQ(mot(b, 0, 4), 40u);
    EXPECT_EQ(mot(b, 4, 4), uint32_t(cote));
    EXPECT_EQ(mot(b, 8, 4), uint32_t(2 * cote)) << "image and mask";
    EXPECT_EQ(mot(b, 14, 2), 32u);
    // Mask rows hold one bit per pixel and are padded to four bytes: 24 pixels take 55 / 32 * 4 =
    // 4 bytes, 48 take 79 / 32 * 4 = 8.
    const qsizetype ligne_masque = (cote + 31) / 32 * 4;
    EXPECT_EQ(b.size(), 40 + cote * cote * 4 + ligne_masque * cote);
    // EXPECT records a failure and goes on, so this return is what keeps the loops below inside
    // the array.
    if (b.size() != 40 + cote * cote * 4 + ligne_masque * cote) return {};
    QImage image(cote, cote, QImage::Format_ARGB32);
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) {
            // Rows are stored from the bottom: y = 0 reads the last one. Each pixel is blue,
            // green, red, alpha, hence the reversed indices.
            const qsizetype i = 40 + (qsizetype(cote - 1 - y) * cote + x) * 4;
            const int a = uint8_t(b[i + 3]);
            image.setPixel(x, y, qRgba(uint8_t(b[i + 2]), uint8_t(b[i + 1]), uint8_t(b[i]), a));
            const qsizetype m = 40 + qsizetype(cote) * cote * 4 + (cote - 1 - y) * ligne_masque + x / 8;
            // The leftmost pixel is the highest bit: x = 9 is bit 0x40 of the row's second byte. A
            // set bit must mean a wholly transparent pixel, and nothing else.
            const bool masque = uint8_t(b[m]) & (0x80 >> (x % 8));
            EXPECT_EQ(masque, a == 0) << "mask at " << x << "," << y << " of " << cote;
        }
    return image;
}

TEST(Icones, WindowsFileHoldsEveryTileSize) {
    const QByteArray ico = lire("Korvel.ico");
    ASSERT_GE(ico.size(), 6);
    EXPECT_EQ(mot(ico, 0, 2), 0u);
    EXPECT_EQ(mot(ico, 2, 2), 1u) << "icon, not cursor";
    const int tailles[] = {16, 24, 32, 48, 64, 128, 256};
    ASSERT_EQ(mot(ico, 4, 2), std::size(tailles));
    ASSERT_GE(ico.size(), 6 + 16 * qsizetype(std::size(tailles)));
    // The first image begins right after the directory: 6 + 16 × 7 = 118. Each turn then moves
    // suite to the end of its image.
    qsizetype suite = 6 + 16 * std::size(tailles);
    for (size_t i = 0; i < std::size(tailles); ++i) {
        const int cote = tailles[i];
        SCOPED_TRACE(cote);
        const qsizetype e = 6 + 16 * i;
        // The width has a single byte, which cannot hold 256; the remainder writes it as 0 and
        // leaves the other sizes unchanged.
        EXPECT_EQ(uint8_t(ico[e]), cote % 256) << "width, 0 for 256";
        EXPECT_EQ(uint8_t(ico[e + 1]), cote % 256);
        EXPECT_EQ(mot(ico, e + 4, 2), 1u);
        EXPECT_EQ(mot(ico, e + 6, 2), 32u);
        const qsizetype longueur = mot(ico, e + 8, 4), debut = mot(ico, e + 12, 4);
        EXPECT_EQ(debut, suite) << "entries follow each other";
        // Must stop the test, since mid() would cut a longer entry short without a word.
        ASSERT_LE(debut + longueur, ico.size());
        suite = debut + longueur;

        const QByteArray corps = ico.mid(debut, longueur);
        // An entry is either a whole PNG, known by its signature, or a bare bitmap. Both are
        // brought to ARGB32, like the theme image, so that the comparison is about pixels and not
        // about formats.
        const QImage image = corps.startsWith("\x89PNG")
                                 ? QImage::fromData(corps, "PNG").convertToFormat(QImage::Format_ARGB32)
                                 : bitmap(corps, cote);
        ASSERT_EQ(image.size(), QSize(cote, cote));
        EXPECT_TRUE(image == theme(cote).convertToFormat(QImage::Format_ARGB32)) << "same pixels as the theme icon";
    }
    // Nothing may follow the last image.
    EXPECT_EQ(suite, ico.size());
}

TEST(Icones, ThemeAndWindowImagesHaveTheirSize) {
    for (int cote : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QImage image = theme(cote);
        EXPECT_EQ(image.size(), QSize(cote, cote)) << cote;
        EXPECT_TRUE(image.hasAlphaChannel()) << cote;
    }
    EXPECT_TRUE(QImage(ICONE + "/korvel-128.png") == theme(128));
    EXPECT_TRUE(lire("hicolor/scalable/apps/korvel.svg").startsWith("<svg "));
}

// The menu bar tints a template image through its alpha alone.
TEST(Icones, MenuBarLogoIsBlackOnTransparent) {
    const QImage logo = QImage(ICONE + "/barre-menus@2x.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(logo.size(), QSize(36, 36));
    int visibles = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb p = logo.pixel(x, y);
            // The mask drops the alpha byte, so even invisible pixels must be black.
            EXPECT_EQ(p & 0xffffff, 0u) << x << "," << y;
            visibles += qAlpha(p) > 0;
        }
    EXPECT_GT(visibles, 0);
    // A transparent corner, together with some visible pixels, rules out both a filled square and
    // an empty image.
    EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);
}

}  // namespace
}  // namespace korvel
