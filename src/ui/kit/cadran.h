#pragma once

#include <string>

#include "core/couleurs.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// The clock face: a track ring, the progress arc growing clockwise from
// twelve o'clock, the digits and the session line.
class Cadran : public WidgetKit {
public:
    static constexpr int RAYON_ANNEAU = 110;
    static constexpr int EPAISSEUR_ANNEAU = 10;

    Cadran(QWidget* parent, const Palette& theme);

    void set_horloge(const std::string& texte);
    void set_cycle(const std::string& texte);
    // Extent in degrees, 0 to -360 (clockwise).
    void set_arc(double etendue);
    void set_couleurs(const std::string& fond, const std::string& piste, const std::string& accent,
                      const std::string& texte, const std::string& attenue);

    const std::string& horloge() const { return horloge_; }
    const std::string& cycle() const { return cycle_; }
    double arc() const { return arc_; }
    int repeintures() const { return repeintures_; }

    void peindre(QPainter& p) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string horloge_ = "00:00";
    std::string cycle_;
    double arc_ = 0;
    std::string fond_, piste_, accent_, texte_, attenue_;
    int repeintures_ = 0;
};

}  // namespace korvel
