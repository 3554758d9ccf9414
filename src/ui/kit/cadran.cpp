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
      fond_(theme.bg),
      piste_(theme.track),
      accent_(theme.text),
      texte_(theme.text),
      attenue_(theme.muted),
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
    if (fond == fond_ && piste == piste_ && accent == accent_ && texte == texte_ && attenue == attenue_) return;
    fond_ = fond;
    piste_ = piste;
    accent_ = accent;
    texte_ = texte;
    attenue_ = attenue;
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

std::pair<double, double> Cadran::secteur(const QRectF& zone) const {
    // The angles, seen from the centre, that a zone of the face covers, with
    // a margin so that the stroke's ends fall outside it; whole circle when
    // the zone holds the centre or is large.
    const QPointF centre(RAYON_ANNEAU, RAYON_ANNEAU);
    if (zone.adjusted(-1, -1, 1, 1).contains(centre) || zone.width() > RAYON_ANNEAU || zone.height() > RAYON_ANNEAU)
        return {0, 360};
    std::array<double, 4> angles{};
    const std::array<QPointF, 4> coins{zone.topLeft(), zone.topRight(), zone.bottomLeft(), zone.bottomRight()};
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const QPointF d = coins[i] - centre;
        angles[i] = std::fmod(std::atan2(-d.y(), d.x()) * 180 / M_PI + 360, 360);
    }
    std::sort(angles.begin(), angles.end());
    // The smallest arc that holds the four corners leaves out the widest gap between them.
    double debut = angles.front(), ecart_max = angles.front() + 360 - angles.back();
    for (std::size_t i = 1; i < angles.size(); ++i)
        if (angles[i] - angles[i - 1] > ecart_max) {
            ecart_max = angles[i] - angles[i - 1];
            debut = angles[i];
        }
    constexpr double MARGE = 4;
    return {debut - MARGE, 360 - ecart_max + 2 * MARGE};
}

void Cadran::tracer(QPainter& p, double de, double a, const QColor& couleur) const {
    // The band is filled as a polygon with a corner every half degree, the
    // step of the progress, on both of its edges: any piece of it is drawn
    // exactly as the same piece of the whole, so a repaint of a few degrees
    // matches a repaint of the face.
    const int i0 = static_cast<int>(std::floor(de * 2)), i1 = static_cast<int>(std::ceil(a * 2));
    const auto sommet = [](const std::array<QPointF, PAS_PAR_TOUR>& bord, int i) {
        return bord[static_cast<std::size_t>(((i % PAS_PAR_TOUR) + PAS_PAR_TOUR) % PAS_PAR_TOUR)];
    };
    QPainterPath chemin;
    if (i1 - i0 >= PAS_PAR_TOUR) {
        // The whole ring: two circles, the inner one a hole.
        chemin.setFillRule(Qt::OddEvenFill);
        for (const auto* bord : {&exterieur_, &interieur_}) {
            chemin.moveTo(sommet(*bord, 0));
            for (int i = 1; i < PAS_PAR_TOUR; ++i) chemin.lineTo(sommet(*bord, i));
            chemin.closeSubpath();
        }
    } else {
        chemin.moveTo(sommet(exterieur_, i0));
        for (int i = i0 + 1; i <= i1; ++i) chemin.lineTo(sommet(exterieur_, i));
        for (int i = i1; i >= i0; --i) chemin.lineTo(sommet(interieur_, i));
        chemin.closeSubpath();
    }
    p.fillPath(chemin, couleur);
}

void Cadran::peindre(QPainter& p) const {
    // What lies outside the part being repainted is not drawn at all: a
    // second of countdown costs the digits, not the ring.
    const QRectF tout(0, 0, 2 * RAYON_ANNEAU, 2 * RAYON_ANNEAU);
    const QRegion region = p.hasClipping() ? p.clipRegion() & tout.toRect() : QRegion(tout.toRect());
    const QRectF zone = region.boundingRect();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(tout, qcouleur(fond_));
    const QColor piste = qcouleur(piste_);
    const QColor progres = qcouleur(accent_);
    // The sectors of the ring under the parts being repainted, each stroked
    // once: a rim stroked twice would come out darker.
    std::vector<std::pair<double, double>> secteurs;
    for (const QRect& morceau : region) {
        if (dans_le_disque(morceau)) continue;
        auto [debut, etendue] = secteur(morceau);
        if (etendue >= 360) {
            secteurs = {{0, 360}};
            break;
        }
        secteurs.emplace_back(std::fmod(debut + 360, 360), etendue);
    }
    std::sort(secteurs.begin(), secteurs.end());
    std::vector<std::pair<double, double>> unis;
    for (const auto& [debut, etendue] : secteurs) {
        if (!unis.empty() && debut <= unis.back().first + unis.back().second)
            unis.back().second = std::max(unis.back().second, debut + etendue - unis.back().first);
        else
            unis.emplace_back(debut, etendue);
    }
    // One that runs past 360 may reach the first one round the circle.
    if (unis.size() > 1 && unis.back().first + unis.back().second >= unis.front().first + 360) {
        unis.back().second = std::max(unis.back().second, unis.front().first + 360 + unis.front().second - unis.back().first);
        unis.erase(unis.begin());
    }
    for (const auto& [debut, etendue] : unis) {
        // Angles grow counter-clockwise from three o'clock; the progress runs
        // clockwise from twelve, over [90 + arc_, 90].
        if (etendue >= 360) {
            tracer(p, 0, 360, piste);
            if (arc_ != 0) tracer(p, 90 + arc_, 90, progres);
            continue;
        }
        tracer(p, debut, debut + etendue, piste);
        if (arc_ == 0) continue;
        const double depart = std::fmod(std::fmod(90 + arc_ - debut, 360) + 360, 360);
        for (const double d : {depart, depart - 360}) {
            const double de = std::max(d, 0.0), a = std::min(d - arc_, etendue);
            if (a > de) tracer(p, debut + de, debut + a, progres);
        }
    }
    if (zone.intersects(zone_horloge(horloge_)))
        jeu_chiffres_.dessiner(p, QPointF(RAYON_ANNEAU, RAYON_ANNEAU - ECART_CHIFFRES), qs(horloge_), qcouleur(texte_));
    if (zone.intersects(zone_cycle())) {
        p.setFont(police_cycle_);
        p.setPen(qcouleur(attenue_));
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
