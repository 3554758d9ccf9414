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

void dessiner_icone_etat(QPainter& p, std::string_view nom, QPointF c, const QColor& couleur) {
    constexpr double r = 11;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    vide(p, couleur, 1.7);
    auto ligne = [&](double x0, double y0, double x1, double y1) {
        p.drawLine(c + QPointF(x0, y0), c + QPointF(x1, y1));
    };
    if (nom == "yeux") {
        const QRectF oeil = boite(c, -r, -0.8 * r, r, 0.8 * r);
        arc(p, oeil, 0, 180);
        arc(p, oeil, 180, 180);
        p.drawEllipse(c, 3.0, 3.0);
    } else if (nom == "nuque") {
        p.drawEllipse(boite(c, -5, -r, 5, -r + 10));
        ligne(0, -r + 10, 0, 2);
        ligne(-r, 6, r, 6);
    } else if (nom == "dos") {
        ligne(0, -r, 0, r);
        for (double dy : {-6, 0, 6}) ligne(-5, dy, 5, dy);
    } else if (nom == "poignets") {
        ligne(-r, 5, 2, 5);
        for (double dx : {-4, 0, 4, 8}) ligne(dx, 5, dx + 1, -r + 3);
    } else if (nom == "tete") {
        p.drawEllipse(boite(c, -0.75 * r, -0.9 * r, 0.55 * r, 0.7 * r));
        const struct { double i, dy; } rayons[] = {{0, -6}, {1, 0}, {2, 6}};
        for (const auto& k : rayons) ligne(0.7 * r, k.dy, r + 2 + k.i, k.dy);
    } else if (nom == "energie") {
        p.drawPolyline(points(c, {{3, -r}, {-5, 1}, {1, 1}, {-3, r}}));
    } else if (nom == "moral") {
        p.drawEllipse(c, r, r);
        arc(p, boite(c, -6, -4, 6, 7), 200, 140);
        p.setBrush(couleur);
        for (double x : {-4.0, 4.0}) p.drawEllipse(boite(c, x - 1, -5, x + 1, -3));
    } else if (nom == "bien") {
        p.drawEllipse(c, r, r);
        p.drawPolyline(points(c, {{-5, 0}, {-1, 4}, {6, -5}}));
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
