#pragma once

#include <string>

#include "ui/kit/widget_kit.h"

namespace korvel {

// A 22 x 22 statistics pictogram ("sessions", "temps", "pause", "passee")
// drawn in one ink on a flat ground.
class IconeStat : public WidgetKit {
public:
    static constexpr int COTE = 22;

    IconeStat(QWidget* parent, std::string nom, std::string fond, std::string encre);

    void apply_couleurs(const std::string& fond, const std::string& encre);
    const std::string& nom() const { return nom_; }

    void peindre(QPainter& p) const override;

private:
    std::string nom_;
    std::string fond_;
    std::string encre_;
};

}  // namespace korvel
