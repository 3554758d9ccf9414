/*
 * Measures and draws clock texts, digits and colons, so that characters keep their places while
 * the digits change. `pas_des_chiffres` decides whether a font needs fixed cells. The free
 * functions ask it again on each call, whereas `JeuChiffres` looks up its glyphs once and keeps
 * rendered images of them in `vignettes_`. `JeuChiffres::dessiner` chooses the route: the free
 * function for unsupported text or fonts, a glyph run under rotation or uneven scale, and stored
 * images otherwise.
 */
#include "ui/kit/chiffres.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

#include "ui/kit/peinture.h"

namespace korvel {

namespace {

const QColor OMBRE(0, 0, 0);
// `encre_de` also uses this offset to enlarge the ink box, which keeps the shadow inside the
// stored image.
const QPointF DECALAGE_OMBRE(1, 2);

QPen plume_contour(const Contour& contour) {
    // Twice the width: the fill covers the inner half.
    return QPen(contour.couleur, 2 * contour.epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// One character centred on `milieu`, outlined, through a text path.
void contourner(QPainter& p, QPointF milieu, const QString& texte, const QFont& police, const Contour& contour) {
    const QFontMetricsF m(police);
    const double base = milieu.y() - (m.ascent() + m.descent()) / 2 + m.ascent();
    QPainterPath chemin;
    chemin.addText(QPointF(milieu.x() - m.horizontalAdvance(texte) / 2, base), police, texte);
    p.strokePath(chemin, plume_contour(contour));
}

}  // namespace

// Returns nothing when the ten digits share one advance, since ordinary text layout then keeps
// them in place. Otherwise the cell is as wide as the widest digit, and the colon keeps its own
// width.
std::optional<PasChiffres> pas_des_chiffres(const QFont& police) {
    // Without a GUI application there is nothing to measure with.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const double taille = police.pixelSize() > 0 ? police.pixelSize() : police.pointSizeF();
        const int t = static_cast<int>(taille);
        // A rough guess from the font size, truncated: size 52 gives 31 for a digit and 15 for the
        // colon.
        return PasChiffres{static_cast<int>(t * 0.6), static_cast<int>(t * 0.3)};
    }
    const QFontMetrics m(police);
    int mini = m.horizontalAdvance(QChar('0'));
    int maxi = mini;
    for (char c = '1'; c <= '9'; ++c) {
        const int l = m.horizontalAdvance(QChar(c));
        mini = std::min(mini, l);
        maxi = std::max(maxi, l);
    }
    if (mini == maxi) return std::nullopt;
    return PasChiffres{maxi, m.horizontalAdvance(QChar(':'))};
}

double largeur_chiffres(const QString& texte, const QFont& police) {
    const auto pas = pas_des_chiffres(police);
    if (!pas) return QFontMetricsF(police).horizontalAdvance(texte);
    double total = 0;
    // With digit cells of 30 and a colon of 14, "12:34" measures 4 * 30 + 14 = 134, and so does
    // "11:11".
    for (QChar c : texte) total += c == ':' ? pas->deux_points : pas->chiffre;
    return total;
}

double dessiner_chiffres(QPainter& p, QPointF centre, const QString& texte, const QFont& police, const QColor& couleur,
                         bool ombre, const Contour& contour) {
    p.save();
    p.setFont(police);
    const auto pas = pas_des_chiffres(police);
    double total = 0;
    if (!pas) {
        // Shadow, outline, then fill: the fill must come last to hide the inner half of the
        // outline and the shadow beneath it.
        if (ombre) {
            p.setPen(OMBRE);
            texte_centre(p, centre + DECALAGE_OMBRE, texte);
        }
        if (contour.epaisseur > 0) contourner(p, centre, texte, police, contour);
        p.setPen(couleur);
        texte_centre(p, centre, texte);
        total = QFontMetricsF(police).horizontalAdvance(texte);
    } else {
        for (QChar c : texte) total += c == ':' ? pas->deux_points : pas->chiffre;
        double x = centre.x() - total / 2;
        for (QChar c : texte) {
            const double cellule = c == ':' ? pas->deux_points : pas->chiffre;
            const QPointF milieu(x + cellule / 2, centre.y());
            if (ombre) {
                p.setPen(OMBRE);
                texte_centre(p, milieu + DECALAGE_OMBRE, QString(c));
            }
            if (contour.epaisseur > 0) contourner(p, milieu, QString(c), police, contour);
            p.setPen(couleur);
            texte_centre(p, milieu, QString(c));
            // Moves on by the cell, not by the character's own width, so a narrow digit does not
            // pull the next one closer.
            x += cellule;
        }
    }
    p.restore();
    return total;
}

// Each early return leaves `pret_` false, and `largeur` and `dessiner` then fall back to the font
// itself.
JeuChiffres::JeuChiffres(const QFont& police) : police_(police), pas_(pas_des_chiffres(police)) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    brute_ = QRawFont::fromFont(police_);
    if (!brute_.isValid()) return;
    const QString jeu = QStringLiteral("0123456789:");
    const QList<quint32> indices = brute_.glyphIndexesForString(jeu);
    // The arrays are indexed by rank, so the font must give exactly one glyph per character.
    if (indices.size() != jeu.size()) return;
    const QList<QPointF> avances = brute_.advancesForGlyphIndexes(indices, QRawFont::KernedAdvances);
    // The order of `jeu` must match `rang`: digits at 0 to 9, the colon at 10.
    for (int i = 0; i < jeu.size(); ++i) {
        if (indices[i] == 0) return;  // a character the font lacks
        glyphes_[static_cast<std::size_t>(i)] = indices[i];
        avances_[static_cast<std::size_t>(i)] = avances[i];
        encres_[static_cast<std::size_t>(i)] = brute_.boundingRect(indices[i]);
    }
    const QFontMetricsF m(police_);
    ascent_ = m.ascent();
    descent_ = m.descent();
    pret_ = true;
}

// The box is relative to the pen, before scaling. The outline's pen is twice `epaisseur` wide, so
// one `epaisseur` lies outside the glyph; with a thickness of 2 the box grows by 3 on each side,
// one unit being spare.
QRectF JeuChiffres::encre_de(int r, bool ombre, const Contour& contour) const {
    QRectF boite = encres_[static_cast<std::size_t>(r)];
    if (ombre) boite |= boite.translated(DECALAGE_OMBRE);
    const double bord = contour.epaisseur + 1;
    return boite.adjusted(-bord, -bord, bord, bord);
}

double JeuChiffres::cellule(int r) const {
    const double avance = avances_[static_cast<std::size_t>(r)].x();
    return pas_ ? (r == 10 ? pas_->deux_points : pas_->chiffre) : avance;
}

// A digit 24 wide in a cell of 30 starts 3 in, which centres it. Without fixed cells there is
// nothing to share out.
double JeuChiffres::dans_la_cellule(int r) const {
    return pas_ ? (cellule(r) - avances_[static_cast<std::size_t>(r)].x()) / 2 : 0;
}

// Centres the box of ascent plus descent on `milieu`: with 40 and 10 around y 100, the baseline
// falls at 115 and the box runs from 75 to 125.
double JeuChiffres::ligne_de_base(double milieu) const { return milieu - (ascent_ + descent_) / 2 + ascent_; }

// Gives -1 for an unsupported character, which must be ruled out before the result is used as an
// index.
int JeuChiffres::rang(QChar c) {
    if (c >= QChar('0') && c <= QChar('9')) return c.unicode() - '0';
    return c == QChar(':') ? 10 : -1;
}

double JeuChiffres::largeur(const QString& texte) const {
    if (!pret_) return QFontMetricsF(police_).horizontalAdvance(texte);
    double total = 0;
    for (QChar c : texte) {
        const int r = rang(c);
        // One unsupported character discards the partial total and measures the whole text with
        // the font, matching the route `dessiner` takes.
        if (r < 0) return QFontMetricsF(police_).horizontalAdvance(texte);
        total += cellule(r);
    }
    return total;
}

// Needs `pret_` set and a text of supported characters, as ranks are not checked here; `dessiner`
// makes sure of both first.
void JeuChiffres::dessiner_glyphes(QPainter& p, QPointF centre, const QString& texte, const QColor& couleur, bool ombre,
                                   const Contour& contour) const {
    // Each glyph at the pen position a text layout would give it: the digits
    // one after the other, or each centred in its cell.
    const double base = ligne_de_base(centre.y());
    QList<quint32> indices;
    QList<QPointF> positions;
    double x = centre.x() - largeur(texte) / 2;
    for (QChar c : texte) {
        const int r = rang(c);
        indices.append(glyphes_[static_cast<std::size_t>(r)]);
        // The height stays 0 and the baseline is added when drawing, so the same run serves for
        // the shadow and the fill.
        positions.append(QPointF(x + dans_la_cellule(r), 0));
        x += cellule(r);
    }
    QGlyphRun run;
    run.setRawFont(brute_);
    run.setGlyphIndexes(indices);
    run.setPositions(positions);
    p.save();
    if (ombre) {
        p.setPen(OMBRE);
        p.drawGlyphRun(QPointF(0, base) + DECALAGE_OMBRE, run);
    }
    if (contour.epaisseur > 0) {
        // The outlines are gathered and stroked before the fill, so none of them covers a
        // neighbouring digit.
        QPainterPath chemin;
        for (qsizetype i = 0; i < indices.size(); ++i)
            chemin.addPath(brute_.pathForGlyph(indices[i]).translated(positions[i] + QPointF(0, base)));
        p.strokePath(chemin, plume_contour(contour));
    }
    p.setPen(couleur);
    p.drawGlyphRun(QPointF(0, base), run);
    p.restore();
}

// Finds or renders the image of one glyph and returns its index. An index stays valid when
// `vignettes_` grows, whereas a reference could be left dangling.
std::size_t JeuChiffres::vignette(int r, QPointF dans_le_pixel, double echelle, const QColor& couleur, bool ombre,
                                  const Contour& contour) const {
    // The pen to a 64th of a pixel, rounded down as glyphs are placed: large
    // or scaled glyphs and outlines are filled as shapes, where the pen's
    // fraction shows.
    const QPoint fraction(static_cast<int>(std::floor(dans_le_pixel.x() * 64)),
                          static_cast<int>(std::floor(dans_le_pixel.y() * 64)));
    const QRgb encre = couleur.rgba(), trait = contour.couleur.rgba();
    for (std::size_t i = 0; i < vignettes_.size(); ++i) {
        const Vignette& v = vignettes_[i];
        // With no outline its colour is ignored, so a colour that is never drawn does not create a
        // second image.
        if (v.rang == r && v.fraction == fraction && v.echelle == echelle && v.couleur == encre && v.ombre == ombre &&
            v.epaisseur == contour.epaisseur && (contour.epaisseur == 0 || v.couleur_contour == trait))
            return i;
    }
    Vignette v{r, fraction, echelle, encre, ombre, trait, contour.epaisseur, {}, {}, {}};
    const quint32 glyphe = glyphes_[static_cast<std::size_t>(r)];
    const QRectF boite = encre_de(r, ombre, contour);
    // Uses the rounded fraction, not the original: a pen 0.30 into its pixel is keyed as 19 and
    // drawn at 19/64, the same for each later pen with that key.
    const QPointF decalage(fraction.x() / 64.0, fraction.y() / 64.0);
    const QRect pixels =
        QRectF(boite.topLeft() * echelle + decalage, boite.bottomRight() * echelle + decalage).toAlignedRect();
    // The image's corner as seen from the pen's whole pixel, usually negative in y because ink
    // rises above the baseline.
    v.origine = pixels.topLeft();
    QGlyphRun run;
    run.setRawFont(brute_);
    run.setGlyphIndexes({glyphe});
    run.setPositions({QPointF(0, 0)});
    const auto image = [&](const auto& dessin) {
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        // A new `QImage` holds uninitialised pixels, so it must be cleared before anything is
        // blended onto it.
        image.fill(Qt::transparent);
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        // Set before the scale, so the shift counts in device pixels and brings the corner of
        // `pixels` to the image's own corner.
        q.translate(decalage - QPointF(pixels.topLeft()));
        q.scale(echelle, echelle);
        dessin(q);
        return image;
    };
    // Without shadow or outline `dessous` stays null, and `dessiner` skips it.
    if (ombre || contour.epaisseur > 0)
        v.dessous = image([&](QPainter& q) {
            if (ombre) {
                q.setPen(OMBRE);
                q.drawGlyphRun(DECALAGE_OMBRE, run);
            }
            if (contour.epaisseur > 0) q.strokePath(brute_.pathForGlyph(glyphe), plume_contour(contour));
        });
    v.dessus = image([&](QPainter& q) {
        q.setPen(couleur);
        q.drawGlyphRun(QPointF(0, 0), run);
    });
    vignettes_.push_back(std::move(v));
    return vignettes_.size() - 1;
}

double JeuChiffres::dessiner(QPainter& p, QPointF centre, const QString& texte, const QColor& couleur, bool ombre,
                             const Contour& contour) const {
    for (QChar c : texte)
        if (!pret_ || rang(c) < 0) return dessiner_chiffres(p, centre, texte, police_, couleur, ombre, contour);
    const double total = largeur(texte);
    // Images land on whole device pixels: under a rotation or an uneven
    // scale, the glyphs are set as they are.
    const QTransform vers_ecran = p.deviceTransform();
    const double echelle = vers_ecran.m11();
    // Stored images need one positive scale for both axes; a mirrored painter also takes the glyph
    // route.
    if (vers_ecran.type() > QTransform::TxScale || echelle != vers_ecran.m22() || echelle <= 0) {
        dessiner_glyphes(p, centre, texte, couleur, ombre, contour);
        return total;
    }
    struct Place {
        std::size_t vignette;
        QPoint pixel;
    };
    // Holds indices into `vignettes_`, so the clearing below must happen before the first one is
    // added. With 124 images stored, a text of five characters would pass 128 and empties the
    // store.
    QVarLengthArray<Place, 12> places;
    // Colours come and go with phases and themes: past a few sets, start again.
    if (vignettes_.size() + static_cast<std::size_t>(texte.size()) > 128) vignettes_.clear();
    // Glyphs whose ink stays out of the part being repainted are left alone.
    const QRectF decoupe = p.hasClipping() ? vers_ecran.mapRect(p.clipBoundingRect()) : QRectF();
    const double base = ligne_de_base(centre.y());
    double x = centre.x() - total / 2;
    for (QChar c : texte) {
        const int r = rang(c);
        const QPointF stylo = vers_ecran.map(QPointF(x + dans_la_cellule(r), base));
        // Advanced before the clip test, so a skipped glyph still takes up its cell.
        x += cellule(r);
        const QRectF encre = encre_de(r, ombre, contour);
        // Without clipping `decoupe` is a null rectangle, hence invalid, and no glyph is skipped.
        if (decoupe.isValid() &&
            !decoupe.intersects(QRectF(stylo + encre.topLeft() * echelle, stylo + encre.bottomRight() * echelle)
                                    .adjusted(-1, -1, 1, 1)))
            continue;
        // Rounds down rather than toward zero: a pen at -0.25 gives pixel -1 and fraction 0.75,
        // keeping the fraction from 0 up to 1.
        const QPoint pixel(static_cast<int>(std::floor(stylo.x())), static_cast<int>(std::floor(stylo.y())));
        places.append({vignette(r, stylo - pixel, echelle, couleur, ombre, contour), pixel});
    }
    p.save();
    // From here on, device pixels.
    p.setWorldTransform(vers_ecran.inverted() * p.worldTransform());
    // Every shadow and outline first, as a glyph run sets them: a glyph's
    // outline never covers its neighbour's fill.
    for (const QImage Vignette::*couche : {&Vignette::dessous, &Vignette::dessus})
        for (const Place& place : places) {
            const Vignette& v = vignettes_[place.vignette];
            const QImage& image = v.*couche;
            if (image.isNull()) continue;
            // Both terms are whole device pixels, so the image is copied without being resampled.
            p.drawImage(place.pixel + v.origine, image);
        }
    p.restore();
    return total;
}

}  // namespace korvel
