// The break pictures as they lie in the repository: they have no background
// of their own and must read on the card of either theme.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>

#include "breaks/catalogue.h"

namespace korvel {
namespace {

const QString DOSSIER = QStringLiteral(KORVEL_CONTENUS_SOURCE "/illustrations");

double luminance(QRgb c) {
    auto canal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

double contraste(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList images() { return QDir(DOSSIER).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name); }

TEST(Illustrations, CornersAreTransparentAndStrokesReadOnBothCards) {
    const QRgb cartes[] = {qRgb(0xff, 0xff, 0xff), qRgb(0x17, 0x1c, 0x2c)};
    const QStringList noms = images();
    ASSERT_FALSE(noms.isEmpty());
    for (const QString& nom : noms) {
        SCOPED_TRACE(nom.toStdString());
        const QImage image = QImage(DOSSIER + '/' + nom).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.hasAlphaChannel());
        // The panel rounds the corners over the card: nothing may show there.
        const int n = image.width() / 20;
        for (int y : {0, image.height() - n})
            for (int x : {0, image.width() - n})
                for (int dy = 0; dy < n; ++dy)
                    for (int dx = 0; dx < n; ++dx)
                        ASSERT_EQ(qAlpha(image.pixel(x + dx, y + dy)), 0) << x + dx << "," << y + dy;
        // Whatever is drawn solid keeps 3:1 against both cards; soft fills are translucent.
        double pire = 21;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                if (qAlpha(px) < 255) continue;
                for (QRgb carte : cartes) pire = std::min(pire, contraste(px, carte));
            }
        EXPECT_GE(pire, 3.0);
    }
}

// Every break of either catalogue shows a picture.
TEST(Illustrations, EveryBreakHasAPicture) {
    for (const char* langue : {"fr", "en"}) {
        const auto contenus = load_contenus(KORVEL_CONTENUS_SOURCE, langue);
        ASSERT_FALSE(contenus.pauses.empty()) << langue;
        for (const auto& p : contenus.pauses) {
            SCOPED_TRACE(std::string(langue) + " " + p.id.value_or("?"));
            EXPECT_TRUE(chemin_illustration(KORVEL_CONTENUS_SOURCE, p.id.value_or("")));
        }
    }
}

}  // namespace
}  // namespace korvel
