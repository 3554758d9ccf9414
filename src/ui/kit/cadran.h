#pragma once

#include <QFont>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRegion>

#include <array>
#include <string>
#include <utility>

#include "core/couleurs.h"
#include "ui/kit/chiffres.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// The clock face: a track ring, the progress arc growing clockwise from
// twelve o'clock, the digits and the session line.
class Cadran : public WidgetKit, public ControleAccessible {
public:
    static constexpr int RAYON_ANNEAU = 110;
    static constexpr int EPAISSEUR_ANNEAU = 10;
    // The digits sit 12 above the centre, the session line 24 below it.
    static constexpr int ECART_CHIFFRES = 12;
    static constexpr int ECART_CYCLE = 24;
    static constexpr int TAILLE_CHIFFRES = 52;
    static constexpr int TAILLE_CYCLE = 11;
    // Texts stay inside the ring's band.
    static constexpr int INTERIEUR = EPAISSEUR_ANNEAU;

    Cadran(QWidget* parent, const Palette& theme);

    void set_horloge(const std::string& texte);
    void set_cycle(const std::string& texte);
    // The phase's name, shown beside the face: not painted, but told with it.
    void set_phase(const std::string& texte);
    // Extent in degrees, 0 to -360 (clockwise).
    void set_arc(double etendue);
    void set_couleurs(const std::string& fond, const std::string& piste, const std::string& accent,
                      const std::string& texte, const std::string& attenue);

    const std::string& horloge() const { return horloge_; }
    const std::string& cycle() const { return cycle_; }
    double arc() const { return arc_; }
    int repeintures() const { return repeintures_; }
    // What each change repaints: the digits, the session line, the ring between two extents.
    QRect zone_horloge(const std::string& texte) const;
    // From one clock text to the next: the cells of the characters that
    // changed, each character keeping its place while the length stays (in
    // most seconds, the last digit alone); both texts' zones otherwise.
    QRegion zone_changement_horloge(const std::string& avant, const std::string& apres) const;
    QRect zone_cycle() const;
    QRect zone_arc(double de, double a) const;

    void peindre(QPainter& p) const override;

    // One line for a screen reader: the clock, the phase and the session line.
    QAccessible::Role role_accessible() const override { return QAccessible::StaticText; }
    QString nom_accessible() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string horloge_ = "00:00";
    std::string cycle_;
    std::string phase_;
    double arc_ = 0;
    QColor fond_, piste_, progres_, texte_, attenue_;
    QFont police_chiffres_;
    QFont police_cycle_;
    JeuChiffres jeu_chiffres_;
    double cellule_max_ = 0;  // the widest character of the clock
    int haut_chiffres_ = 0;  // the digits' ink, from the centre of their box
    int bas_chiffres_ = 0;
    int demi_haut_cycle_ = 0;

    bool dans_le_disque(const QRectF& zone) const;
    static constexpr int PAS_PAR_TOUR = 720;
    // The band's two edges, a corner every half degree from three o'clock.
    std::array<QPointF, PAS_PAR_TOUR> exterieur_;
    std::array<QPointF, PAS_PAR_TOUR> interieur_;
    // How much of each device pixel the band covers, drawn once for a scale
    // and a place within a pixel: a change colours the ring pixel by pixel
    // where it asks, without filling shapes each time.
    struct Bande {
        QImage couverture;  // alpha only
        double echelle = 0;
        QPointF fraction;
    };
    mutable Bande bande_;
    const QImage& bande(double echelle, QPointF fraction) const;
    // Where the arc starts and ends, read once for a repaint.
    struct FinsDuProgres {
        bool vide = true;
        bool tout = false;
        bool moitie_passee = false;
        QPointF fin;  // the end's normal, towards the arc
        // The arc's share of a device pixel `d` away from the centre: 0 on
        // the track, 1 on the arc, between the two along its ends.
        double part(QPointF d) const;
    };
    FinsDuProgres fins_du_progres() const;
    // Colours the ring over one part of the face, in device pixels.
    void colorier_anneau(QPainter& p, const QRect& zone) const;
    int repeintures_ = 0;
};

}  // namespace korvel
