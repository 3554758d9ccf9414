#pragma once

#include <string>

#include "core/couleurs.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// A small round dot on a square of the background colour; only the square
// when it has no colour (the header's title before a break).
class Pastille : public WidgetKit {
public:
    Pastille(QWidget* parent, int cote);

    void set_couleurs(const std::string& fond, const std::string& couleur);
    // A one-pixel ring around the dot (the colour-code rows); none by default.
    void set_contour(const std::string& contour);
    const std::string& couleur() const { return couleur_; }
    int cote() const { return cote_; }

    void peindre(QPainter& p) const override;

private:
    int cote_;
    std::string fond_;
    std::string couleur_;
    std::string contour_;
};

}  // namespace korvel
