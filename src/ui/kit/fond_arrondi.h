#pragma once

#include <string>

#include "core/couleurs.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// A fixed-size surface with a rounded rectangle of one colour on another;
// other widgets sit on it at fixed places (the office-day row).
class FondArrondi : public WidgetKit {
public:
    FondArrondi(QWidget* parent, int largeur, int hauteur, double rayon, const Palette& theme);

    // `couleur` on `fond`: a card on the window's background, say.
    void set_couleurs(const std::string& fond, const std::string& couleur);
    const std::string& couleur() const { return couleur_; }

    void peindre(QPainter& p) const override;

private:
    double rayon_;
    std::string fond_;
    std::string couleur_;
};

}  // namespace korvel
