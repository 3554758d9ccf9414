// Draws Korvel's icons into icone/: the window icon, the Windows icon file,
// the macOS menu-bar template and the freedesktop theme icons (PNG sizes and
// one SVG). Run it again after changing the drawing and commit the files.
//
//     cmake --build build --target korvel_icones
//     ./build/korvel_icones [folder]
//
// The mark is a dark rounded tile holding a ring: a long coral arc for the
// work and a short mint arc for the break that follows, with a light dot in
// the middle. Every size has its own row of measures below instead of a
// shrunk copy of the large drawing: small sizes get relatively thicker
// strokes, and every edge that can sits on whole pixels. Up to 24 px, the
// round arc ends become straight cuts along the axes and the dot a square,
// which stay sharp where curves would turn to grey.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Dark theme palette and phase accents.
constexpr const char* FOND = "#0f1320";     // bg
constexpr const char* CARTE = "#171c2c";    // card: top of the tile
constexpr const char* BORD = "#2a3247";     // separator: the tile's edge on dark panels
constexpr const char* TEXTE = "#eaeef7";    // text
constexpr const char* TRAVAIL = "#ff7d63";  // work
constexpr const char* PAUSE = "#3ddba0";    // short break

// Where the work arc ends and the break arc begins, in degrees clockwise from
// twelve o'clock. On a quarter, both joints lie along the pixel grid.
constexpr double FIN_TRAVAIL = 270.0;

// Measures of one size, in pixels of that size. The ring's inner and outer
// edges (rayon -/+ epaisseur / 2) fall on whole pixels, like the tile's sides.
struct Mesures {
    int cote;
    double marge;      // tile inset from the canvas edge
    double arrondi;    // tile corner radius
    double bord;       // width of the tile's lighter edge; 0 for none
    double rayon;      // radius of the ring's centre line
    double epaisseur;  // ring width
    double jour;       // clear space between the two arcs
    bool net;          // small size: flat arc ends along the grid, square dot
    double point;      // radius (half side) of the centre dot; 0 for none
};

// clang-format off
constexpr Mesures MESURES[] = {
    // cote marge arrondi bord rayon epaisseur jour  net    point
    {16,    0,    3.5,    1,   4.5,  3,        2,    true,  1},
    {22,    1,    4.5,    1,   5.5,  3,        2,    true,  1},
    {24,    1,    5,      1,   6,    4,        2,    true,  1},
    {32,    1,    7,      1,   7.5,  5,        2,    false, 2},
    {48,    2,    10,     1,   11.5, 7,        2.5,  false, 3},
    {64,    3,    13,     1,   16,   8,        3,    false, 4},
    {128,   6,    26,     1.5, 31,   14,       5,    false, 7},
    {256,   12,   52,     2,   62,   28,       10,   false, 14},
    {512,   24,   104,    3,   124,  56,       20,   false, 28},
};
// clang-format on

// The menu-bar logo: 36 px drawn at 18 points, the ring alone in black.
constexpr Mesures GABARIT = {36, 0, 0, 0, 13, 4, 3, false, 2.5};

const Mesures& mesures(int cote) {
    for (const auto& m : MESURES)
        if (m.cote == cote) return m;
    std::fprintf(stderr, "no measures for %d px\n", cote);
    std::abort();
}

// From `debut` to `fin` on the dial, in degrees clockwise from twelve o'clock.
struct Arc {
    double debut;
    double fin;
    QColor couleur;
};

struct Tuile {
    QRectF rect;
    double arrondi;
    QColor haut, bas;  // vertical gradient
    QColor bord;
    double largeur_bord;
};

// Everything one image shows, in its own pixels; painted by QPainter and
// written as SVG from the same numbers.
struct Dessin {
    int cote;
    std::optional<Tuile> tuile;
    QPointF centre;
    double rayon;
    double epaisseur;
    double jour;
    bool net;
    std::vector<Arc> arcs;  // end to end around the ring, before the gaps
    double point;
    QColor couleur_point;
};

Dessin anneau(const Mesures& m, const QColor& travail, const QColor& pause, const QColor& point) {
    const double c = m.cote / 2.0;
    return {.cote = m.cote,
            .tuile = std::nullopt,
            .centre = QPointF(c, c),
            .rayon = m.rayon,
            .epaisseur = m.epaisseur,
            .jour = m.jour,
            .net = m.net,
            .arcs = {{0, FIN_TRAVAIL, travail}, {FIN_TRAVAIL, 360, pause}},
            .point = m.point,
            .couleur_point = point};
}

Dessin icone(const Mesures& m) {
    Dessin d = anneau(m, QColor(TRAVAIL), QColor(PAUSE), QColor(TEXTE));
    const double l = m.cote - 2 * m.marge;
    d.tuile = Tuile{QRectF(m.marge, m.marge, l, l), m.arrondi, QColor(CARTE), QColor(FOND), QColor(BORD), m.bord};
    return d;
}

// A template image for the macOS menu bar: only black and alpha, which the
// system tints. The break arc is lighter, as the mint is on the tile.
Dessin gabarit() {
    QColor pause(Qt::black);
    pause.setAlphaF(0.5);
    return anneau(GABARIT, Qt::black, pause, Qt::black);
}

// The unit vector towards `angle` on the dial, y down.
QPointF direction(double angle) {
    const double a = qDegreesToRadians(angle);
    return QPointF(std::sin(a), -std::cos(a));
}

// A round-ended arc stops short of its nominal ends so that `jour` pixels
// stay clear between two neighbours, the round ends included.
Arc raccourci(const Dessin& d, const Arc& a) {
    const double retrait = qRadiansToDegrees((d.jour / 2 + d.epaisseur / 2) / d.rayon);
    return {a.debut + retrait, a.fin - retrait, a.couleur};
}

// A flat-ended arc as a filled shape: the ring cut by lines parallel to the
// joint's radius, so that a joint along an axis is a crisp gap of `jour`
// whole pixels instead of a wedge.
QPainterPath secteur(const Dessin& d, const Arc& a) {
    const QPointF c = d.centre;
    const double loin = d.cote;  // beyond the ring
    auto normale = [](double angle) { return direction(angle + 90); };
    QPolygonF coin;
    coin << c + normale(a.debut) * d.jour / 2;
    for (double t = a.debut; t < a.fin; t += 15) coin << c + normale(a.debut) * d.jour / 2 + direction(t) * loin;
    coin << c - normale(a.fin) * d.jour / 2 + direction(a.fin) * loin;
    coin << c - normale(a.fin) * d.jour / 2;
    QPainterPath anneau;
    const double dehors = d.rayon + d.epaisseur / 2, dedans = d.rayon - d.epaisseur / 2;
    anneau.addEllipse(c, dehors, dehors);
    anneau.addEllipse(c, dedans, dedans);  // odd-even fill: the hole
    QPainterPath part;
    part.addPolygon(coin);
    part.closeSubpath();
    return anneau.intersected(part);
}

QImage peindre(const Dessin& d) {
    QImage image(d.cote, d.cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (d.tuile) {
        const Tuile& t = *d.tuile;
        QLinearGradient degrade(t.rect.topLeft(), t.rect.bottomLeft());
        degrade.setColorAt(0, t.haut);
        degrade.setColorAt(1, t.bas);
        p.setPen(Qt::NoPen);
        p.setBrush(degrade);
        p.drawRoundedRect(t.rect, t.arrondi, t.arrondi);
        if (t.largeur_bord > 0) {
            // Stroked inside the tile so that its outline stays on the grid.
            const double h = t.largeur_bord / 2;
            p.setPen(QPen(t.bord, t.largeur_bord));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(t.rect.adjusted(h, h, -h, -h), t.arrondi - h, t.arrondi - h);
        }
    }
    for (const Arc& nominal : d.arcs) {
        if (d.net) {
            p.setPen(Qt::NoPen);
            p.setBrush(nominal.couleur);
            p.drawPath(secteur(d, nominal));
            continue;
        }
        const Arc a = raccourci(d, nominal);
        QPen stylo(a.couleur, d.epaisseur);
        stylo.setCapStyle(Qt::RoundCap);
        p.setPen(stylo);
        p.setBrush(Qt::NoBrush);
        const QRectF cercle(d.centre.x() - d.rayon, d.centre.y() - d.rayon, 2 * d.rayon, 2 * d.rayon);
        // QPainterPath counts counter-clockwise from three o'clock.
        QPainterPath chemin;
        chemin.arcMoveTo(cercle, 90.0 - a.debut);
        chemin.arcTo(cercle, 90.0 - a.debut, -(a.fin - a.debut));
        p.drawPath(chemin);
    }
    if (d.point > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(d.couleur_point);
        const QRectF r(d.centre.x() - d.point, d.centre.y() - d.point, 2 * d.point, 2 * d.point);
        if (d.net)
            p.drawRect(r);
        else
            p.drawEllipse(r);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Numbers for the SVG: at most three decimals, no trailing zeros.
QString nombre(double v) {
    QString s = QString::number(std::round(v * 1000) / 1000, 'f', 3);
    while (s.endsWith('0')) s.chop(1);
    if (s.endsWith('.')) s.chop(1);
    return s == "-0" ? "0" : s;
}

QString couleur_svg(const QColor& c) { return c.name(QColor::HexRgb); }

// Written from the measures of a large size: round arc ends only.
QByteArray svg(const Dessin& d) {
    if (d.net) {
        std::fprintf(stderr, "the SVG takes a size with round arc ends\n");
        std::abort();
    }
    const QString n = nombre(d.cote);
    QString s;
    s +=
        QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n").arg(n);
    if (d.tuile) {
        const Tuile& t = *d.tuile;
        s += "  <defs>\n"
             "    <linearGradient id=\"tuile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n";
        s += QString("      <stop offset=\"0\" stop-color=\"%1\"/>\n").arg(couleur_svg(t.haut));
        s += QString("      <stop offset=\"1\" stop-color=\"%1\"/>\n").arg(couleur_svg(t.bas));
        s += "    </linearGradient>\n"
             "  </defs>\n";
        s += QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"url(#tuile)\"/>\n")
                 .arg(nombre(t.rect.x()), nombre(t.rect.y()), nombre(t.rect.width()), nombre(t.rect.height()),
                      nombre(t.arrondi));
        if (t.largeur_bord > 0) {
            const QRectF r =
                t.rect.adjusted(t.largeur_bord / 2, t.largeur_bord / 2, -t.largeur_bord / 2, -t.largeur_bord / 2);
            s += QString(
                     "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"none\" stroke=\"%6\" "
                     "stroke-width=\"%7\"/>\n")
                     .arg(nombre(r.x()), nombre(r.y()), nombre(r.width()), nombre(r.height()),
                          nombre(t.arrondi - t.largeur_bord / 2), couleur_svg(t.bord), nombre(t.largeur_bord));
        }
    }
    for (const Arc& nominal : d.arcs) {
        const Arc a = raccourci(d, nominal);
        const QPointF debut = d.centre + direction(a.debut) * d.rayon;
        const QPointF fin = d.centre + direction(a.fin) * d.rayon;
        const bool grand = a.fin - a.debut > 180.0;
        // Sweep flag 1 turns clockwise on a y-down canvas.
        s += QString(
                 "  <path d=\"M%1 %2A%3 %3 0 %4 1 %5 %6\" fill=\"none\" stroke=\"%7\" stroke-width=\"%8\" "
                 "stroke-linecap=\"round\"/>\n")
                 .arg(nombre(debut.x()), nombre(debut.y()), nombre(d.rayon), grand ? "1" : "0", nombre(fin.x()),
                      nombre(fin.y()), couleur_svg(a.couleur), nombre(d.epaisseur));
    }
    if (d.point > 0)
        s += QString("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                 .arg(nombre(d.centre.x()), nombre(d.centre.y()), nombre(d.point), couleur_svg(d.couleur_point));
    s += "</svg>\n";
    return s.toUtf8();
}

QByteArray png(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, "PNG")) {
        std::fprintf(stderr, "cannot encode a %d px PNG\n", image.width());
        std::abort();
    }
    return octets;
}

void mot16(QByteArray& b, quint32 v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

void mot32(QByteArray& b, quint32 v) {
    mot16(b, v & 0xffff);
    mot16(b, v >> 16);
}

// An uncompressed 32-bit icon image: a BITMAPINFOHEADER of twice the height,
// the BGRA rows from the bottom up, then the 1-bit AND mask that systems
// without alpha use (1 = transparent), rows padded to 32 bits.
QByteArray dib(const QImage& image) {
    const int l = image.width(), h = image.height();
    const int ligne_masque = (l + 31) / 32 * 4;
    QByteArray b;
    mot32(b, 40);
    mot32(b, l);
    mot32(b, 2 * h);
    mot16(b, 1);   // planes
    mot16(b, 32);  // bits per pixel
    mot32(b, 0);   // BI_RGB
    mot32(b, l * h * 4 + ligne_masque * h);
    for (int i = 0; i < 4; ++i) mot32(b, 0);  // resolution and palette: unused
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < l; ++x) {
            const QRgb c = image.pixel(x, y);
            b.append(char(qBlue(c)));
            b.append(char(qGreen(c)));
            b.append(char(qRed(c)));
            b.append(char(qAlpha(c)));
        }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray ligne(ligne_masque, '\0');
        for (int x = 0; x < l; ++x)
            if (qAlpha(image.pixel(x, y)) == 0) ligne[x / 8] = char(ligne[x / 8] | (0x80 >> (x % 8)));
        b.append(ligne);
    }
    return b;
}

// An ICO file: small images as bitmaps, which every Windows reads, the large
// ones as PNG, which Windows reads since Vista and which keeps 256 px small.
QByteArray ico(const std::vector<QImage>& images) {
    std::vector<QByteArray> corps;
    for (const QImage& im : images) corps.push_back(im.width() <= 48 ? dib(im) : png(im));
    QByteArray b;
    mot16(b, 0);  // reserved
    mot16(b, 1);  // icon
    mot16(b, quint32(images.size()));
    quint32 position = 6 + 16 * quint32(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const int cote = images[i].width();
        b.append(char(cote >= 256 ? 0 : cote));  // 0 stands for 256
        b.append(char(cote >= 256 ? 0 : cote));
        b.append('\0');  // no palette
        b.append('\0');
        mot16(b, 1);   // planes
        mot16(b, 32);  // bits per pixel
        mot32(b, quint32(corps[i].size()));
        mot32(b, position);
        position += quint32(corps[i].size());
    }
    for (const QByteArray& c : corps) b.append(c);
    return b;
}

bool ecrire(const QString& chemin, const QByteArray& octets) {
    if (!QDir().mkpath(QFileInfo(chemin).path())) return false;
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size() && f.flush();
}

}  // namespace

int main(int argc, char** argv) {
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KORVEL_ICONES);
    std::vector<std::pair<QString, QByteArray>> fichiers;

    for (const Mesures& m : MESURES) {
        const QString taille = QString("%1x%1").arg(m.cote);
        fichiers.emplace_back("hicolor/" + taille + "/apps/korvel.png", png(peindre(icone(m))));
    }
    fichiers.emplace_back("hicolor/scalable/apps/korvel.svg", svg(icone(mesures(128))));
    fichiers.emplace_back("korvel-128.png", png(peindre(icone(mesures(128)))));

    std::vector<QImage> windows;
    for (int cote : {16, 24, 32, 48, 64, 128, 256}) windows.push_back(peindre(icone(mesures(cote))));
    fichiers.emplace_back("Korvel.ico", ico(windows));

    fichiers.emplace_back("barre-menus@2x.png", png(peindre(gabarit())));

    for (const auto& [nom, octets] : fichiers) {
        const QString chemin = dossier + '/' + nom;
        if (!ecrire(chemin, octets)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            return 1;
        }
    }
    return 0;
}
