#pragma once

#include <QPixmap>

#include <string>

#include "ui/kit/widget_kit.h"

namespace korvel {

// One illustration with rounded corners, on a flat surface of colour `fond`
// (the card behind it). The widget takes the image's size.
class ImageArrondie : public WidgetKit {
public:
    static constexpr int RAYON = 14;

    ImageArrondie(QWidget* master, std::string fond);

    void montrer(const QPixmap& image);
    void apply_fond(const std::string& fond);

    const QPixmap& image() const { return image_; }
    // Corner radius for the current size: 0 when too small to round.
    int rayon() const;

    void peindre(QPainter& p) const override;

protected:
private:
    std::string fond_;
    QPixmap image_;
};

}  // namespace korvel
