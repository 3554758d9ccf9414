// Draws the break illustrations into contenus/illustrations: one square PNG
// per break and its double-resolution twin (name@2x.png). Run it again after
// changing a drawing and commit the files; the program only reads them.
//
//     cmake --build build --target korvel_illustrations
//     ./build/korvel_illustrations [folder]
//     ./build/korvel_illustrations --planche sheet.png [first [count]]
//
// The second form draws every picture on the card of each theme, at the two
// sizes the break panel uses, to look them over. The first one fails when a
// break of the catalogue has no drawing.
//
// The pictures have no background of their own: they sit on the break card of
// either theme. Every colour that carries the drawing is a mid tone that keeps
// about 4:1 of contrast on the light card (#ffffff) and on the dark one
// (#171c2c). Shapes in front of others are cut out with a thin transparent gap
// instead of an outline, so they separate on both cards alike.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace {

// The figure, its far side and the props.
const QColor SILHOUETTE(0x6e, 0x7d, 0x9c);
const QColor ARRIERE(0x82, 0x90, 0xad);
const QColor EAU(0x31, 0x79, 0xee);

// The phase accents brought to a middle lightness, one per category.
constexpr QRgb BLEU = 0x3179ee;    // yeux
constexpr QRgb VERT = 0x138e67;    // corps
constexpr QRgb VIOLET = 0x9e56f5;  // mental
constexpr QRgb ORANGE = 0xdb4c2a;  // energie
constexpr QRgb ROSE = 0xe2397d;    // emotionnel

// Drawings are made on a 100 x 100 grid, around a tinted disc.
constexpr QPointF CENTRE(50, 50);
constexpr double RAYON_DISQUE = 46;
constexpr int OPACITE_DISQUE = 40;  // of 255

constexpr double ECART = 1.5;  // the gap cut around a shape drawn in front
constexpr double BRAS = 5.8;
constexpr double JAMBE = 7.4;
constexpr double TRONC = 14.0;
constexpr double COU = 5.2;
constexpr double TETE = 6.6;
constexpr double MAIN = 3.3;
constexpr double FLECHE = 2.8;

// A point at distance l from a, in direction `deg`: 0 points down, 90 right,
// 180 up, -90 left. Poses read as joint angles this way.
QPointF vers(QPointF a, double l, double deg) {
    const double r = qDegreesToRadians(deg);
    return a + QPointF(std::sin(r) * l, std::cos(r) * l);
}

QColor eclairci(const QColor& c, double t) {
    auto canal = [t](int v) { return qRound(v + (255 - v) * t); };
    return QColor(canal(c.red()), canal(c.green()), canal(c.blue()));
}

QColor voile(const QColor& c, int alpha) {
    QColor v = c;
    v.setAlpha(alpha);
    return v;
}

QPainterPath ligne(std::initializer_list<QPointF> points) {
    QPainterPath chemin;
    bool premier = true;
    for (const QPointF& pt : points) {
        if (premier)
            chemin.moveTo(pt);
        else
            chemin.lineTo(pt);
        premier = false;
    }
    return chemin;
}

QPainterPath disque(QPointF c, double r) {
    QPainterPath chemin;
    chemin.addEllipse(c, r, r);
    return chemin;
}

QPen stylo(const QColor& c, double largeur) {
    QPen p(c, largeur);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// The painter of one picture, with the accent of its category.
struct Toile {
    QPainter& p;
    QColor accent;

    QColor accent_loin() const { return eclairci(accent, 0.2); }

    void effacer_trait(const QPainterPath& chemin, double largeur) {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.setPen(stylo(Qt::black, largeur + 2 * ECART));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chemin);
        p.restore();
    }

    void effacer_forme(const QPainterPath& forme, double arrondi = 0) {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.setPen(stylo(Qt::black, 2 * arrondi + 2 * ECART));
        p.setBrush(Qt::black);
        p.drawPath(forme);
        p.restore();
    }

    // A stroke in front of what is already drawn.
    void trait(const QPainterPath& chemin, const QColor& c, double largeur) {
        effacer_trait(chemin, largeur);
        p.setPen(stylo(c, largeur));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chemin);
    }

    // A filled shape in front; `arrondi` rounds its corners by that radius.
    void plein(const QPainterPath& forme, const QColor& c, double arrondi = 0) {
        effacer_forme(forme, arrondi);
        p.setPen(arrondi > 0 ? stylo(c, 2 * arrondi) : QPen(Qt::NoPen));
        p.setBrush(c);
        p.drawPath(forme);
    }

    // Light marks that cut nothing: sight lines, ghosts, translucent fills.
    void pointilles(const QPainterPath& chemin, const QColor& c, double largeur = 2.2, double pas = 2.3) {
        QPen s = stylo(c, largeur);
        s.setDashPattern({0.01, pas});
        p.setPen(s);
        p.setBrush(Qt::NoBrush);
        p.drawPath(chemin);
    }
    void tirets(const QPainterPath& chemin, const QColor& c, double largeur = 1.6) {
        QPen s = stylo(c, largeur);
        s.setDashPattern({1.8, 2.2});
        p.setPen(s);
        p.setBrush(Qt::NoBrush);
        p.drawPath(chemin);
    }
    void teinte(const QPainterPath& forme, const QColor& c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(forme);
    }

    // A movement: the path in the accent with a solid head at its end (and
    // at its start too when `deux_sens`).
    void fleche(const QPainterPath& chemin, bool deux_sens = false, double largeur = FLECHE,
                std::optional<QColor> couleur = std::nullopt) {
        const QColor c = couleur.value_or(accent);
        const double longueur = chemin.length();
        const double l = 2.3 * largeur;
        const double h = 1.55 * largeur;
        auto pointe = [&](double pourcent, double sens) {
            const QPointF bout = chemin.pointAtPercent(pourcent);
            const double angle = qDegreesToRadians(chemin.angleAtPercent(pourcent));
            // angleAtPercent counts counter-clockwise with y up; the canvas has y down.
            const QPointF dir = QPointF(std::cos(angle), -std::sin(angle)) * sens;
            const QPointF n(-dir.y(), dir.x());
            QPainterPath tete;
            tete.moveTo(bout + dir * 0.4 * largeur);
            tete.lineTo(bout - dir * l + n * h);
            tete.lineTo(bout - dir * l - n * h);
            tete.closeSubpath();
            return tete;
        };
        const double debut = deux_sens ? chemin.percentAtLength(l * 0.8) : 0.0;
        const double fin = chemin.percentAtLength(std::max(0.0, longueur - l * 0.8));
        QPainterPath corps;
        const int n = 48;
        for (int i = 0; i <= n; ++i) {
            const QPointF pt = chemin.pointAtPercent(debut + (fin - debut) * i / n);
            if (i == 0)
                corps.moveTo(pt);
            else
                corps.lineTo(pt);
        }
        QPainterPath tetes = pointe(1.0, 1.0);
        if (deux_sens) tetes = tetes.united(pointe(0.0, -1.0));
        effacer_trait(corps, largeur);
        effacer_forme(tetes, 0.6);
        p.setPen(stylo(c, largeur));
        p.setBrush(Qt::NoBrush);
        p.drawPath(corps);
        p.setPen(stylo(c, 1.2));
        p.setBrush(c);
        p.drawPath(tetes);
    }
};

// ---- The figure ------------------------------------------------------------

void membre(Toile& t, std::initializer_list<QPointF> points, const QColor& c, double largeur = BRAS) {
    t.trait(ligne(points), c, largeur);
}

void main_ronde(Toile& t, QPointF c, const QColor& couleur, double r = MAIN) { t.plein(disque(c, r), couleur); }

// An arm from the shoulder, through the elbow, to the hand.
void bras(Toile& t, QPointF epaule, QPointF coude, QPointF main, const QColor& c) {
    const QPainterPath chemin = ligne({epaule, coude, main});
    t.effacer_trait(chemin, BRAS);
    t.effacer_forme(disque(main, MAIN));
    t.p.setPen(stylo(c, BRAS));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawPath(chemin);
    t.teinte(disque(main, MAIN), c);
}

// A leg from the hip through the knee to the ankle, and the foot toward `orteils`.
void jambe(Toile& t, QPointF hanche, QPointF genou, QPointF cheville, QPointF orteils, const QColor& c) {
    QPainterPath chemin = ligne({hanche, genou, cheville});
    t.effacer_trait(chemin, JAMBE);
    t.effacer_trait(ligne({cheville, orteils}), 4.6);
    t.p.setPen(stylo(c, JAMBE));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawPath(chemin);
    t.p.setPen(stylo(c, 4.6));
    t.p.drawPath(ligne({cheville, orteils}));
}

// The torso seen from the side: from the pelvis to the base of the neck,
// bent through `courbe` when given.
void tronc_profil(Toile& t, QPointF bassin, QPointF epaules, const QColor& c, std::optional<QPointF> courbe = {}) {
    QPainterPath chemin;
    chemin.moveTo(bassin);
    if (courbe)
        chemin.quadTo(*courbe, epaules);
    else
        chemin.lineTo(epaules);
    t.trait(chemin, c, TRONC);
}

// The torso seen from the front: shoulders wider than the hips.
void tronc_face(Toile& t, QPointF epaule_g, QPointF epaule_d, QPointF hanche_d, QPointF hanche_g, const QColor& c) {
    QPainterPath forme;
    forme.moveTo(epaule_g);
    forme.lineTo(epaule_d);
    forme.lineTo(hanche_d);
    forme.lineTo(hanche_g);
    forme.closeSubpath();
    t.plein(forme, c, 3.0);
}

// The neck goes behind the torso and the head: it cuts nothing.
void cou(Toile& t, QPointF bas, QPointF haut, const QColor& c, double largeur = COU) {
    t.p.setPen(stylo(c, largeur));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawPath(ligne({bas, haut}));
}

// A head and shoulders, face on, for the close views; the rest is cut by the disc.
void buste_face(Toile& t, QPointF tete, double r, const QColor& corps, const QColor& couleur_tete) {
    const double y = tete.y() + 1.55 * r;
    cou(t, tete, {tete.x(), y + 2}, corps, 0.72 * r);
    QPainterPath epaules;
    epaules.addRoundedRect(QRectF(tete.x() - 2.5 * r, y, 5 * r, 4 * r + 60), 1.4 * r, 1.4 * r);
    t.plein(epaules, corps);
    t.plein(disque(tete, r), couleur_tete);
}

// A head and shoulders in profile, facing `regard`.
void buste_profil(Toile& t, QPointF tete, double r, double regard, const QColor& corps, const QColor& couleur_tete);

// A head in profile, the nose toward `regard` (0 down, 90 right, -90 left).
void tete_profil(Toile& t, QPointF c, double regard, const QColor& couleur, double r = TETE) {
    const double vers_le_bas = regard >= 0 ? -14 : 14;
    QPainterPath forme = disque(c, r).united(disque(vers(c, r * 0.93, regard + vers_le_bas), r * 0.27));
    t.plein(forme, couleur);
}

void tete_face(Toile& t, QPointF c, const QColor& couleur, double r = TETE) { t.plein(disque(c, r), couleur); }

void buste_profil(Toile& t, QPointF tete, double r, double regard, const QColor& corps, const QColor& couleur_tete) {
    const double sens = regard >= 0 ? 1 : -1;
    const double y = tete.y() + 1.5 * r;
    cou(t, tete, {tete.x() - sens * 0.25 * r, y + 2}, corps, 0.72 * r);
    QPainterPath epaules;
    epaules.addRoundedRect(QRectF(tete.x() - sens * 0.4 * r - 1.3 * r, y, 2.6 * r, 4 * r + 60), 1.1 * r, 1.1 * r);
    t.plein(epaules, corps);
    tete_profil(t, tete, regard, couleur_tete, r);
}

// Features cut into a face, so they show the card through the head.
void graver(Toile& t, const QPainterPath& chemin, double largeur) { t.effacer_trait(chemin, largeur - 2 * ECART); }

// ---- Props -----------------------------------------------------------------

void sol(Toile& t, double x0, double x1, double y) { t.trait(ligne({{x0, y}, {x1, y}}), voile(ARRIERE, 150), 2.0); }

// A desk seen from the side: its top, and one leg at `pied`.
void bureau(Toile& t, double x0, double x1, double y, double pied, double y_sol) {
    t.trait(ligne({{pied, y}, {pied, y_sol}}), ARRIERE, 2.6);
    t.trait(ligne({{x0, y}, {x1, y}}), ARRIERE, 3.4);
}

// An office chair seen from the side, its back at the left of the seat.
void chaise(Toile& t, double x0, double x1, double y, double haut_dossier, double y_sol, bool dossier_a_gauche = true) {
    const double xd = dossier_a_gauche ? x0 - 1 : x1 + 1;
    const double milieu = (x0 + x1) / 2;
    t.trait(ligne({{milieu, y}, {milieu, y_sol - 4}}), ARRIERE, 2.6);
    t.trait(ligne({{milieu - 8, y_sol - 3}, {milieu + 8, y_sol - 3}}), ARRIERE, 2.4);
    t.plein(disque({milieu - 8, y_sol - 1}, 1.6), ARRIERE);
    t.plein(disque({milieu + 8, y_sol - 1}, 1.6), ARRIERE);
    t.trait(ligne({{xd, y}, {xd + (dossier_a_gauche ? -1.5 : 1.5), haut_dossier}}), ARRIERE, 3.6);
    t.trait(ligne({{x0, y}, {x1, y}}), ARRIERE, 3.6);
}

// A window with the far view in it: sky, sun, hills.
void fenetre(Toile& t, const QRectF& r, bool paysage = true) {
    QPainterPath cadre;
    cadre.addRoundedRect(r, 2.5, 2.5);
    t.teinte(cadre, voile(t.accent, 34));
    if (paysage) {
        t.p.save();
        t.p.setClipPath(cadre);
        t.teinte(disque({r.right() - r.width() * 0.26, r.top() + r.height() * 0.28}, r.width() * 0.09),
                 voile(t.accent, 150));
        QPainterPath collines;
        collines.moveTo(r.left(), r.bottom() - r.height() * 0.22);
        collines.cubicTo(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.42, r.left() + r.width() * 0.45,
                         r.bottom() - r.height() * 0.25, r.left() + r.width() * 0.62, r.bottom() - r.height() * 0.32);
        collines.cubicTo(r.left() + r.width() * 0.78, r.bottom() - r.height() * 0.38, r.right() - r.width() * 0.1,
                         r.bottom() - r.height() * 0.3, r.right(), r.bottom() - r.height() * 0.34);
        collines.lineTo(r.bottomRight());
        collines.lineTo(r.bottomLeft());
        collines.closeSubpath();
        t.teinte(collines, voile(t.accent, 110));
        t.p.restore();
    }
    t.trait(ligne({{r.center().x(), r.top()}, {r.center().x(), r.bottom()}}), ARRIERE, 2.0);
    t.p.setPen(stylo(ARRIERE, 2.6));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawPath(cadre);
}

// A small heart, its point at the bottom.
QPainterPath coeur(QPointF c, double e) {
    QPainterPath forme;
    forme.moveTo(c + QPointF(0, 4.2 * e));
    forme.cubicTo(c + QPointF(-7.5 * e, -1 * e), c + QPointF(-4.2 * e, -7.5 * e), c + QPointF(0, -3.2 * e));
    forme.cubicTo(c + QPointF(4.2 * e, -7.5 * e), c + QPointF(7.5 * e, -1 * e), c + QPointF(0, 4.2 * e));
    return forme;
}

// ---- Standard poses ----------------------------------------------------------

// A figure standing in profile, facing right, its ankles at x.
struct Debout {
    QPointF hanche, epaules, cou_bas, cou_haut, tete, epaule;
};
Debout debout(double x) {
    return {{x, 49.5}, {x + 0.6, 28}, {x + 1.0, 24}, {x + 1.6, 19}, {x + 2.2, 13.2}, {x + 0.6, 27.5}};
}

// A figure standing face on, centred on x.
struct Face {
    double x;
    double y_epaules = 28.5;
    double y_hanches = 50;
    double demi_epaules = 9.8;
    double demi_hanches = 6.8;
    QPointF epaule(int cote) const { return {x + cote * (demi_epaules - 1.8), y_epaules + 2}; }
    QPointF hanche(int cote) const { return {x + cote * 3.9, y_hanches}; }
    QPointF tete() const { return {x, 13.4}; }
};

void corps_face(Toile& t, const Face& f, const QColor& c, std::optional<QPointF> tete = {}) {
    tronc_face(t, {f.x - f.demi_epaules, f.y_epaules}, {f.x + f.demi_epaules, f.y_epaules},
               {f.x + f.demi_hanches, f.y_hanches}, {f.x - f.demi_hanches, f.y_hanches}, c);
    const QPointF th = tete.value_or(f.tete());
    cou(t, {f.x, f.y_epaules - 2}, th + (QPointF(f.x, f.y_epaules) - th) * 0.45, c);
}

void jambes_face(Toile& t, const Face& f, const QColor& c, double pieds = 86) {
    for (int cote : {-1, 1}) {
        const QPointF h = f.hanche(cote);
        const QPointF g(f.x + cote * 4.3, (h.y() + pieds) / 2);
        const QPointF ch(f.x + cote * 4.6, pieds);
        jambe(t, h, g, ch, ch + QPointF(cote * 3.6, 1.4), c);
    }
}

// A figure sitting in profile on a chair, facing right; x is the pelvis.
struct Assis {
    QPointF bassin, genou, cheville, orteils, epaules, epaule, cou_bas;
};
Assis assis(double x, double y = 62) {
    return {{x, y},
            {x + 18, y - 0.5},
            {x + 18.5, y + 19},
            {x + 24.5, y + 20},
            {x + 1.2, y - 21.5},
            {x + 1.2, y - 20},
            {x + 1.6, y - 24}};
}

// ---- The pictures ----------------------------------------------------------

// Looking far away: turned from the screen, the gaze goes out of the window.
void regarder_loin(Toile& t) {
    fenetre(t, {56, 14, 34, 42});
    const Assis a = assis(24, 68);
    chaise(t, 16, 32, 72.5, 48, 94);
    jambe(t, a.bassin + QPointF(0, 0), a.genou + QPointF(-1.5, 0.5), a.cheville + QPointF(-2, 0),
          a.orteils + QPointF(-2, 0), ARRIERE);
    bras(t, a.epaule, a.epaule + QPointF(3, 12), a.genou + QPointF(-3, -3.5), ARRIERE);
    tronc_profil(t, a.bassin, a.epaules, SILHOUETTE);
    const QPointF tete = a.epaules + QPointF(2.6, -14.5);
    cou(t, a.cou_bas, tete + QPointF(-0.5, 4), SILHOUETTE);
    tete_profil(t, tete, 112, t.accent);
    jambe(t, a.bassin, a.genou, a.cheville, a.orteils, SILHOUETTE);
    bras(t, a.epaule, a.epaule + QPointF(4, 12.5), a.genou + QPointF(-1, -3.5), SILHOUETTE);
    // The gaze reaches the far hills.
    QPainterPath regard;
    regard.moveTo(tete + QPointF(8.5, -3.5));
    regard.lineTo(76, 38);
    t.pointilles(regard, t.accent, 2.4, 2.6);
    t.plein(disque({77.5, 37}, 2.2), t.accent);
}

// Blinking: a face with its lids closed, a tear of moisture.
void clignements(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF c(50, 50);
    buste_face(t, c, 17, SILHOUETTE, SILHOUETTE);
    // Closed lids.
    for (int cote : {-1, 1}) {
        const QPointF oeil = c + QPointF(cote * 7.4, -0.5);
        QPainterPath paupiere;
        paupiere.moveTo(oeil + QPointF(-3.3, -0.6));
        paupiere.quadTo(oeil + QPointF(0, 2.6), oeil + QPointF(3.3, -0.6));
        graver(t, paupiere, 4.2);
    }
    t.p.restore();
    // Blink marks beside the eyes.
    for (int cote : {-1, 1}) {
        const QPointF oeil = c + QPointF(cote * 7.4, -0.5);
        for (double a : {-30.0, 0.0, 30.0})
            t.trait(ligne({vers(oeil, 13.5, cote * (90 - a)), vers(oeil, 18.5, cote * (90 - a))}), t.accent, 2.6);
    }
    // A drop: moisture back on the eye.
    QPainterPath goutte;
    const QPointF g(80, 70);
    goutte.moveTo(g + QPointF(0, -8));
    goutte.cubicTo(g + QPointF(2.5, -4), g + QPointF(4.8, -1), g + QPointF(4.8, 1.6));
    goutte.cubicTo(g + QPointF(4.8, 4.6), g + QPointF(2.5, 6.6), g + QPointF(0, 6.6));
    goutte.cubicTo(g + QPointF(-2.5, 6.6), g + QPointF(-4.8, 4.6), g + QPointF(-4.8, 1.6));
    goutte.cubicTo(g + QPointF(-4.8, -1), g + QPointF(-2.5, -4), g + QPointF(0, -8));
    t.plein(goutte, t.accent);
}

// Palming: the cupped hands over closed eyes, the elbows on the desk below.
void paumes(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF c(50, 46);
    buste_face(t, c, 14, SILHOUETTE, SILHOUETTE);
    for (int cote : {-1, 1}) {
        // The forearm rises from the elbow, out of the picture, to the palm.
        t.trait(ligne({{50.0 + cote * 19, 104}, {50.0 + cote * 10, 60}}), t.accent, 7.6);
        // The palm, cupped over the eye, its fingers on the forehead.
        QPainterPath paume;
        paume.addRoundedRect(QRectF(-6.4, -11, 12.8, 19), 6, 6);
        QTransform m;
        m.translate(50 + cote * 7, 48);
        m.rotate(cote * 14);
        t.plein(m.map(paume), t.accent);
    }
    t.p.restore();
    // Warmth rising from the palms.
    for (double x : {38.0, 50.0, 62.0}) {
        QPainterPath vague;
        vague.moveTo(x, 27);
        vague.cubicTo(x - 2.6, 24, x + 2.6, 21, x, 17);
        t.trait(vague, t.accent_loin(), 2.4);
    }
}

// Near, far: the thumb at arm's length, then the far hill behind it.
void pres_loin(Toile& t) {
    // The far point: a hill and a tree.
    QPainterPath colline;
    colline.moveTo(62, 66);
    colline.cubicTo(70, 54, 82, 52, 96, 62);
    colline.lineTo(96, 74);
    colline.lineTo(62, 74);
    colline.closeSubpath();
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    t.teinte(colline, voile(t.accent, 90));
    t.trait(ligne({{82, 56}, {82, 47}}), ARRIERE, 2.4);
    t.plein(disque({82, 42}, 6), ARRIERE);
    const QPointF tete(27, 50);
    buste_profil(t, tete, 9, 92, SILHOUETTE, SILHOUETTE);
    // The arm out front, the thumb up at eye level.
    const QPointF main(56, 54);
    t.trait(ligne({{27, 72}, {42, 64}, main}), SILHOUETTE, 6.4);
    t.plein(disque(main, 4.2), t.accent);
    t.trait(ligne({main + QPointF(0.5, -2), main + QPointF(1.2, -9)}), t.accent, 3.6);
    t.p.restore();
    // Both lines of sight from the eye, near then far.
    const QPointF oeil = tete + QPointF(7.5, -2);
    t.pointilles(ligne({oeil + QPointF(2.5, 0.5), main + QPointF(-2.5, -7)}), t.accent, 2.4);
    t.pointilles(ligne({oeil + QPointF(2.5, -1.5), {75, 40}}), ARRIERE, 2.4);
    QPainterPath alterner;
    alterner.moveTo(48, 30);
    alterner.quadTo(58, 21, 70, 26);
    t.fleche(alterner, true, 2.6);
}

// A figure eight lying down, traced by the eyes.
void huit_couche(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF c(50, 64);
    buste_face(t, c, 15, SILHOUETTE, SILHOUETTE);
    for (int cote : {-1, 1}) {
        const QPointF oeil = c + QPointF(cote * 6.2, -1);
        t.effacer_forme(disque(oeil, 3.0));
        t.teinte(disque(oeil + QPointF(1.1, -1.2), 1.6), SILHOUETTE);
    }
    t.p.restore();
    // The eight, with the direction of travel.
    const double cx = 50, cy = 26, a = 31, b = 11;
    auto troncon = [&](int de, int a_) {
        QPainterPath chemin;
        for (int i = de; i <= a_; ++i) {
            const double u = 2 * M_PI * i / 120.0;
            const QPointF pt(cx + a * std::sin(u), cy + b * std::sin(2 * u));
            if (i == de)
                chemin.moveTo(pt);
            else
                chemin.lineTo(pt);
        }
        return chemin;
    };
    t.trait(troncon(0, 120), voile(t.accent, 110), 2.6);
    t.fleche(troncon(4, 26));
    t.fleche(troncon(64, 86));
}

// A minute at the window: standing, looking out at the sky.
void a_la_fenetre(Toile& t) {
    fenetre(t, {50, 12, 38, 54});
    sol(t, 10, 90, 89);
    const Debout d = debout(34);
    bras(t, d.epaule, d.epaule + QPointF(-1, 13), d.epaule + QPointF(0.5, 25.5), ARRIERE);
    jambe(t, d.hanche, d.hanche + QPointF(-1.5, 18), {32, 86}, {38.5, 87.5}, ARRIERE);
    tronc_profil(t, d.hanche, d.epaules, SILHOUETTE);
    cou(t, d.cou_bas, d.cou_haut, SILHOUETTE);
    tete_profil(t, d.tete, 118, t.accent);
    jambe(t, d.hanche, d.hanche + QPointF(2.5, 18.5), {37.5, 86}, {44, 87.5}, SILHOUETTE);
    bras(t, d.epaule, d.epaule + QPointF(1.5, 13), d.epaule + QPointF(3, 25), SILHOUETTE);
    QPainterPath regard;
    regard.moveTo(d.tete + QPointF(7.5, -5));
    regard.lineTo(74, 22);
    t.pointilles(regard, t.accent, 2.4, 2.6);
}

// Chin tuck: the head glides straight back over the shoulders.
void rentrer_menton(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    // Where the head was, craning toward the screen.
    t.tirets(disque({58, 40}, 13), ARRIERE, 2.0);
    const QPointF tete(45, 40);
    buste_profil(t, tete, 13, 90, SILHOUETTE, t.accent);
    t.p.restore();
    t.fleche(ligne({{88, 44}, {71, 44}}), false, 3.2);
}

// Shoulder rolls: up, back and down, around each shoulder.
void rouler_epaules(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF c(50, 42);
    buste_face(t, c, 12, SILHOUETTE, SILHOUETTE);
    // The shoulders, the part that moves: the torso's top corners.
    const double y = c.y() + 1.55 * 12;
    QPainterPath torse;
    torse.addRoundedRect(QRectF(c.x() - 30, y, 60, 110), 17, 17);
    t.p.setClipPath(torse, Qt::IntersectClip);
    for (int cote : {-1, 1}) t.teinte(disque({50.0 + cote * 24, y + 6}, 11), t.accent);
    t.p.restore();
    for (int cote : {-1, 1}) {
        const QRectF r(50 + cote * 24 - 12, y + 6 - 12, 24, 24);
        QPainterPath tour;
        const double depart = cote < 0 ? 220 : -40;
        tour.arcMoveTo(r, depart);
        tour.arcTo(r, depart, cote < 0 ? -240 : 240);
        t.fleche(tour, false, 2.8);
    }
}

// Side bend of the neck: the ear toward the shoulder, the other hand holds the seat.
void inclinaison(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    // The head leans toward one shoulder; the other shoulder stays down.
    const QPointF tete(61, 39);
    cou(t, tete, {50, 64}, t.accent, 9);
    QPainterPath epaules;
    epaules.addRoundedRect(QRectF(20, 60, 60, 80), 17, 17);
    t.plein(epaules, SILHOUETTE);
    t.plein(disque(tete, 12.5), t.accent);
    t.p.restore();
    // The stretch along the side of the neck, and the anchored shoulder.
    QPainterPath etire;
    etire.moveTo(31, 57);
    etire.quadTo(39, 49, 47, 46);
    t.pointilles(etire, t.accent, 2.6);
    t.fleche(ligne({{31, 66}, {31, 80}}), false, 2.8);
    QPainterPath arc;
    arc.moveTo(50, 17);
    arc.quadTo(70, 13, 80, 29);
    t.fleche(arc, false, 2.8);
}

// Looking over the shoulder: the head turns one way, then the other.
void regard_epaule(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF tete(50, 46);
    cou(t, tete, {50, 72}, SILHOUETTE, 12);
    QPainterPath epaules;
    epaules.addRoundedRect(QRectF(18, 67, 64, 80), 13, 13);
    t.plein(epaules, SILHOUETTE);
    tete_profil(t, tete, -90, t.accent, 13.5);
    t.p.restore();
    QPainterPath arc;
    arc.moveTo(18, 38);
    arc.cubicTo(24, 16, 76, 16, 82, 38);
    t.fleche(arc, true, 2.8);
}

// Shoulder blades drawn together, seen from behind.
void omoplates(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF tete(50, 26);
    cou(t, tete, {50, 50}, SILHOUETTE, 11);
    t.trait(ligne({{24, 54}, {21, 80}, {23, 100}}), SILHOUETTE, 8.0);
    t.trait(ligne({{76, 54}, {79, 80}, {77, 100}}), SILHOUETTE, 8.0);
    QPainterPath dos;
    dos.moveTo(20, 48);
    dos.lineTo(80, 48);
    dos.lineTo(72, 110);
    dos.lineTo(28, 110);
    dos.closeSubpath();
    t.plein(dos, SILHOUETTE, 4.0);
    t.plein(disque(tete, 12), SILHOUETTE);
    graver(t, ligne({{50, 52}, {50, 100}}), 3.8);
    for (int cote : {-1, 1}) {
        QPainterPath omoplate;
        omoplate.moveTo(50 + cote * 7, 56);
        omoplate.lineTo(50 + cote * 19, 55);
        omoplate.lineTo(50 + cote * 9, 74);
        omoplate.closeSubpath();
        t.plein(omoplate, t.accent, 2.6);
    }
    t.p.restore();
    for (int cote : {-1, 1}) t.fleche(ligne({{50.0 + cote * 42, 64}, {50.0 + cote * 27, 64}}), false, 3.0);
}

// Standing back bend: the hands in the small of the back, elbows back, the
// body leaning back from the upright over straight knees.
void extension_debout(Toile& t) {
    sol(t, 14, 86, 89);
    const QPointF hanche(54, 51);
    const QPointF epaules(43, 31.5);
    const QPointF courbe(56, 39);
    t.tirets(ligne({{54.5, 47}, {55, 10}}), ARRIERE, 1.8);
    jambe(t, hanche, {53, 69}, {52, 86}, {58.5, 87.5}, ARRIERE);
    bras(t, epaules + QPointF(0, 2), {31, 40}, {46.5, 49.5}, ARRIERE);
    tronc_profil(t, hanche, epaules, t.accent, courbe);
    const QPointF tete(37.5, 18.5);
    cou(t, epaules + QPointF(-0.5, -2), tete, SILHOUETTE);
    tete_profil(t, tete, 118, SILHOUETTE);
    jambe(t, hanche, {55.5, 69}, {55.5, 86}, {62, 87.5}, SILHOUETTE);
    bras(t, epaules + QPointF(0, 2), {29, 42}, {45.5, 51}, SILHOUETTE);
    QPainterPath arc;
    arc.moveTo(50, 6);
    arc.quadTo(33, 2, 22, 16);
    t.fleche(arc, false, 2.8);
}

// The seated cat and cow: hollow on the in-breath, round on the out-breath.
void assis_dos(Toile& t, double x, bool rond) {
    const Assis a = assis(x, 66);
    chaise(t, x - 8, x + 10, 70.5, 50, 92);
    jambe(t, a.bassin, a.genou, a.cheville, a.orteils, SILHOUETTE);
    const QPointF epaules = rond ? a.bassin + QPointF(7.5, -19) : a.bassin + QPointF(3, -21);
    const QPointF courbe = rond ? a.bassin + QPointF(-1.5, -14) : a.bassin + QPointF(6.5, -11);
    tronc_profil(t, a.bassin, epaules, t.accent, courbe);
    const QPointF tete = rond ? epaules + QPointF(8, -6) : epaules + QPointF(2.5, -13.5);
    cou(t, epaules + QPointF(0.5, -2), tete + (epaules - tete) * 0.35, SILHOUETTE);
    tete_profil(t, tete, rond ? 40 : 100, SILHOUETTE);
    bras(t, epaules + QPointF(0, 2), epaules + QPointF(rond ? 6 : 5, 12), a.genou + QPointF(-1, -3.4), SILHOUETTE);
}

void rond_creux(Toile& t) {
    t.p.save();
    t.p.translate(0, 6);
    t.p.scale(0.82, 0.82);
    t.p.translate(1, 0);
    assis_dos(t, 20, false);
    assis_dos(t, 76, true);
    t.p.restore();
    QPainterPath aller;
    aller.moveTo(40, 22);
    aller.quadTo(50, 14, 60, 22);
    t.fleche(aller, true, 2.6);
}

// Seated twist: one hand on the opposite knee, the other on the backrest.
void torsion(Toile& t) {
    // The backrest, behind the side the figure turns to.
    t.trait(ligne({{31, 36}, {31, 66}}), ARRIERE, 4.0);
    t.trait(ligne({{28, 66}, {72, 66}}), ARRIERE, 3.6);
    t.trait(ligne({{50, 68}, {50, 84}}), ARRIERE, 2.6);
    t.trait(ligne({{40, 86}, {60, 86}}), ARRIERE, 2.4);
    // Knees toward us, shins down to the floor.
    for (int cote : {-1, 1}) {
        t.trait(ligne({{50.0 + cote * 5, 62}, {50.0 + cote * 8, 70}, {50.0 + cote * 9, 88}}), SILHOUETTE, JAMBE + 0.6);
        t.trait(ligne({{50.0 + cote * 9, 88}, {50.0 + cote * 12.5, 89}}), SILHOUETTE, 4.6);
    }
    // The arm that reaches back to the backrest.
    bras(t, {43, 31}, {35, 35}, {31.5, 40}, ARRIERE);
    const QPointF tete(47, 15);
    cou(t, tete, {48.5, 28}, SILHOUETTE);
    // Turned, the shoulders look narrower.
    QPainterPath torse;
    torse.moveTo(41, 28.5);
    torse.lineTo(58, 29.5);
    torse.lineTo(56.5, 62);
    torse.lineTo(43.5, 62);
    torse.closeSubpath();
    t.plein(torse, t.accent, 3.0);
    tete_profil(t, tete, -90, SILHOUETTE);
    // The other hand crosses to the opposite knee.
    bras(t, {55.5, 32}, {57, 48}, {43, 67}, SILHOUETTE);
    QPainterPath tour;
    tour.moveTo(78, 44);
    tour.cubicTo(80, 56, 62, 58, 50, 58);
    tour.cubicTo(36, 58, 20, 56, 22, 46);
    t.fleche(tour, false, 2.8);
}

// The reed: one arm over the head, leaning to the other side.
void roseau(Toile& t) {
    sol(t, 18, 82, 89);
    Face f{46};
    jambes_face(t, f, SILHOUETTE);
    // The upper body leans over the steady hips.
    t.p.save();
    t.p.translate(f.x, f.y_hanches);
    t.p.rotate(16);
    t.p.translate(-f.x, -f.y_hanches);
    bras(t, f.epaule(1), {f.x + 12, 42}, {f.x + 12.5, 54}, SILHOUETTE);
    corps_face(t, f, t.accent, f.tete());
    tete_face(t, f.tete(), SILHOUETTE);
    // The raised arm arcs over the head.
    membre(t, {f.epaule(-1), {f.x - 13, 8}, {f.x + 4, -1}}, t.accent);
    t.teinte(disque({f.x + 4, -1}, MAIN), t.accent);
    t.p.restore();
    QPainterPath sens;
    sens.moveTo(70, 12);
    sens.quadTo(82, 22, 83, 38);
    t.fleche(sens, false, 2.8);
}

// ---- Hands -----------------------------------------------------------------

// One hand seen from the thumb side, fingers up and the palm facing right.
// Angles bend each finger joint toward the palm: knuckle, middle, end.
void main_profil(Toile& t, QPointF poignet, double a1, double a2, double a3, double e) {
    // The thumb, on the far side of the palm, so that it hides no finger.
    t.trait(ligne({poignet + QPointF(2.6 * e, -2 * e), poignet + QPointF(6.2 * e, -7.6 * e)}), ARRIERE, 4.0 * e);
    t.trait(ligne({poignet + QPointF(-0.4 * e, 6 * e), poignet}), SILHOUETTE, 7.2 * e);
    QPainterPath paume;
    paume.addRoundedRect(QRectF(poignet.x() - 4.0 * e, poignet.y() - 13.5 * e, 8.6 * e, 15 * e), 4.0 * e, 4.0 * e);
    t.plein(paume, SILHOUETTE);
    // The finger: three phalanges, bending toward the palm side.
    const QPointF jointure = poignet + QPointF(1.6 * e, -11.6 * e);
    const double d1 = 180 - a1;
    const QPointF p1 = vers(jointure, 7.6 * e, d1);
    const QPointF p2 = vers(p1, 5.2 * e, d1 - a2);
    const QPointF p3 = vers(p2, 4.0 * e, d1 - a2 - a3);
    t.trait(ligne({jointure, p1, p2, p3}), t.accent, 4.2 * e);
}

// Tendon glides: straight, hook, fist, tabletop, straight fist.
void glissement_tendons(Toile& t) {
    struct Position {
        QPointF poignet;
        double a1, a2, a3;
    };
    // Read left to right, then the second row.
    const Position positions[] = {
        {{21, 50}, 0, 0, 0},  {{47, 50}, 0, 100, 80}, {{73, 50}, 90, 100, 80},
        {{27, 88}, 90, 0, 0}, {{65, 88}, 90, 100, 0},
    };
    for (const auto& pos : positions) main_profil(t, pos.poignet, pos.a1, pos.a2, pos.a3, 1.1);
    for (const auto& [de, a] : {std::pair{QPointF(31, 40), QPointF(38, 40)},
                                {QPointF(59, 40), QPointF(66, 40)},
                                {QPointF(50, 80), QPointF(57, 80)}})
        t.fleche(ligne({de, a}), false, 2.2);
}

// Forearm stretch: the arm straight out in front, the hand bent down at the
// wrist, the other hand easing the fingers back toward the body.
void avant_bras(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF tete(17, 34);
    buste_profil(t, tete, 9.5, 92, SILHOUETTE, SILHOUETTE);
    const QPointF epaule(16, 54);
    const QPointF poignet(60, 52);
    t.trait(ligne({epaule, poignet}), SILHOUETTE, 6.6);
    // The hand, palm forward, its fingers down.
    t.trait(ligne({poignet + QPointF(0.5, 1), poignet + QPointF(1.6, 10)}), t.accent, 8.0);
    t.trait(ligne({poignet + QPointF(1.6, 10), poignet + QPointF(2.4, 20)}), t.accent, 5.6);
    // The other hand on the fingers, its forearm leaving the picture.
    t.trait(ligne({{88, 92}, {70, 70}}), ARRIERE, 6.4);
    QPainterPath paume;
    paume.addRoundedRect(QRectF(-4.5, -6.5, 9, 13), 4.2, 4.2);
    QTransform m;
    m.translate(67, 67);
    m.rotate(-12);
    t.plein(m.map(paume), ARRIERE);
    t.p.restore();
    // The stretch along the underside of the forearm, and the pull.
    t.pointilles(ligne({{27, 59}, {55, 58}}), t.accent, 2.2);
    QPainterPath tire;
    const QRectF autour(poignet.x() - 26, poignet.y() - 26, 52, 52);
    tire.arcMoveTo(autour, 292);
    tire.arcTo(autour, 292, -40);
    t.fleche(tire, false, 2.8);
}

// Shaking the hands loose, arms hanging.
void secouer(Toile& t) {
    sol(t, 20, 80, 89);
    Face f{50};
    jambes_face(t, f, SILHOUETTE);
    corps_face(t, f, SILHOUETTE);
    tete_face(t, f.tete(), SILHOUETTE);
    for (int cote : {-1, 1}) {
        const QPointF e = f.epaule(cote);
        const QPointF main(f.x + cote * 14, 55);
        membre(t, {e, {f.x + cote * 12.5, 42}, main}, SILHOUETTE);
        t.plein(disque(main + QPointF(0, 1.5), 3.6), t.accent);
        for (double dy : {-5.0, 1.5, 8.0}) {
            const double x = f.x + cote * 22;
            QPainterPath marque;
            marque.moveTo(x, 55 + dy - 2.2);
            marque.quadTo(x + cote * 2.4, 55 + dy, x, 55 + dy + 2.2);
            t.trait(marque, t.accent, 2.0);
        }
        QPainterPath retour;
        retour.moveTo(f.x + cote * 7.5, 57.5 + 5);
        retour.quadTo(f.x + cote * 6.6, 55, f.x + cote * 7.5, 48);
        t.trait(retour, t.accent_loin(), 2.0);
    }
}

// A hand palm up, seen from above: four fingers and the thumb.
void main_ouverte(Toile& t, QPointF c, double echelle, const QColor& couleur, double ecart_doigts = 1.0,
                  const QColor& pouce = QColor()) {
    const double e = echelle;
    // One shape for the palm and the fingers, so that only its outline is cut
    // out of what lies behind, not a gap along every finger.
    auto epais = [](const QPainterPath& chemin, double largeur) {
        QPainterPathStroker s;
        s.setWidth(largeur);
        s.setCapStyle(Qt::RoundCap);
        s.setJoinStyle(Qt::RoundJoin);
        return s.createStroke(chemin);
    };
    QPainterPath main;
    main.addRoundedRect(QRectF(c.x() - 9 * e, c.y() - 8 * e, 18 * e, 19 * e), 6 * e, 6 * e);
    const double longueurs[] = {14, 16, 15, 12};
    for (int i = 0; i < 4; ++i) {
        const double x = c.x() + (-6.6 + i * 4.4) * e;
        const QPointF base(x, c.y() - 6 * e);
        const double a = 180 + (i - 1.5) * 7 * ecart_doigts;
        main = main.united(epais(ligne({base, vers(base, longueurs[i] * e, a)}), 4.0 * e));
    }
    const QPainterPath chemin_pouce =
        epais(ligne({c + QPointF(-7 * e, 6 * e), c + QPointF(-14 * e, -1 * e), c + QPointF(-17 * e, -7 * e)}), 4.6 * e);
    if (pouce.isValid()) {
        t.plein(main, couleur);
        t.plein(chemin_pouce, pouce);
    } else {
        t.plein(main.united(chemin_pouce), couleur);
    }
}

// Thumbs: the thumb touches each fingertip in turn, then opens wide.
void pouces(Toile& t) {
    const QPointF c(54, 62);
    const double e = 1.45;
    QPainterPath paume;
    paume.addRoundedRect(QRectF(c.x() - 9 * e, c.y() - 8 * e, 18 * e, 19 * e), 6 * e, 6 * e);
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    t.trait(ligne({c + QPointF(0, 10 * e), c + QPointF(1.5 * e, 28 * e)}), SILHOUETTE, 9.5 * e);
    t.p.restore();
    t.plein(paume, SILHOUETTE);
    const double longueurs[] = {12.5, 16, 15, 12};
    QPointF bouts[4];
    for (int i = 0; i < 4; ++i) {
        const double x = c.x() + (-6.6 + i * 4.4) * e;
        const QPointF base(x, c.y() - 6 * e);
        const double a = i == 0 ? 180 - 30 : 180 + (i - 1.5) * 7;
        bouts[i] = vers(base, longueurs[i] * e, a);
        t.trait(ligne({base, bouts[i]}), SILHOUETTE, 4.0 * e);
    }
    // The thumb curls over to meet the index fingertip, making an O.
    QPainterPath pouce;
    pouce.moveTo(c + QPointF(-7 * e, 7 * e));
    pouce.quadTo(c + QPointF(-19 * e, 0), bouts[0] + QPointF(-2.6 * e, 1.8 * e));
    t.trait(pouce, t.accent, 4.6 * e);
    // Its path across the other fingertips.
    QPainterPath parcours;
    parcours.moveTo(bouts[1] + QPointF(-1, -6));
    parcours.quadTo((bouts[2] + bouts[1]) / 2 + QPointF(0, -12), bouts[3] + QPointF(2, -6));
    t.fleche(parcours, true, 2.4);
}

// Tense, then let go: a clenched fist, then an open hand.
void serrer_relacher(Toile& t) {
    // The fist, with the strain around it.
    const QPointF poing(29, 52);
    t.trait(ligne({poing + QPointF(0, 8), poing + QPointF(0, 34)}), SILHOUETTE, 10.5);
    QPainterPath forme;
    forme.addRoundedRect(QRectF(poing.x() - 11, poing.y() - 10, 22, 20), 7, 7);
    t.plein(forme, t.accent);
    for (int i = 0; i < 3; ++i) {
        const double x = poing.x() - 5.5 + i * 5.5;
        graver(t, ligne({{x, poing.y() - 9.5}, {x, poing.y() - 3}}), 3.6);
    }
    t.trait(ligne({poing + QPointF(-10, 3), poing + QPointF(6, 3)}), t.accent_loin(), 5.0);
    for (double a : {-150.0, 180.0, 150.0, -115.0, 115.0}) {
        const QPointF d = vers(poing, 17, a);
        t.trait(ligne({d, vers(poing, 21.5, a)}), t.accent, 2.4);
    }
    t.fleche(ligne({{46, 52}, {56, 52}}), false, 2.6);
    // The open hand, loose.
    const QPointF main(74, 60);
    t.trait(ligne({main + QPointF(0, 10), main + QPointF(0, 26)}), SILHOUETTE, 10.5);
    main_ouverte(t, main, 1.0, SILHOUETTE, -2.2);
}

// ---- Breathing ---------------------------------------------------------------

// A calm figure sitting cross-legged, face on, the hands resting on the knees.
void assis_face(Toile& t, double x, double y_epaules, const QColor& torse) {
    const double y_hanches = y_epaules + 24;
    // The shins cross in front, the knees wide on either side.
    for (int cote : {-1, 1})
        t.trait(ligne({{x + cote * 15, y_hanches + 4}, {x - cote * 4, y_hanches + 8}}), SILHOUETTE, 6.2);
    for (int cote : {-1, 1})
        t.trait(ligne({{x + cote * 4, y_hanches - 1}, {x + cote * 15, y_hanches + 4}}), SILHOUETTE, JAMBE + 1);
    tronc_face(t, {x - 10, y_epaules}, {x + 10, y_epaules}, {x + 7, y_hanches}, {x - 7, y_hanches}, torse);
    cou(t, {x, y_epaules - 2}, {x, y_epaules - 7}, SILHOUETTE);
    tete_face(t, {x, y_epaules - 14}, SILHOUETTE);
    for (int cote : {-1, 1}) {
        const QPointF main(x + cote * 15.5, y_hanches + 1.5);
        membre(t, {{x + cote * 8, y_epaules + 2}, {x + cote * 14, y_epaules + 12}, main}, SILHOUETTE);
        main_ronde(t, main, SILHOUETTE);
    }
}

// Box breathing: in, hold, out, hold, four counts each side of the square.
void respiration_carree(Toile& t) {
    const QRectF carre(18, 18, 64, 64);
    QPainterPath cotes[4] = {
        ligne({carre.bottomLeft() + QPointF(0, -6), carre.topLeft() + QPointF(0, 6)}),
        ligne({carre.topLeft() + QPointF(6, 0), carre.topRight() + QPointF(-6, 0)}),
        ligne({carre.topRight() + QPointF(0, 6), carre.bottomRight() + QPointF(0, -6)}),
        ligne({carre.bottomRight() + QPointF(-6, 0), carre.bottomLeft() + QPointF(6, 0)}),
    };
    for (const auto& c : cotes) t.fleche(c, false, 2.6);
    for (const QPointF& coin : {carre.topLeft(), carre.topRight(), carre.bottomRight(), carre.bottomLeft()})
        t.plein(disque(coin, 2.6), t.accent_loin());
    assis_face(t, 50, 45, SILHOUETTE);
}

// The double sigh: two breaths in through the nose, one long breath out.
void soupir(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    tronc_profil(t, {28, 110}, {31, 62}, SILHOUETTE);
    const QPointF tete(35, 42);
    cou(t, {31, 58}, tete + QPointF(-0.5, 5), SILHOUETTE);
    tete_profil(t, tete, 92, SILHOUETTE, 8.4);
    // A hand on the belly.
    membre(t, {{31, 64}, {34, 80}, {44, 84}}, t.accent, 5.6);
    main_ronde(t, {44.5, 84}, t.accent, 3.6);
    t.p.restore();
    // In: a long breath and a short top-up.
    t.fleche(ligne({{70, 30}, {47, 37}}), false, 2.8);
    t.fleche(ligne({{60, 24}, {48, 34}}), false, 2.2, t.accent_loin());
    // Out: long and slow.
    QPainterPath souffle;
    souffle.moveTo(47, 48);
    souffle.cubicTo(56, 44, 58, 54, 66, 50);
    souffle.cubicTo(73, 46, 76, 56, 86, 53);
    t.fleche(souffle, false, 2.4, ARRIERE);
}

// Six breaths a minute: a slow, even wave behind a calm seated figure.
void six_respirations(Toile& t) {
    QPainterPath vague;
    for (int i = 0; i <= 100; ++i) {
        const double x = 8 + 84 * i / 100.0;
        const QPointF pt(x, 30 - 11 * std::sin(2 * M_PI * 1.5 * i / 100.0));
        if (i == 0)
            vague.moveTo(pt);
        else
            vague.lineTo(pt);
    }
    t.fleche(vague, false, 2.6);
    sol(t, 22, 78, 89);
    assis_face(t, 50, 56, SILHOUETTE);
}

// ---- Objects -----------------------------------------------------------------

// Emptying one's head onto paper: a page of jottings, one of them circled.
void vider_sur_papier(Toile& t) {
    t.p.save();
    t.p.translate(46, 52);
    t.p.rotate(-6);
    QPainterPath feuille;
    feuille.addRoundedRect(QRectF(-25, -33, 50, 66), 3.5, 3.5);
    t.teinte(feuille, voile(ARRIERE, 46));
    t.p.setPen(stylo(ARRIERE, 2.4));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawPath(feuille);
    const double fins[] = {12, 15, 4, 13, 8, 11};
    for (int i = 0; i < 6; ++i) {
        const double y = -23 + i * 9.5;
        QPainterPath trait;
        trait.moveTo(-16, y);
        trait.cubicTo(-7, y - 1.6, 1, y + 1.6, fins[i], y);
        t.trait(trait, SILHOUETTE, 2.6);
    }
    QPainterPath entoure;
    entoure.addEllipse(QPointF(-2, -23 + 2 * 9.5), 21, 6.2);
    t.trait(entoure, t.accent, 2.6);
    t.p.restore();
    // The pencil.
    t.p.save();
    t.p.translate(76, 70);
    t.p.rotate(32);
    QPainterPath crayon;
    crayon.addRoundedRect(QRectF(-4, -26, 8, 30), 2, 2);
    QPainterPath pointe;
    pointe.moveTo(-4, 3);
    pointe.lineTo(0, 12);
    pointe.lineTo(4, 3);
    pointe.closeSubpath();
    t.plein(crayon.united(pointe), t.accent, 0.8);
    graver(t, ligne({{-4.5, 3.5}, {4.5, 3.5}}), 3.4);
    graver(t, ligne({{-4.5, -19}, {4.5, -19}}), 3.4);
    t.p.restore();
}

// Three things that went well: a notebook, three marks, a spark.
void trois_bonnes_choses(Toile& t) {
    QPainterPath carnet;
    carnet.addRoundedRect(QRectF(22, 20, 54, 66), 5, 5);
    t.teinte(carnet, voile(ARRIERE, 46));
    t.p.setPen(stylo(ARRIERE, 2.4));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawPath(carnet);
    for (double x = 31; x <= 68; x += 9) t.trait(ligne({{x, 15}, {x, 25}}), SILHOUETTE, 2.6);
    for (int i = 0; i < 3; ++i) {
        const double y = 39 + i * 16;
        t.plein(coeur({33, y}, 1.0), t.accent, 0.6);
        t.trait(ligne({{42, y}, {67.0 - i * 5, y}}), SILHOUETTE, 2.6);
    }
    const QPointF e(84, 20);
    for (double a : {0.0, 45.0, 90.0, 135.0}) t.trait(ligne({vers(e, 6.5, a), vers(e, -6.5, a)}), t.accent, 2.4);
}

// ---- Moving ------------------------------------------------------------------

// One floor on foot: climbing, a hand on the rail.
void escalier(Toile& t) {
    QPainterPath marches;
    marches.moveTo(6, 92);
    double x = 6, y = 92;
    for (int i = 0; i < 6; ++i) {
        x += 3;
        marches.lineTo(x, y);
        y -= 10;
        marches.lineTo(x, y);
        x += 11;
        marches.lineTo(x, y);
    }
    marches.lineTo(x, 100);
    marches.lineTo(6, 100);
    marches.closeSubpath();
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    t.teinte(marches, voile(ARRIERE, 70));
    t.p.restore();
    // The rail.
    t.trait(ligne({{12, 62}, {86, 10}}), ARRIERE, 2.4);
    // The figure: far foot one step higher.
    const QPointF hanche(42, 46);
    jambe(t, hanche, {52, 53}, {50.5, 70}, {56.5, 71}, ARRIERE);
    bras(t, {45, 25}, {41, 37}, {38, 46}, ARRIERE);
    tronc_profil(t, hanche, {45, 25}, SILHOUETTE);
    cou(t, {45.6, 21}, {47, 15.5}, SILHOUETTE);
    tete_profil(t, {48.5, 10}, 100, SILHOUETTE);
    jambe(t, hanche, {42, 64}, {37, 80}, {43.5, 81}, t.accent);
    bras(t, {45, 25}, {52, 34}, {59, 34.5}, SILHOUETTE);
    t.fleche(ligne({{66, 56}, {80, 46}}), false, 2.8);
}

// Two minutes of brisk walking.
void marcher(Toile& t) {
    sol(t, 12, 88, 89);
    const Debout d = debout(50);
    bras(t, d.epaule, d.epaule + QPointF(6.5, 11), d.epaule + QPointF(15, 17), ARRIERE);
    jambe(t, d.hanche, d.hanche + QPointF(-7, 16.5), {35, 83}, {40, 87.5}, ARRIERE);
    tronc_profil(t, d.hanche, d.epaules + QPointF(1.5, 0), SILHOUETTE);
    cou(t, d.cou_bas + QPointF(1.5, 0), d.cou_haut + QPointF(2, 0), SILHOUETTE);
    tete_profil(t, d.tete + QPointF(2.5, 0), 95, SILHOUETTE);
    jambe(t, d.hanche, d.hanche + QPointF(8, 17), {61, 85}, {67.5, 87}, t.accent);
    bras(t, d.epaule + QPointF(1.5, 0), d.epaule + QPointF(-5, 11.5), d.epaule + QPointF(-10, 21), SILHOUETTE);
    for (double y : {36.0, 48.0, 60.0}) t.trait(ligne({{y == 48 ? 14.0 : 18.0, y}, {30, y}}), t.accent_loin(), 2.8);
}

// Up on the toes at the desk, the hands flat on it.
void pointe_des_pieds(Toile& t) {
    sol(t, 10, 90, 89);
    bureau(t, 54, 96, 48, 88, 89);
    const Debout d = debout(36);
    const double h = -6;  // heels raised: the whole figure rises
    bras(t, d.epaule + QPointF(0, h), {44, 36 + h}, {56, 44.5}, ARRIERE);
    jambe(t, d.hanche + QPointF(0, h), {35, 67 + h}, {32.5, 81}, {37, 88}, ARRIERE);
    tronc_profil(t, d.hanche + QPointF(0, h), d.epaules + QPointF(0, h), SILHOUETTE);
    cou(t, d.cou_bas + QPointF(0, h), d.cou_haut + QPointF(0, h), SILHOUETTE);
    tete_profil(t, d.tete + QPointF(0, h), 92, SILHOUETTE);
    jambe(t, d.hanche + QPointF(0, h), {37.5, 67.5 + h}, {36, 81}, {41.5, 88}, t.accent);
    bras(t, d.epaule + QPointF(0, h), {46, 35 + h}, {59, 44.5}, SILHOUETTE);
    t.fleche(ligne({{24, 88}, {24, 72}}), false, 2.8);
}

// Tapping the body awake, from the shoulder down the arm.
void tapotements(Toile& t) {
    sol(t, 20, 80, 89);
    Face f{48};
    jambes_face(t, f, SILHOUETTE);
    // The patted arm hangs a little away from the body.
    bras(t, f.epaule(1), {f.x + 14, 42}, {f.x + 15.5, 55}, SILHOUETTE);
    corps_face(t, f, SILHOUETTE);
    tete_face(t, f.tete(), SILHOUETTE);
    // The other hand crosses over and pats it.
    membre(t, {f.epaule(-1), {f.x - 6, 46}, {f.x + 11, 40}}, SILHOUETTE);
    QPainterPath paume;
    paume.addRoundedRect(QRectF(-4.6, -3.4, 9.2, 6.8), 3.2, 3.2);
    QTransform m;
    m.translate(f.x + 13.5, 38.5);
    m.rotate(-20);
    t.plein(m.map(paume), t.accent);
    const QPointF impact(f.x + 17, 37);
    for (double a : {-160.0, 150.0, 115.0, 80.0})
        t.trait(ligne({vers(impact, 6.5, a), vers(impact, 11, a)}), t.accent, 2.4);
    // Down the arm, shoulder to wrist.
    t.fleche(ligne({{82, 44}, {82, 62}}), false, 2.6);
}

// Stretching as on waking: the fingers laced, the arms up.
void grand_etirement(Toile& t) {
    sol(t, 20, 80, 90);
    Face f{50, 40, 60, 9.8, 6.8};
    for (int cote : {-1, 1}) {
        const QPointF h = f.hanche(cote);
        jambe(t, h, {f.x + cote * 4.3, 74}, {f.x + cote * 4.6, 87}, {f.x + cote * 8.2, 88.4}, SILHOUETTE);
    }
    const QPointF tete(50, 26);
    corps_face(t, f, SILHOUETTE, tete);
    tete_face(t, tete, SILHOUETTE);
    // The arms reach up, the fingers laced above the head.
    for (int cote : {-1, 1}) membre(t, {f.epaule(cote), {f.x + cote * 10.5, 24}, {f.x + cote * 2.5, 9}}, t.accent);
    QPainterPath mains;
    mains.addRoundedRect(QRectF(43.5, 4, 13, 7), 3.5, 3.5);
    t.plein(mains, t.accent);
    for (int cote : {-1, 1}) t.fleche(ligne({{50.0 + cote * 25, 38}, {50.0 + cote * 25, 18}}), false, 2.6);
}

// Cool water on the inside of the wrists, at the basin; a glass waits on the counter.
void eau_fraiche(Toile& t) {
    // The basin sunk in the counter.
    QPainterPath vasque;
    vasque.moveTo(20, 66);
    vasque.lineTo(74, 66);
    vasque.cubicTo(74, 79, 64, 85, 47, 85);
    vasque.cubicTo(30, 85, 20, 79, 20, 66);
    vasque.closeSubpath();
    t.teinte(vasque, voile(ARRIERE, 46));
    t.p.setPen(stylo(ARRIERE, 2.4));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawPath(vasque);
    t.trait(ligne({{8, 66}, {92, 66}}), ARRIERE, 3.0);
    // The tap: a column at the back of the counter, the spout bent over the basin.
    QPainterPath robinet;
    robinet.moveTo(64, 66);
    robinet.lineTo(64, 29);
    robinet.quadTo(64, 22, 57, 22);
    robinet.lineTo(52, 22);
    robinet.quadTo(47, 22, 47, 27);
    t.trait(robinet, ARRIERE, 5.0);
    t.trait(ligne({{64, 23}, {71, 15}}), ARRIERE, 3.2);
    // The stream, landing on the inside of the wrist.
    t.trait(ligne({{47, 31}, {47, 49}}), EAU, 3.2);
    // The forearm comes from the edge of the picture, palm up under the water.
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF coude(0, 70);
    const QPointF poignet(44, 56);
    t.trait(ligne({coude, poignet}), t.accent, 7.6);
    // The hand open, palm up, seen from above.
    const double angle = qRadiansToDegrees(std::atan2(poignet.y() - coude.y(), poignet.x() - coude.x()));
    t.p.save();
    t.p.translate(poignet);
    t.p.rotate(angle + 90);
    main_ouverte(t, {0, -8}, 0.7, t.accent, -0.8);
    t.p.restore();
    t.p.restore();
    // Splashes off the wrist.
    for (const QPointF& g : {QPointF(40, 46), QPointF(55, 45), QPointF(37, 40), QPointF(58, 39)})
        t.plein(disque(g, 1.7), EAU);
    // The glass on the counter.
    QPainterPath verre;
    verre.moveTo(73, 44);
    verre.lineTo(86, 44);
    verre.lineTo(84.5, 64);
    verre.lineTo(74.5, 64);
    verre.closeSubpath();
    t.teinte(verre, voile(EAU, 60));
    QPainterPath niveau;
    niveau.moveTo(73.8, 52);
    niveau.lineTo(85.2, 52);
    niveau.lineTo(84.5, 64);
    niveau.lineTo(74.5, 64);
    niveau.closeSubpath();
    t.teinte(niveau, voile(EAU, 150));
    t.p.setPen(stylo(ARRIERE, 2.2));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawPath(verre);
}

// ---- Senses ------------------------------------------------------------------

// Small line drawings of the senses, centred on c, about 2 x e wide.
void sens_voir(Toile& t, QPointF c, double e, const QColor& col) {
    QPainterPath oeil;
    oeil.moveTo(c + QPointF(-e, 0));
    oeil.quadTo(c + QPointF(0, -e), c + QPointF(e, 0));
    oeil.quadTo(c + QPointF(0, e), c + QPointF(-e, 0));
    t.trait(oeil, col, 2.4);
    t.plein(disque(c, 0.36 * e), col);
}

void sens_toucher(Toile& t, QPointF c, double e, const QColor& col) {
    // An open hand, palm out, in one piece: at this size cut gaps would eat the fingers.
    QPainterPath paume;
    paume.addRoundedRect(QRectF(c.x() - 0.5 * e, c.y() - 0.3 * e, e, 1.05 * e), 0.32 * e, 0.32 * e);
    t.teinte(paume, col);
    const double longueurs[] = {0.72, 0.84, 0.8, 0.62};
    t.p.setPen(stylo(col, 0.17 * e));
    for (int i = 0; i < 4; ++i) {
        const QPointF base(c.x() + (-0.37 + i * 0.245) * e, c.y() - 0.1 * e);
        t.p.drawLine(base, vers(base, longueurs[i] * e, 180 + (i - 1.5) * 11));
    }
    t.p.setPen(stylo(col, 0.2 * e));
    const QPointF pouce = c + QPointF(-0.42 * e, 0.4 * e);
    t.p.drawLine(pouce, vers(pouce, 0.62 * e, -135));
}

void sens_entendre(Toile& t, QPointF c, double e, const QColor& col) {
    for (int i = 0; i < 3; ++i) {
        const double r = (0.35 + 0.32 * i) * e;
        QPainterPath onde;
        const QRectF cadre(c.x() - 0.6 * e - r, c.y() - r, 2 * r, 2 * r);
        onde.arcMoveTo(cadre, -50);
        onde.arcTo(cadre, -50, 100);
        t.trait(onde, col, 2.4);
    }
    t.plein(disque(c + QPointF(-0.6 * e, 0), 0.18 * e + 0.6), col);
}

void sens_sentir(Toile& t, QPointF c, double e, const QColor& col) {
    // A cup, and what rises from it.
    QPainterPath tasse;
    tasse.moveTo(c + QPointF(-0.7 * e, 0));
    tasse.lineTo(c + QPointF(0.5 * e, 0));
    tasse.cubicTo(c + QPointF(0.5 * e, 0.7 * e), c + QPointF(0.3 * e, 0.9 * e), c + QPointF(-0.1 * e, 0.9 * e));
    tasse.cubicTo(c + QPointF(-0.5 * e, 0.9 * e), c + QPointF(-0.7 * e, 0.7 * e), c + QPointF(-0.7 * e, 0));
    tasse.closeSubpath();
    QPainterPath anse;
    anse.addEllipse(c + QPointF(0.55 * e, 0.32 * e), 0.28 * e, 0.24 * e);
    t.trait(anse, col, 2.2);
    t.plein(tasse, col, 0.6);
    for (double dx : {-0.4, 0.15}) {
        QPainterPath volute;
        volute.moveTo(c + QPointF(dx * e, -0.25 * e));
        volute.cubicTo(c + QPointF((dx - 0.3) * e, -0.55 * e), c + QPointF((dx + 0.3) * e, -0.75 * e),
                       c + QPointF(dx * e, -1.05 * e));
        t.trait(volute, col, 2.2);
    }
}

void sens_gouter(Toile& t, QPointF c, double e, const QColor& col) {
    QPainterPath goutte;
    const double h = e;
    goutte.moveTo(c + QPointF(0, -h));
    goutte.cubicTo(c + QPointF(0.3 * h, -0.5 * h), c + QPointF(0.6 * h, -0.15 * h), c + QPointF(0.6 * h, 0.25 * h));
    goutte.cubicTo(c + QPointF(0.6 * h, 0.6 * h), c + QPointF(0.3 * h, 0.85 * h), c + QPointF(0, 0.85 * h));
    goutte.cubicTo(c + QPointF(-0.3 * h, 0.85 * h), c + QPointF(-0.6 * h, 0.6 * h), c + QPointF(-0.6 * h, 0.25 * h));
    goutte.cubicTo(c + QPointF(-0.6 * h, -0.15 * h), c + QPointF(-0.3 * h, -0.5 * h), c + QPointF(0, -h));
    t.plein(goutte, col);
}

// Five, four, three, two, one: what the eyes see, the hands touch, the ears
// hear, the nose smells, the tongue tastes, fewer of each.
void cinq_sens(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF tete(50, 66);
    buste_face(t, tete, 12, SILHOUETTE, SILHOUETTE);
    t.p.restore();
    using Sens = void (*)(Toile&, QPointF, double, const QColor&);
    const struct {
        Sens dessin;
        QPointF c;
        double e;
    } sens[] = {
        {sens_voir, {17, 52}, 10.5}, {sens_toucher, {29, 30}, 15}, {sens_entendre, {52, 17}, 10},
        {sens_sentir, {74, 30}, 9},  {sens_gouter, {83, 53}, 6.5},
    };
    // The order they come in.
    QPainterPath suite;
    const QRectF cadre(20, 24, 60, 60);
    suite.arcMoveTo(cadre, 152);
    suite.arcTo(cadre, 152, -124);
    t.pointilles(suite, t.accent_loin(), 1.8, 3.2);
    for (const auto& s : sens) s.dessin(t, s.c, s.e, t.accent);
}

// Listening, eyes closed: the far sounds on one side, the near one on the other.
void ecouter(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF c(50, 50);
    for (int cote : {-1, 1}) t.plein(disque(c + QPointF(cote * 16, 2), 4.4), SILHOUETTE);
    buste_face(t, c, 16, SILHOUETTE, SILHOUETTE);
    for (int cote : {-1, 1}) {
        const QPointF oeil = c + QPointF(cote * 6.6, -0.5);
        QPainterPath paupiere;
        paupiere.moveTo(oeil + QPointF(-3.1, -0.6));
        paupiere.quadTo(oeil + QPointF(0, 2.4), oeil + QPointF(3.1, -0.6));
        graver(t, paupiere, 4.0);
    }
    t.p.restore();
    // Far away: wide, fading rings; close by: one small ring.
    for (int i = 0; i < 3; ++i) {
        const double r = 10 + i * 7;
        const QRectF cadre(QPointF(34 - r, 52 - r), QSizeF(2 * r, 2 * r));
        QPainterPath onde;
        onde.arcMoveTo(cadre, 142);
        onde.arcTo(cadre, 142, 76);
        t.trait(onde, i == 0 ? t.accent : t.accent_loin(), 2.6);
    }
    {
        const double r = 8;
        const QRectF cadre(QPointF(66 - r, 52 - r), QSizeF(2 * r, 2 * r));
        QPainterPath onde;
        onde.arcMoveTo(cadre, -38);
        onde.arcTo(cadre, -38, 76);
        t.trait(onde, t.accent, 2.8);
    }
}

// ---- Mood --------------------------------------------------------------------

// Thanking someone: a note handed over, face to face.
void un_merci(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    buste_profil(t, {75, 44}, 10.5, -92, ARRIERE, ARRIERE);
    buste_profil(t, {25, 44}, 10.5, 92, SILHOUETTE, SILHOUETTE);
    // The giver's arm reaches out with the note.
    t.trait(ligne({{26, 76}, {38, 75}, {49, 64}}), SILHOUETTE, 6.0);
    QPainterPath mot;
    mot.addRoundedRect(QRectF(-9, -6.5, 18, 13), 2, 2);
    QTransform m;
    m.translate(55, 58);
    m.rotate(-10);
    t.plein(m.map(mot), t.accent);
    t.effacer_forme(m.map(coeur({0, 0.6}, 0.62)));
    t.plein(disque({48.5, 64}, 3.6), SILHOUETTE);
    // And the other hand comes to take it.
    t.trait(ligne({{74, 78}, {66, 72}, {63, 64}}), ARRIERE, 6.0);
    t.plein(disque({63, 63}, 3.4), ARRIERE);
    t.p.restore();
    t.plein(coeur({50, 28}, 0.9), t.accent_loin());
}

// A beamed pair of notes and a single one.
void notes(Toile& t, QPointF bas_gauche, double e, const QColor& col, bool paire) {
    auto tete = [&](QPointF c) {
        QPainterPath forme;
        forme.addEllipse(QPointF(0, 0), 3.3 * e, 2.4 * e);
        QTransform m;
        m.translate(c.x(), c.y());
        m.rotate(-22);
        t.plein(m.map(forme), col);
    };
    const QPointF a = bas_gauche;
    if (paire) {
        const QPointF b = a + QPointF(11 * e, -3 * e);
        tete(a);
        tete(b);
        t.trait(ligne({a + QPointF(2.8 * e, -1), a + QPointF(2.8 * e, -14 * e)}), col, 2.0);
        t.trait(ligne({b + QPointF(2.8 * e, -1), b + QPointF(2.8 * e, -14 * e)}), col, 2.0);
        t.trait(ligne({a + QPointF(2.8 * e, -14 * e), b + QPointF(2.8 * e, -14 * e)}), col, 3.4 * e);
    } else {
        tete(a);
        t.trait(ligne({a + QPointF(2.8 * e, -1), a + QPointF(2.8 * e, -14 * e)}), col, 2.0);
        QPainterPath drapeau;
        drapeau.moveTo(a + QPointF(2.8 * e, -14 * e));
        drapeau.cubicTo(a + QPointF(4 * e, -10 * e), a + QPointF(8.5 * e, -10 * e), a + QPointF(7 * e, -5.5 * e));
        t.trait(drapeau, col, 2.0);
    }
}

// One song and nothing else: eyes closed, humming, the tune rising.
void une_chanson(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF tete(37, 54);
    t.p.translate(tete);
    t.p.rotate(-8);
    t.p.translate(-tete);
    buste_profil(t, tete, 14, 92, SILHOUETTE, SILHOUETTE);
    QPainterPath paupiere;
    const QPointF oeil = tete + QPointF(6.6, -3.6);
    paupiere.moveTo(oeil + QPointF(-3, -0.2));
    paupiere.quadTo(oeil + QPointF(0, 2.4), oeil + QPointF(3, -0.4));
    graver(t, paupiere, 2.8);
    t.p.restore();
    // The tune, from the lips up and away.
    QPainterPath air;
    air.moveTo(55, 56);
    air.cubicTo(60, 50, 60, 46, 64, 44);
    air.cubicTo(68, 42, 70, 46, 74, 44);
    t.pointilles(air, t.accent_loin(), 2.2, 3.0);
    notes(t, {60, 38}, 1.0, t.accent, true);
    notes(t, {77, 56}, 0.85, t.accent, false);
}

// Being a friend to oneself: a hand resting flat on the chest, eyes closed.
void comme_un_ami(Toile& t) {
    t.p.save();
    t.p.setClipPath(disque(CENTRE, RAYON_DISQUE));
    const QPointF c(50, 36);
    buste_face(t, c, 14, SILHOUETTE, SILHOUETTE);
    for (int cote : {-1, 1}) {
        QPainterPath paupiere;
        const QPointF oeil = c + QPointF(cote * 5.6, 1);
        paupiere.moveTo(oeil + QPointF(-3.2, -0.8));
        paupiere.quadTo(oeil + QPointF(0, 2.4), oeil + QPointF(3.2, -0.8));
        graver(t, paupiere, 4.0);
    }
    QPainterPath sourire;
    sourire.moveTo(c + QPointF(-3.2, 7));
    sourire.quadTo(c + QPointF(0, 9.2), c + QPointF(3.2, 7));
    graver(t, sourire, 3.8);
    // The forearm comes across from the elbow at the side; the hand lies on the chest.
    const QPointF poignet(52, 76);
    t.trait(ligne({{24, 94}, poignet}), t.accent, 7.4);
    t.p.save();
    t.p.translate(poignet);
    t.p.rotate(58);
    main_ouverte(t, {0, -9}, 0.58, t.accent, 0.7);
    t.p.restore();
    t.p.restore();
    t.plein(coeur({74, 56}, 0.85), t.accent_loin());
}

// Stepping out for air: in the doorway, face to the sky, a breeze.
void prendre_l_air(Toile& t) {
    // The open door behind.
    t.p.setPen(stylo(ARRIERE, 2.6));
    t.p.setBrush(voile(ARRIERE, 40));
    t.p.drawRoundedRect(QRectF(12, 14, 24, 75), 2, 2);
    t.teinte(disque({76, 20}, 6.5), voile(t.accent, 150));
    sol(t, 8, 92, 89);
    const Debout d = debout(50);
    bras(t, d.epaule, d.epaule + QPointF(-3, 12.5), d.epaule + QPointF(-1.5, 25), ARRIERE);
    jambe(t, d.hanche, d.hanche + QPointF(-2, 18), {47, 86}, {53.5, 87.5}, ARRIERE);
    tronc_profil(t, d.hanche, d.epaules, SILHOUETTE, QPointF(d.hanche.x() + 2.5, 38));
    cou(t, d.cou_bas, d.cou_haut, SILHOUETTE);
    tete_profil(t, d.tete, 118, SILHOUETTE);
    jambe(t, d.hanche, d.hanche + QPointF(2, 18.5), {53.5, 86}, {60, 87.5}, SILHOUETTE);
    bras(t, d.epaule, d.epaule + QPointF(-2, 12.5), d.epaule + QPointF(1.5, 24.5), SILHOUETTE);
    // The breeze.
    for (int i = 0; i < 3; ++i) {
        QPainterPath brise;
        const double y = 34 + i * 9;
        brise.moveTo(90, y);
        brise.cubicTo(82, y - 3, 76, y + 3, 66 + i * 2, y);
        t.fleche(brise, false, 2.2, i == 1 ? t.accent : t.accent_loin());
    }
}

struct Illustration {
    const char* id;
    QRgb accent;
    void (*dessiner)(Toile&);
    double echelle = 1.0;  // whole figures are drawn a little smaller to stay inside the disc
};

// Every break of the catalogue, by identifier: the movement, the posture or
// the object its steps use, or for an inward exercise what it turns to.
constexpr Illustration ILLUSTRATIONS[] = {
    {"yeux-20-20-20", BLEU, regarder_loin, 0.9},
    {"yeux-clignements", BLEU, clignements},
    {"yeux-paumes", BLEU, paumes},
    {"yeux-pres-loin", BLEU, pres_loin},
    {"yeux-huit-couche", BLEU, huit_couche},
    {"yeux-fenetre", BLEU, a_la_fenetre, 0.9},
    {"nuque-rentrer-menton", VERT, rentrer_menton},
    {"nuque-rouler-epaules", VERT, rouler_epaules},
    {"nuque-inclinaison", VERT, inclinaison},
    {"nuque-regard-epaule", VERT, regard_epaule},
    {"nuque-omoplates", VERT, omoplates},
    {"dos-extension-debout", VERT, extension_debout, 0.9},
    {"dos-rond-creux", VERT, rond_creux},
    {"dos-torsion-assise", VERT, torsion},
    {"dos-roseau", VERT, roseau, 0.9},
    {"poignets-glissement-tendons", VERT, glissement_tendons},
    {"poignets-avant-bras", VERT, avant_bras},
    {"poignets-secouer", VERT, secouer, 0.9},
    {"poignets-pouces", VERT, pouces},
    {"poignets-serrer-relacher", VIOLET, serrer_relacher},
    {"tete-respiration-carree", VIOLET, respiration_carree},
    {"tete-soupir-cyclique", VIOLET, soupir},
    {"tete-six-respirations", VIOLET, six_respirations},
    {"tete-vider-sur-papier", VIOLET, vider_sur_papier},
    {"tete-cinq-sens", VIOLET, cinq_sens},
    {"tete-ecouter", VIOLET, ecouter},
    {"energie-un-etage", ORANGE, escalier, 0.9},
    {"energie-marcher", ORANGE, marcher, 0.9},
    {"energie-pointe-des-pieds", ORANGE, pointe_des_pieds, 0.9},
    {"energie-tapotements", ORANGE, tapotements, 0.9},
    {"energie-grand-etirement", ORANGE, grand_etirement, 0.9},
    {"energie-eau-fraiche", ORANGE, eau_fraiche},
    {"moral-trois-bonnes-choses", ROSE, trois_bonnes_choses},
    {"moral-un-merci", ROSE, un_merci},
    {"moral-une-chanson", ROSE, une_chanson},
    {"moral-comme-a-un-ami", ROSE, comme_un_ami},
    {"moral-prendre-l-air", ROSE, prendre_l_air, 0.9},
};

QImage rendre(const Illustration& ill, int cote) {
    const QColor accent = QColor::fromRgb(ill.accent);
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(cote / 100.0, cote / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(voile(accent, OPACITE_DISQUE));
    p.drawEllipse(CENTRE, RAYON_DISQUE, RAYON_DISQUE);

    // The drawing on a layer of its own, so that its gaps show the disc.
    QImage calque(cote, cote, QImage::Format_ARGB32_Premultiplied);
    calque.fill(Qt::transparent);
    {
        QPainter q(&calque);
        q.setRenderHint(QPainter::Antialiasing);
        q.scale(cote / 100.0, cote / 100.0);
        q.translate(CENTRE);
        q.scale(ill.echelle, ill.echelle);
        q.translate(-CENTRE);
        Toile t{q, accent};
        ill.dessiner(t);
    }
    p.resetTransform();
    p.drawImage(0, 0, calque);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Every picture on the light card and on the dark one, at the panel's two
// sides, resampled from the double-resolution file as the panel does.
QImage planche(int premier, int nombre) {
    constexpr int RANGEE = 2;
    constexpr int MARGE = 16;
    const QColor cartes[] = {QColor(0xff, 0xff, 0xff), QColor(0x17, 0x1c, 0x2c)};
    const int total = static_cast<int>(std::size(ILLUSTRATIONS));
    premier = std::clamp(premier, 0, total);
    const int n = std::clamp(nombre, 0, total - premier);
    const int largeur_case = 2 * (200 + 150 + 3 * MARGE);
    const int hauteur_case = 200 + 2 * MARGE;
    QImage feuille(RANGEE * largeur_case, ((n + RANGEE - 1) / RANGEE) * hauteur_case, QImage::Format_RGB32);
    feuille.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&feuille);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < n; ++i) {
        const QImage source = rendre(ILLUSTRATIONS[premier + i], 400);
        const int x0 = (i % RANGEE) * largeur_case;
        const int y0 = (i / RANGEE) * hauteur_case;
        for (int j = 0; j < 2; ++j) {
            const int x = x0 + j * (largeur_case / 2);
            p.fillRect(QRect(x, y0, largeur_case / 2 - 2, hauteur_case - 2), cartes[j]);
            int dx = x + MARGE;
            for (int cote : {200, 150}) {
                const QImage petite = source.scaled(cote, cote, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                QPainterPath arrondi;
                arrondi.addRoundedRect(QRectF(dx, y0 + MARGE, cote, cote), 14, 14);
                p.save();
                p.setClipPath(arrondi);
                p.drawImage(dx, y0 + MARGE, petite);
                p.restore();
                dx += cote + MARGE;
            }
        }
    }
    return feuille;
}

// The breaks of the catalogue that have no drawing here.
QStringList sans_dessin() {
    QFile fichier(QStringLiteral(KORVEL_ILLUSTRATIONS "/../pauses_brisola.json"));
    if (!fichier.open(QIODevice::ReadOnly)) return {QStringLiteral("(catalogue unreadable)")};
    QStringList manquants;
    for (const QJsonValue& pause : QJsonDocument::fromJson(fichier.readAll()).array()) {
        const QString id = pause.toObject().value(QStringLiteral("id")).toString();
        const auto dessinee = [&](const Illustration& ill) { return id == QLatin1String(ill.id); };
        if (std::none_of(std::begin(ILLUSTRATIONS), std::end(ILLUSTRATIONS), dessinee)) manquants << id;
    }
    return manquants;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--planche") == 0) {
        const int premier = argc > 3 ? std::atoi(argv[3]) : 0;
        const int nombre = argc > 4 ? std::atoi(argv[4]) : static_cast<int>(std::size(ILLUSTRATIONS));
        if (!planche(premier, nombre).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        for (std::size_t i = 0; i < std::size(ILLUSTRATIONS); ++i) std::printf("%zu %s\n", i, ILLUSTRATIONS[i].id);
        return 0;
    }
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
    const QStringList manquants = sans_dessin();
    for (const QString& id : manquants) std::fprintf(stderr, "no drawing for the break %s\n", qPrintable(id));
    return manquants.isEmpty() ? 0 : 1;
}
