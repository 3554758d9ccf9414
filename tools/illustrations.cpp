// Draws the break illustrations into contenus/illustrations: one square PNG
// per break and its double-resolution twin (name@2x.png). Run it again after
// changing a drawing and commit the files; the program only reads them.
//
//     cmake --build build --target korvel_illustrations
//     ./build/korvel_illustrations [folder]

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QtMath>

#include <cstdio>

namespace {

// Colours of the light palette and the light phase accents; the picture is
// opaque, so one image serves both themes.
constexpr const char* FOND = "#f2f4f8";         // bg
constexpr const char* PAPIER = "#ffffff";       // card
constexpr const char* ENCRE = "#0f1320";        // text
constexpr const char* DISCRET = "#5b6478";      // muted
constexpr const char* TRAIT_LEGER = "#d3d9e6";  // track

// One accent per category.
constexpr const char* BLEU = "#1966e7";    // yeux (long break)
constexpr const char* VERT = "#0a7d5b";    // corps (short break)
constexpr const char* VIOLET = "#8a3af0";  // mental (lunch)
constexpr const char* ORANGE = "#cc3712";  // energie (work)
constexpr const char* ROSE = "#e0347a";    // emotionnel (swatch)

// Drawings are made on a 100 x 100 grid.
constexpr double TRAIT = 2.6;

struct Style {
    QColor accent;
    QColor encre{ENCRE};
    QColor discret{DISCRET};
    QColor papier{PAPIER};
};

QColor eclairci(const QColor& c, double t) {
    auto canal = [t](int v) { return qRound(v + (255 - v) * t); };
    return QColor(canal(c.red()), canal(c.green()), canal(c.blue()));
}

QPen stylo(const QColor& c, double largeur = TRAIT) {
    QPen p(c, largeur);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QPen pointille(const QColor& c, double largeur = TRAIT) {
    QPen p = stylo(c, largeur);
    p.setDashPattern({0.1, 2.2});
    return p;
}

// Strokes `chemin` and puts an open arrowhead at its end.
void fleche(QPainter& p, const QPainterPath& chemin, const QColor& c, double largeur = TRAIT) {
    p.setPen(stylo(c, largeur));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    const QPointF bout = chemin.pointAtPercent(1.0);
    const double angle = qDegreesToRadians(chemin.angleAtPercent(1.0));
    // angleAtPercent counts counter-clockwise with y up; the canvas has y down.
    const QPointF dir(std::cos(angle), -std::sin(angle));
    const QPointF normale(-dir.y(), dir.x());
    const double l = 5.0;
    QPainterPath tete;
    tete.moveTo(bout - dir * l + normale * l * 0.75);
    tete.lineTo(bout);
    tete.lineTo(bout - dir * l - normale * l * 0.75);
    p.drawPath(tete);
}

QPainterPath capsule(QPointF a, QPointF b, double largeur) {
    QPainterPath ligne;
    ligne.moveTo(a);
    ligne.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(largeur);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(ligne).simplified();
}

void forme(QPainter& p, const QPainterPath& chemin, const QColor& fond, const QColor& trait) {
    p.setBrush(fond);
    p.setPen(stylo(trait));
    p.drawPath(chemin);
}

// Looking far away for twenty seconds: an eye, a window, the far point.
void regarder_loin(QPainter& p, const Style& s) {
    const QRectF fenetre(38, 14, 48, 44);
    p.setPen(stylo(s.encre));
    p.setBrush(s.papier);
    p.drawRoundedRect(fenetre, 4, 4);
    p.save();
    p.setClipRect(fenetre.adjusted(1.5, 1.5, -1.5, -1.5));
    QPainterPath collines;
    collines.moveTo(38, 46);
    collines.cubicTo(50, 36, 58, 44, 66, 40);
    collines.cubicTo(74, 36, 80, 38, 86, 42);
    p.setPen(stylo(s.discret, 2.0));
    p.drawPath(collines);
    p.setPen(Qt::NoPen);
    p.setBrush(eclairci(s.accent, 0.55));
    p.drawEllipse(QPointF(74, 26), 5, 5);
    p.restore();
    p.setPen(stylo(s.encre, 2.0));
    p.drawLine(QPointF(62, 14), QPointF(62, 58));
    p.drawLine(QPointF(38, 36), QPointF(86, 36));
    p.setPen(stylo(s.encre));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(fenetre, 4, 4);

    // The line of sight reaches the hills.
    p.setPen(pointille(s.accent));
    p.drawLine(QPointF(38, 68), QPointF(66, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    p.drawEllipse(QPointF(68, 42.5), 2.6, 2.6);

    QPainterPath oeil;
    oeil.moveTo(12, 74);
    oeil.quadTo(29, 58, 46, 74);
    oeil.quadTo(29, 90, 12, 74);
    forme(p, oeil, s.papier, s.encre);
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    p.drawEllipse(QPointF(31, 72), 6.5, 6.5);
    p.setBrush(s.encre);
    p.drawEllipse(QPointF(32.5, 70.5), 2.6, 2.6);
}

// Chin tuck: the head slides back over the shoulders.
void rentrer_menton(QPainter& p, const Style& s) {
    // Where the head was, craning towards the screen.
    p.setPen(pointille(s.discret, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(56, 38), 16, 16);

    QPainterPath buste;
    buste.moveTo(18, 96);
    buste.cubicTo(20, 74, 30, 68, 44, 66);
    buste.lineTo(52, 66);
    buste.cubicTo(66, 68, 74, 76, 76, 96);
    forme(p, buste, s.papier, s.encre);
    p.setPen(stylo(s.encre));
    p.drawLine(QPointF(44, 53), QPointF(44, 66));
    p.drawLine(QPointF(54, 53), QPointF(53, 66));

    QPainterPath tete;
    tete.addEllipse(QPointF(48, 38), 16, 16);
    QPainterPath nez;
    nez.moveTo(62, 34);
    nez.lineTo(68, 41);
    nez.lineTo(62, 43);
    nez.closeSubpath();
    forme(p, tete.united(nez), s.papier, s.encre);
    p.setPen(stylo(s.encre, 2.0));
    p.drawArc(QRectF(41, 34, 6, 8), 90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(s.encre);
    p.drawEllipse(QPointF(57, 34), 1.6, 1.6);

    QPainterPath recul;
    recul.moveTo(88, 46);
    recul.lineTo(74, 46);
    fleche(p, recul, s.accent, 3.0);
}

// Standing back bend, hands in the small of the back.
void extension_debout(QPainter& p, const Style& s) {
    p.setPen(stylo(s.discret, 2.0));
    p.drawLine(QPointF(18, 92), QPointF(82, 92));

    const QColor corps = s.encre;
    const double membre = 5.0;
    p.setPen(stylo(corps, membre));
    p.setBrush(Qt::NoBrush);
    // Legs straight, slightly apart.
    p.drawLine(QPointF(52, 58), QPointF(47, 90));
    p.drawLine(QPointF(52, 58), QPointF(58, 90));
    // Chest forward, the upper back curving behind the hips.
    QPainterPath dos;
    dos.moveTo(52, 58);
    dos.cubicTo(58, 48, 50, 36, 38.5, 28.5);
    p.drawPath(dos);
    // Arms fold to the lower back.
    QPainterPath bras;
    bras.moveTo(43, 34);
    bras.lineTo(33, 45);
    bras.lineTo(48, 55);
    p.drawPath(bras);
    // Face up and to the right, so that the bend reads backwards.
    QPainterPath tete;
    tete.addEllipse(QPointF(36, 21), 8.5, 8.5);
    QPainterPath nez;
    nez.moveTo(42.0, 15.0);
    nez.lineTo(47.7, 14.3);
    nez.lineTo(44.2, 18.8);
    nez.closeSubpath();
    forme(p, tete.united(nez), s.papier, corps);

    QPainterPath arc;
    arc.moveTo(66, 62);
    arc.cubicTo(72, 46, 66, 28, 54, 18);
    fleche(p, arc, s.accent, 3.0);
}

// Tendon glides: an open hand, its fingers about to curl.
void glissement_tendons(QPainter& p, const Style& s) {
    QPainterPath main;
    main.addRoundedRect(QRectF(33, 50, 32, 32), 10, 10);
    main = main.united(capsule({38, 54}, {37, 27}, 8));
    main = main.united(capsule({46, 54}, {46, 21}, 8));
    main = main.united(capsule({54, 54}, {55, 24}, 8));
    main = main.united(capsule({61, 58}, {63, 33}, 7.5));
    main = main.united(capsule({38, 72}, {24, 56}, 9));
    QPainterPath poignet;
    poignet.addRect(QRectF(39, 76, 22, 22));
    main = main.united(poignet).simplified();
    forme(p, main, s.papier, s.encre);

    p.setPen(stylo(s.discret, 1.6));
    for (const auto& [x, y] : {std::pair{37.5, 40.0}, {46.0, 35.0}, {54.8, 38.0}, {62.3, 45.0}})
        p.drawLine(QPointF(x - 2.2, y), QPointF(x + 2.2, y));
    p.drawLine(QPointF(42, 62), QPointF(56, 62));

    QPainterPath pli;
    pli.moveTo(74, 20);
    pli.cubicTo(86, 24, 88, 42, 76, 50);
    fleche(p, pli, s.accent, 3.0);
    QPainterPath pli2;
    pli2.moveTo(22, 30);
    pli2.cubicTo(14, 36, 14, 44, 20, 48);
    fleche(p, pli2, s.accent, 3.0);
}

// Emptying one's head onto paper: a page of jottings, one of them circled.
void vider_sur_papier(QPainter& p, const Style& s) {
    p.save();
    p.translate(48, 52);
    p.rotate(-6);
    const QRectF feuille(-26, -34, 52, 68);
    p.setPen(stylo(s.encre));
    p.setBrush(s.papier);
    p.drawRoundedRect(feuille, 3, 3);
    p.setPen(stylo(s.discret, 2.2));
    const double lignes[][2] = {{-18, 10}, {-18, 16}, {-18, 4}, {-18, 14}, {-18, 8}, {-18, 12}};
    for (int i = 0; i < 6; ++i) {
        const double y = -24 + i * 9.5;
        QPainterPath trait;
        trait.moveTo(lignes[i][0], y);
        trait.cubicTo(-8, y - 1.5, 0, y + 1.5, lignes[i][1], y);
        p.drawPath(trait);
    }
    p.setPen(stylo(s.accent, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-2, -24 + 2 * 9.5), 22, 6);
    p.restore();

    // The pencil.
    p.save();
    p.translate(78, 70);
    p.rotate(35);
    QPainterPath crayon;
    crayon.addRoundedRect(QRectF(-4, -24, 8, 30), 2, 2);
    QPainterPath pointe;
    pointe.moveTo(-4, 6);
    pointe.lineTo(0, 14);
    pointe.lineTo(4, 6);
    pointe.closeSubpath();
    forme(p, crayon.united(pointe), s.papier, s.encre);
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    p.drawEllipse(QPointF(0, 12), 1.6, 1.6);
    p.setPen(stylo(s.encre, 2.0));
    p.drawLine(QPointF(-4, -17), QPointF(4, -17));
    p.restore();
}

// Two minutes of brisk walking.
void marcher(QPainter& p, const Style& s) {
    p.setPen(stylo(s.discret, 2.0));
    p.drawLine(QPointF(16, 90), QPointF(86, 90));

    const double membre = 5.0;
    p.setPen(stylo(s.encre, membre));
    p.setBrush(Qt::NoBrush);
    QPainterPath jambes;
    jambes.moveTo(38, 89);
    jambes.lineTo(44, 72);
    jambes.lineTo(52, 56);
    jambes.lineTo(60, 72);
    jambes.lineTo(70, 86);
    p.drawPath(jambes);
    p.drawLine(QPointF(52, 56), QPointF(56, 32));
    QPainterPath bras_avant;
    bras_avant.moveTo(56, 35);
    bras_avant.lineTo(64, 46);
    bras_avant.lineTo(72, 42);
    p.drawPath(bras_avant);
    QPainterPath bras_arriere;
    bras_arriere.moveTo(55, 35);
    bras_arriere.lineTo(46, 46);
    bras_arriere.lineTo(41, 54);
    p.drawPath(bras_arriere);
    QPainterPath tete;
    tete.addEllipse(QPointF(59, 21), 8.5, 8.5);
    QPainterPath nez;
    nez.moveTo(67.0, 18.1);
    nez.lineTo(71.5, 22.0);
    nez.lineTo(66.6, 24.0);
    nez.closeSubpath();
    forme(p, tete.united(nez), s.papier, s.encre);

    p.setPen(stylo(s.accent, 3.0));
    p.drawLine(QPointF(18, 38), QPointF(32, 38));
    p.drawLine(QPointF(14, 50), QPointF(32, 50));
    p.drawLine(QPointF(20, 62), QPointF(32, 62));
}

// Three things that went well: a notebook and three marks.
void trois_bonnes_choses(QPainter& p, const Style& s) {
    const QRectF carnet(22, 20, 56, 68);
    p.setPen(stylo(s.encre));
    p.setBrush(s.papier);
    p.drawRoundedRect(carnet, 5, 5);
    p.setPen(stylo(s.encre, 2.2));
    for (double x = 32; x <= 68; x += 9) p.drawLine(QPointF(x, 15), QPointF(x, 25));

    for (int i = 0; i < 3; ++i) {
        const double y = 40 + i * 16;
        // A small heart as the bullet.
        QPainterPath coeur;
        const QPointF c(34, y);
        coeur.moveTo(c + QPointF(0, 4));
        coeur.cubicTo(c + QPointF(-7, -1), c + QPointF(-4, -7), c + QPointF(0, -3));
        coeur.cubicTo(c + QPointF(4, -7), c + QPointF(7, -1), c + QPointF(0, 4));
        p.setPen(stylo(s.accent, 1.6));
        p.setBrush(s.accent);
        p.drawPath(coeur);
        p.setPen(stylo(s.discret, 2.2));
        p.drawLine(QPointF(43, y), QPointF(68 - i * 5, y));
    }

    // A spark of satisfaction.
    p.setPen(stylo(s.accent, 2.2));
    const QPointF e(84, 20);
    p.drawLine(e + QPointF(0, -6), e + QPointF(0, 6));
    p.drawLine(e + QPointF(-6, 0), e + QPointF(6, 0));
    p.drawLine(e + QPointF(-3.5, -3.5), e + QPointF(3.5, 3.5));
}

struct Illustration {
    const char* id;
    const char* accent;
    void (*dessiner)(QPainter&, const Style&);
};

constexpr Illustration ILLUSTRATIONS[] = {
    {"yeux-20-20-20", BLEU, regarder_loin},
    {"nuque-rentrer-menton", VERT, rentrer_menton},
    {"dos-extension-debout", VERT, extension_debout},
    {"poignets-glissement-tendons", VERT, glissement_tendons},
    {"tete-vider-sur-papier", VIOLET, vider_sur_papier},
    {"energie-marcher", ORANGE, marcher},
    {"moral-trois-bonnes-choses", ROSE, trois_bonnes_choses},
};

QImage rendre(const Illustration& ill, int cote) {
    QImage image(cote, cote, QImage::Format_RGB32);
    image.fill(QColor(FOND));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(cote / 100.0, cote / 100.0);
    const Style style{QColor(ill.accent)};
    p.setPen(Qt::NoPen);
    p.setBrush(eclairci(style.accent, 0.86));
    p.drawEllipse(QPointF(50, 52), 42, 42);
    p.setPen(stylo(QColor(TRAIT_LEGER), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 52), 42, 42);
    ill.dessiner(p, style);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KORVEL_ILLUSTRATIONS);
    if (!QDir().mkpath(dossier)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dossier));
        return 1;
    }
    // The panel shows pictures 200 points wide at most.
    constexpr int COTE = 200;
    for (const auto& ill : ILLUSTRATIONS) {
        for (const auto& [facteur, suffixe] : {std::pair{1, ".png"}, std::pair{2, "@2x.png"}}) {
            const QString chemin = dossier + '/' + ill.id + suffixe;
            if (!rendre(ill, COTE * facteur).save(chemin, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
                return 1;
            }
        }
    }
    return 0;
}
