#include "ui/kit/cadran.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ui/kit/chiffres.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

Cadran::Cadran(QWidget* parent, const Palette& theme)
    : WidgetKit(parent),
      fond_(qcouleur(theme.bg)),
      piste_(qcouleur(theme.track)),
      progres_(qcouleur(theme.text)),
      texte_(qcouleur(theme.text)),
      attenue_(qcouleur(theme.muted)),
      police_chiffres_(police(FAMILLES_CHIFFRES, TAILLE_CHIFFRES, "bold")),
      police_cycle_(police(FAMILLES_TEXTE, TAILLE_CYCLE)),
      jeu_chiffres_(police_chiffres_) {
    installer_accessibilite();
    const QFontMetricsF chiffres(police_chiffres_);
    for (const QChar c : QStringLiteral("0123456789:")) cellule_max_ = std::max(cellule_max_, chiffres.horizontalAdvance(c));
    // The digits' own ink, above the baseline that centres their box: the
    // session line just below stays out of a second's repaint.
    const QRectF encre = chiffres.tightBoundingRect(QStringLiteral("0123456789:"));
    const double base = -(chiffres.ascent() + chiffres.descent()) / 2 + chiffres.ascent();
    haut_chiffres_ = static_cast<int>(std::floor(base + encre.top())) - 2;
    bas_chiffres_ = static_cast<int>(std::ceil(base + encre.bottom())) + 2;
    const QFontMetricsF cycle(police_cycle_);
    demi_haut_cycle_ = static_cast<int>(std::ceil((cycle.ascent() + cycle.descent()) / 2)) + 2;
    for (std::size_t i = 0; i < exterieur_.size(); ++i) {
        const double angle = static_cast<double>(i) / 2 * M_PI / 180;
        const QPointF direction(std::cos(angle), -std::sin(angle));
        exterieur_[i] = QPointF(RAYON_ANNEAU, RAYON_ANNEAU) + direction * RAYON_ANNEAU;
        interieur_[i] = QPointF(RAYON_ANNEAU, RAYON_ANNEAU) + direction * (RAYON_ANNEAU - EPAISSEUR_ANNEAU);
    }
    setFixedSize(2 * RAYON_ANNEAU, 2 * RAYON_ANNEAU);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A second of countdown repaints the digits, not the ring: each setter asks
// only for the part of the face it changes.

QRect Cadran::zone_horloge(const std::string& texte) const {
    // Every character counted as wide as the widest: a little more than the
    // text takes, measured without laying the text out.
    const int demi_l = static_cast<int>(std::ceil(cellule_max_ * static_cast<double>(texte.size()) / 2)) + 3;
    const int y = RAYON_ANNEAU - ECART_CHIFFRES;
    return QRect(RAYON_ANNEAU - demi_l, y + haut_chiffres_, 2 * demi_l, bas_chiffres_ - haut_chiffres_);
}

QRect Cadran::zone_cycle() const {
    const int y = RAYON_ANNEAU + ECART_CYCLE;
    return QRect(INTERIEUR, y - demi_haut_cycle_, width() - 2 * INTERIEUR, 2 * demi_haut_cycle_);
}

QRect Cadran::zone_arc(double de, double a) const {
    // The band between two extents, sampled every degree, with a margin for antialiasing.
    const double r = RAYON_ANNEAU - EPAISSEUR_ANNEAU / 2.0;
    const double debut = std::min(de, a), fin = std::max(de, a);
    double x0 = RAYON_ANNEAU, y0 = RAYON_ANNEAU, x1 = 0, y1 = 0;
    for (double e = debut;; e = std::min(fin, e + 1.0)) {
        const double angle = (90.0 + e) * M_PI / 180.0;
        const double x = RAYON_ANNEAU + r * std::cos(angle), y = RAYON_ANNEAU - r * std::sin(angle);
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
        if (e >= fin) break;
    }
    const QRectF zone(QPointF(x0, y0), QPointF(x1, y1));
    const double marge = EPAISSEUR_ANNEAU / 2.0 + 2;
    return zone.adjusted(-marge, -marge, marge, marge).toAlignedRect() & rect();
}

QRegion Cadran::zone_changement_horloge(const std::string& avant, const std::string& apres) const {
    const QString a = qs(avant), b = qs(apres);
    if (a.size() != b.size()) return QRegion(zone_horloge(avant)) | zone_horloge(apres);
    // Laid out as JeuChiffres lays it, centred; a glyph's ink may reach a
    // little past its cell.
    const QRect boite = zone_horloge(apres);
    const int marge = static_cast<int>(std::ceil(cellule_max_ * 0.2)) + 2;
    double x = RAYON_ANNEAU - jeu_chiffres_.largeur(b) / 2;
    QRegion zone;
    for (qsizetype i = 0; i < b.size(); ++i) {
        const double l = jeu_chiffres_.largeur(b.mid(i, 1));
        if (a[i] != b[i]) {
            const int g = static_cast<int>(std::floor(x)) - marge, d = static_cast<int>(std::ceil(x + l)) + marge;
            zone += QRect(g, boite.top(), d - g, boite.height()) & boite;
        }
        x += l;
    }
    return zone;
}

void Cadran::set_horloge(const std::string& texte) {
    if (texte == horloge_) return;
    update(zone_changement_horloge(horloge_, texte));
    horloge_ = texte;
    annoncer_nom(this);
}

void Cadran::set_cycle(const std::string& texte) {
    if (texte == cycle_) return;
    cycle_ = texte;
    update(zone_cycle());
    annoncer_nom(this);
}

void Cadran::set_phase(const std::string& texte) {
    if (texte == phase_) return;
    phase_ = texte;
    annoncer_nom(this);
}

QString Cadran::nom_accessible() const {
    QStringList parts;
    for (const std::string* s : {&horloge_, &phase_, &cycle_})
        if (!s->empty()) parts << qs(*s);
    return parts.join(", ");
}

void Cadran::set_arc(double etendue) {
    if (etendue == arc_) return;
    update(zone_arc(arc_, etendue));
    arc_ = etendue;
}

void Cadran::set_couleurs(const std::string& fond, const std::string& piste, const std::string& accent,
                          const std::string& texte, const std::string& attenue) {
    const QColor f = qcouleur(fond), p = qcouleur(piste), a = qcouleur(accent), t = qcouleur(texte),
                 m = qcouleur(attenue);
    if (f == fond_ && p == piste_ && a == progres_ && t == texte_ && m == attenue_) return;
    fond_ = f;
    piste_ = p;
    progres_ = a;
    texte_ = t;
    attenue_ = m;
    update();
}

bool Cadran::dans_le_disque(const QRectF& zone) const {
    // Inside the ring's inner circle, with a pixel left for its antialiased edge.
    const double r = RAYON_ANNEAU - EPAISSEUR_ANNEAU - 1;
    for (const QPointF& coin : {zone.topLeft(), zone.topRight(), zone.bottomLeft(), zone.bottomRight()}) {
        const QPointF d = coin - QPointF(RAYON_ANNEAU, RAYON_ANNEAU);
        if (d.x() * d.x() + d.y() * d.y() > r * r) return false;
    }
    return true;
}

const QImage& Cadran::bande(double echelle, QPointF fraction) const {
    if (!bande_.couverture.isNull() && bande_.echelle == echelle && bande_.fraction == fraction)
        return bande_.couverture;
    // The whole band as one shape, two circles of corners every half degree,
    // the inner one a hole.
    QPainterPath chemin;
    chemin.setFillRule(Qt::OddEvenFill);
    for (const auto* bord : {&exterieur_, &interieur_}) {
        chemin.moveTo(bord->front());
        for (std::size_t i = 1; i < bord->size(); ++i) chemin.lineTo((*bord)[i]);
        chemin.closeSubpath();
    }
    const int cote = static_cast<int>(std::ceil(2 * RAYON_ANNEAU * echelle)) + 1;
    QImage couverture(cote, cote, QImage::Format_Alpha8);
    couverture.fill(0);
    QPainter p(&couverture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(fraction);
    p.scale(echelle, echelle);
    p.fillPath(chemin, Qt::black);
    p.end();
    bande_ = {std::move(couverture), echelle, fraction};
    return bande_.couverture;
}

Cadran::FinsDuProgres Cadran::fins_du_progres() const {
    FinsDuProgres fins;
    if (arc_ == 0) return fins;
    // The arc's end, on the half degree as the arc moves, clockwise from twelve.
    const double fin = std::floor((90 + arc_) * 2) / 2;
    const double balayage = 90 - fin;
    fins.tout = balayage >= 360;
    fins.moitie_passee = balayage >= 180;
    const double angle = fin * M_PI / 180;
    fins.fin = QPointF(-std::sin(angle), -std::cos(angle));
    fins.vide = false;
    return fins;
}

double Cadran::FinsDuProgres::part(QPointF d) const {
    if (vide) return 0;
    if (tout) return 1;
    // Each end is a radius: the arc lies right of twelve o'clock's and before
    // its end's, both when it spans less than half the circle, either beyond.
    // A pixel's share is its signed distance to the line, from half a pixel
    // out to half a pixel in.
    const auto part = [](double distance) { return std::clamp(0.5 + distance, 0.0, 1.0); };
    const double apres_midi = part(d.x()), avant_la_fin = part(fin.x() * d.x() + fin.y() * d.y());
    return moitie_passee ? std::max(apres_midi, avant_la_fin) : std::min(apres_midi, avant_la_fin);
}

void Cadran::colorier_anneau(QPainter& p, const QRect& zone) const {
    // In device pixels, where the band's coverage lands on them as it was
    // drawn; under a rotation or an uneven scale, in the face's own.
    QTransform vers_ecran = p.deviceTransform();
    const bool droit =
        vers_ecran.type() <= QTransform::TxScale && vers_ecran.m11() == vers_ecran.m22() && vers_ecran.m11() > 0;
    if (!droit) vers_ecran = QTransform();
    const double echelle = vers_ecran.m11();
    const QPointF origine = vers_ecran.map(QPointF(0, 0));
    const QPoint coin(static_cast<int>(std::floor(origine.x())), static_cast<int>(std::floor(origine.y())));
    const QPointF fraction(std::floor((origine.x() - coin.x()) * 64) / 64,
                           std::floor((origine.y() - coin.y()) * 64) / 64);
    const QImage& couverture = bande(echelle, fraction);
    const QRect pixels = vers_ecran.mapRect(QRectF(zone)).toAlignedRect() & couverture.rect().translated(coin);
    if (pixels.isEmpty()) return;
    QImage morceau(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb piste = piste_.rgb(), progres = progres_.rgb();
    const QPointF centre = vers_ecran.map(QPointF(RAYON_ANNEAU, RAYON_ANNEAU));
    const FinsDuProgres fins = fins_du_progres();
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* alpha = couverture.constScanLine(pixels.top() - coin.y() + y) + (pixels.left() - coin.x());
        auto* ligne = reinterpret_cast<QRgb*>(morceau.scanLine(y));
        const double dy = pixels.top() + y + 0.5 - centre.y();
        for (int x = 0; x < pixels.width(); ++x) {
            const int a = alpha[x];
            if (a == 0) {
                ligne[x] = 0;
                continue;
            }
            // Track and arc mixed by the arc's share, then by the band's coverage, in 256ths.
            const int t = static_cast<int>(fins.part(QPointF(pixels.left() + x + 0.5 - centre.x(), dy)) * 256);
            const auto canal = [&](int decalage) {
                const int u = (piste >> decalage) & 0xff, v = (progres >> decalage) & 0xff;
                const int melange = (u * (256 - t) + v * t + 128) >> 8;
                const int couvert = melange * a + 128;  // divided by 255, rounded
                return static_cast<QRgb>((couvert + (couvert >> 8)) >> 8) << decalage;
            };
            ligne[x] = static_cast<QRgb>(a) << 24 | canal(16) | canal(8) | canal(0);
        }
    }
    p.save();
    if (droit) p.setWorldTransform(vers_ecran.inverted() * p.worldTransform());
    p.drawImage(pixels.topLeft(), morceau);
    p.restore();
}

void Cadran::peindre(QPainter& p) const {
    // What lies outside the part being repainted is not drawn at all: a
    // second of countdown costs the digits, not the ring.
    const QRectF tout(0, 0, 2 * RAYON_ANNEAU, 2 * RAYON_ANNEAU);
    const QRegion region = p.hasClipping() ? p.clipRegion() & tout.toRect() : QRegion(tout.toRect());
    const QRectF zone = region.boundingRect();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(tout, fond_);
    // The region's parts do not overlap: each pixel of the ring is coloured once.
    for (const QRect& morceau : region)
        if (!dans_le_disque(morceau)) colorier_anneau(p, morceau);
    if (zone.intersects(zone_horloge(horloge_)))
        jeu_chiffres_.dessiner(p, QPointF(RAYON_ANNEAU, RAYON_ANNEAU - ECART_CHIFFRES), qs(horloge_), texte_);
    if (zone.intersects(zone_cycle())) {
        p.setFont(police_cycle_);
        p.setPen(attenue_);
        texte_centre(p, QPointF(RAYON_ANNEAU, RAYON_ANNEAU + ECART_CYCLE), qs(cycle_));
    }
}

void Cadran::paintEvent(QPaintEvent* e) {
    ++repeintures_;
    QPainter p(this);
    // peindre leaves out what lies outside the region asked for.
    p.setClipRegion(e->region());
    peindre(p);
}

}  // namespace korvel
