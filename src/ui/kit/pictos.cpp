#include "ui/kit/pictos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace korvel {

namespace {

QPen trait(const QColor& c, double largeur, Qt::PenCapStyle bout = Qt::FlatCap) {
    return QPen(c, largeur, Qt::SolidLine, bout, Qt::RoundJoin);
}

// Filled shapes keep a one-pixel outline in their own colour, as the line art does.
void plein(QPainter& p, const QColor& c) {
    p.setPen(trait(c, 1));
    p.setBrush(c);
}

void vide(QPainter& p, const QColor& c, double largeur, Qt::PenCapStyle bout = Qt::FlatCap) {
    p.setPen(trait(c, largeur, bout));
    p.setBrush(Qt::NoBrush);
}

QPolygonF points(QPointF o, std::initializer_list<QPointF> pts) {
    QPolygonF poly;
    for (QPointF q : pts) poly << o + q;
    return poly;
}

// Box (x0, y0, x1, y1) around `o`.
QRectF boite(QPointF o, double x0, double y0, double x1, double y1) {
    return QRectF(o.x() + x0, o.y() + y0, x1 - x0, y1 - y0);
}

// Open arc: angles in degrees from three o'clock, counter-clockwise.
void arc(QPainter& p, const QRectF& r, double depart, double etendue) {
    QPainterPath chemin;
    chemin.arcMoveTo(r, depart);
    chemin.arcTo(r, depart, etendue);
    p.drawPath(chemin);
}

void picto_lecture(QPainter& p, QPointF c, double t, const QColor& col) {
    p.setPen(trait(col, 0.22 * t));
    p.setBrush(col);
    p.drawPolygon(points(c, {{-0.30 * t, -0.62 * t}, {0.68 * t, 0}, {-0.30 * t, 0.62 * t}}));
}

void picto_pause(QPainter& p, QPointF c, double t, const QColor& col) {
    plein(p, col);
    for (double x : {-0.3 * t, 0.3 * t}) p.drawRect(boite(c, x - 0.12 * t, -0.58 * t, x + 0.12 * t, 0.58 * t));
}

void picto_suivant(QPainter& p, QPointF c, double t, const QColor& col) {
    plein(p, col);
    p.drawPolygon(points(c, {{-0.62 * t, -0.58 * t}, {0.18 * t, 0}, {-0.62 * t, 0.58 * t}}));
    p.drawRect(boite(c, 0.34 * t, -0.58 * t, 0.56 * t, 0.58 * t));
}

void picto_agrandir(QPainter& p, QPointF c, double t, const QColor& col) {
    vide(p, col, std::max(1.6, 0.18 * t), Qt::RoundCap);
    for (double s : {-1.0, 1.0}) {
        const QPointF b = c + QPointF(0.62 * s * t, 0.62 * s * t);
        p.drawLine(c + QPointF(-0.1 * s * t, -0.1 * s * t), b);
        p.drawLine(b, b - QPointF(0.44 * s * t, 0));
        p.drawLine(b, b - QPointF(0, 0.44 * s * t));
    }
}

void picto_reset(QPainter& p, QPointF c, double t, const QColor& col) {
    const double r = 0.62 * t;
    vide(p, col, std::max(2.0, 0.2 * t));
    arc(p, boite(c, -r, -r, r, r), 40, 280);
    const double a = 40 * std::numbers::pi / 180;
    const QPointF debut = c + QPointF(r * std::cos(a), -r * std::sin(a));
    plein(p, col);
    p.drawPolygon(points(debut, {{-0.05 * t, -0.34 * t}, {0.34 * t, 0.02 * t}, {-0.16 * t, 0.24 * t}}));
}

}  // namespace

void dessiner_picto(QPainter& p, std::string_view nom, QPointF centre, double t, const QColor& couleur) {
    using Dessin = void (*)(QPainter&, QPointF, double, const QColor&);
    const struct {
        std::string_view nom;
        Dessin dessin;
    } pictos[] = {
        {"lecture", picto_lecture},   {"pause", picto_pause}, {"suivant", picto_suivant},
        {"agrandir", picto_agrandir}, {"reset", picto_reset},
    };
    for (const auto& pic : pictos)
        if (pic.nom == nom) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            pic.dessin(p, centre, t, couleur);
            p.restore();
            return;
        }
}

void dessiner_glyphe_lien(QPainter& p, std::string_view nom, QPointF c, const QColor& couleur) {
    if (nom != "roue" && nom != "maison") return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (nom == "roue") {
        vide(p, couleur, 1.5);
        p.drawEllipse(c, 2.6, 2.6);
        p.setPen(trait(couleur, 1.5, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
            const double a = i * 60 * std::numbers::pi / 180;
            const QPointF u(std::cos(a), -std::sin(a));
            p.drawLine(c + 3.7 * u, c + 6.4 * u);
        }
    } else {
        vide(p, couleur, 1.5);
        p.drawPolyline(points(c, {{-6.5, 0}, {0, -6}, {6.5, 0}}));
        for (double x : {-4.6, 4.6}) p.drawLine(c + QPointF(x, -0.6), c + QPointF(x, 6));
        p.drawLine(c + QPointF(-4.6, 6), c + QPointF(4.6, 6));
    }
    p.restore();
}

void dessiner_icone_stat(QPainter& p, std::string_view nom, const QColor& couleur) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    vide(p, couleur, 1.6);
    const QPointF o(0, 0);
    if (nom == "sessions") {
        p.drawEllipse(boite(o, 3, 3, 19, 19));
        p.drawLine(QPointF(11, 6), QPointF(11, 11));
        p.drawLine(QPointF(11, 11), QPointF(15, 11));
    } else if (nom == "temps") {
        arc(p, boite(o, 3, 3, 19, 19), 250, 290);
        p.drawLine(QPointF(11, 3), QPointF(11, 8));
    } else if (nom == "pause") {
        vide(p, couleur, 2.4);
        p.drawLine(QPointF(8, 5), QPointF(8, 17));
        p.drawLine(QPointF(14, 5), QPointF(14, 17));
    } else if (nom == "passee") {
        p.drawLine(QPointF(6, 5), QPointF(6, 17));
        p.drawPolygon(points(o, {{9, 5}, {17, 11}, {9, 17}}));
    }
    p.restore();
}

// A zone icon is an outline drawing a person names at a glance; the tile paints
// it in its ink, so one drawing serves both themes and the chosen tile.
void dessiner_icone_etat(QPainter& p, std::string_view nom, QPointF c, const QColor& couleur) {
    constexpr double r = 11;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    vide(p, couleur, 1.7, Qt::RoundCap);
    auto pt = [&](double x, double y) { return c + QPointF(x, y); };
    if (nom == "yeux") {
        // An almond eye, its iris and the pupil.
        QPainterPath oeil;
        oeil.moveTo(pt(-10, 0));
        oeil.quadTo(pt(0, -10), pt(10, 0));
        oeil.quadTo(pt(0, 10), pt(-10, 0));
        p.drawPath(oeil);
        p.drawEllipse(c, 3.4, 3.4);
        p.setBrush(couleur);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 1.5, 1.5);
    } else if (nom == "nuque") {
        // Head and shoulders, with the ache where the neck meets them.
        p.drawEllipse(pt(0, -6.6), 4.2, 4.2);
        QPainterPath buste;
        for (int s : {-1, 1}) {
            buste.moveTo(pt(s * 2.1, -2.8));
            buste.lineTo(pt(s * 2.3, 1.8));
            buste.cubicTo(pt(s * 4.6, 3.6), pt(s * 10, 5), pt(s * 10, 7.6));
            buste.lineTo(pt(s * 10, 10.6));
        }
        p.drawPath(buste);
        p.setPen(trait(couleur, 1.4, Qt::RoundCap));
        for (int s : {-1, 1}) {
            p.drawLine(pt(s * 4.4, -0.4), pt(s * 6.6, -2.4));
            p.drawLine(pt(s * 6.4, 2.0), pt(s * 9.6, 1.0));
        }
    } else if (nom == "dos") {
        // A back seen from behind: shoulders, waist, and the spine down the middle.
        QPainterPath dos;
        for (int s : {-1, 1}) {
            dos.moveTo(pt(s * 2.4, -11));
            dos.lineTo(pt(s * 2.4, -8.6));
            dos.cubicTo(pt(s * 7, -8.2), pt(s * 9.6, -7), pt(s * 9.6, -4));
            dos.cubicTo(pt(s * 9.6, 0), pt(s * 6.6, 2), pt(s * 6.6, 5));
            dos.lineTo(pt(s * 7.4, 10.6));
        }
        p.drawPath(dos);
        p.setBrush(couleur);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) p.drawRoundedRect(QRectF(pt(-1.4, -6.6 + i * 3.5), QSizeF(2.8, 2.2)), 0.9, 0.9);
    } else if (nom == "poignets") {
        // An open hand, palm out: four fingers side by side and the thumb apart.
        constexpr double d = 3.4;                             // a finger's width
        constexpr double g = -5.2;                            // left edge of the index
        constexpr double bouts[] = {-6.6, -9.2, -8.0, -5.0};  // fingertips
        constexpr double jointures = -0.6;
        QPainterPath main;
        main.moveTo(pt(-3.2, 10.6));
        main.cubicTo(pt(-4.4, 8.2), pt(-6.2, 6.4), pt(-9.2, 1.6));
        main.arcTo(QRectF(pt(-10.6, -1.4), QSizeF(d, d)), 200, -180);
        main.lineTo(pt(g, 2.4));
        for (int i = 0; i < 4; ++i) {
            const double x = g + i * d;
            main.lineTo(pt(x, bouts[i] + d / 2));
            main.arcTo(QRectF(pt(x, bouts[i]), QSizeF(d, d)), 180, -180);
            if (i < 3) main.lineTo(pt(x + d, jointures));
        }
        main.lineTo(pt(g + 4 * d, 3.6));
        main.cubicTo(pt(g + 4 * d, 7), pt(6.6, 8.6), pt(5.8, 10.6));
        p.drawPath(main);
    } else if (nom == "tete") {
        // A head in profile, a whirl of thoughts inside.
        QPainterPath profil;
        profil.moveTo(pt(-4.6, 10.6));
        profil.cubicTo(pt(-4.6, 7), pt(-9.6, 4), pt(-9.6, -2.4));
        profil.cubicTo(pt(-9.6, -8.4), pt(-4.6, -10.8), pt(0, -10.8));
        profil.cubicTo(pt(5.6, -10.8), pt(8.6, -7), pt(8.6, -2.6));
        profil.lineTo(pt(10.4, 1.6));
        profil.lineTo(pt(8.6, 2.2));
        profil.lineTo(pt(8.6, 5.4));
        profil.cubicTo(pt(8.6, 6.8), pt(7.6, 7.4), pt(5, 7.2));
        profil.lineTo(pt(4.4, 10.6));
        p.drawPath(profil);
        QPainterPath spirale;
        const QPointF o = pt(-0.4, -2.4);
        for (int i = 0; i <= 40; ++i) {
            const double a = i / 40.0 * 1.75 * 2 * std::numbers::pi;
            const double rayon = 0.8 + 3.4 * i / 40.0;
            const QPointF q = o + QPointF(rayon * std::cos(a), rayon * std::sin(a));
            if (i == 0)
                spirale.moveTo(q);
            else
                spirale.lineTo(q);
        }
        p.setPen(trait(couleur, 1.3, Qt::RoundCap));
        p.drawPath(spirale);
    } else if (nom == "energie") {
        // A lightning bolt.
        p.drawPolygon(points(c, {{2.6, -r}, {-7, 1.8}, {-0.6, 1.8}, {-2.6, r}, {7, -2.2}, {0.6, -2.2}}));
    } else if (nom == "moral") {
        p.drawEllipse(c, r - 0.5, r - 0.5);
        arc(p, boite(c, -5.6, -3.4, 5.6, 6.4), 200, 140);
        p.setBrush(couleur);
        p.setPen(Qt::NoPen);
        for (double x : {-3.8, 3.8}) p.drawEllipse(pt(x, -3.4), 1.3, 1.3);
    } else if (nom == "bien") {
        p.drawEllipse(c, r - 0.5, r - 0.5);
        p.drawPolyline(points(c, {{-5, 0.4}, {-1.4, 4}, {5.4, -3.8}}));
    }
    p.restore();
}

const std::map<std::string, std::string, std::less<>>& ICONES_ETATS() {
    static const std::map<std::string, std::string, std::less<>> icones{
        {"yeux", "yeux"}, {"nuque", "nuque"},     {"dos", "dos"},     {"poignets", "poignets"},
        {"tete", "tete"}, {"energie", "energie"}, {"moral", "moral"}, {"", "bien"},
    };
    return icones;
}

}  // namespace korvel
