#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QPainter;

namespace korvel {

// Cells of a counter set in a font with proportional digits.
struct PasChiffres {
    int chiffre = 0;      // widest digit
    int deux_points = 0;  // the colon
    friend bool operator==(const PasChiffres&, const PasChiffres&) = default;
};

// A line drawn around each glyph before it is filled; none when `epaisseur` is 0.
struct Contour {
    QColor couleur;
    double epaisseur = 0;
};

// Nothing when the ten digits of `police` share one width (the text is then
// set normally); else the cells that keep a running counter from jittering.
std::optional<PasChiffres> pas_des_chiffres(const QFont& police);

// The width dessiner_chiffres gives `texte`.
double largeur_chiffres(const QString& texte, const QFont& police);

// Sets `texte` centred on `centre`, in fixed cells when the font needs them,
// with a drop shadow in black offset by (1, 2) when `ombre`, outlined when
// `contour` is given. Returns the width.
double dessiner_chiffres(QPainter& p, QPointF centre, const QString& texte, const QFont& police, const QColor& couleur,
                         bool ombre = false, const Contour& contour = {});

// The clock's characters in one font, made ready once: drawing a counter
// then costs no text layout, only the glyphs. Draws what dessiner_chiffres
// draws; a character outside the digits and the colon is left to it.
// Each glyph is set once per colour, scale and place within a pixel into a
// small image kept for the next seconds: a second of countdown then copies
// the image of the digit that changed, where setting glyphs would blend
// every glyph of the counter through the repainted part.
class JeuChiffres {
public:
    explicit JeuChiffres(const QFont& police);

    double largeur(const QString& texte) const;
    double dessiner(QPainter& p, QPointF centre, const QString& texte, const QColor& couleur, bool ombre = false,
                    const Contour& contour = {}) const;

private:
    QFont police_;
    std::optional<PasChiffres> pas_;
    QRawFont brute_;
    std::array<quint32, 11> glyphes_{};
    std::array<QPointF, 11> avances_{};
    std::array<QRectF, 11> encres_{};
    double ascent_ = 0;
    double descent_ = 0;
    bool pret_ = false;

    struct Vignette {
        int rang = 0;
        QPoint fraction;  // the pen within its device pixel, in 64ths
        double echelle = 1;
        QRgb couleur = 0;
        bool ombre = false;
        QRgb couleur_contour = 0;
        double epaisseur = 0;
        QPoint origine;  // the images' top left corner, from the pen's pixel
        QImage dessous;  // shadow and outline, drawn under every fill; null without them
        QImage dessus;
    };
    mutable std::vector<Vignette> vignettes_;

    // A glyph's ink from its pen, its shadow and outline included.
    QRectF encre_de(int r, bool ombre, const Contour& contour) const;
    // The width a character takes in the counter, and where its glyph starts
    // in it: each centred in its cell when the font needs cells.
    double cellule(int r) const;
    double dans_la_cellule(int r) const;
    // The baseline that centres the digits' box on `milieu`.
    double ligne_de_base(double milieu) const;
    // Index in "0123456789:", or -1.
    static int rang(QChar c);
    std::size_t vignette(int r, QPointF dans_le_pixel, double echelle, const QColor& couleur, bool ombre,
                         const Contour& contour) const;
    void dessiner_glyphes(QPainter& p, QPointF centre, const QString& texte, const QColor& couleur, bool ombre,
                          const Contour& contour) const;
};

}  // namespace korvel
