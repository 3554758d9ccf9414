#include "ui/kit/image_arrondie.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "ui/kit/peinture.h"

namespace korvel {

ImageArrondie::ImageArrondie(QWidget* master, std::string fond) : WidgetKit(master), fond_(std::move(fond)) {}

void ImageArrondie::montrer(const QPixmap& image) {
    image_ = image;
    setFixedSize(image_.deviceIndependentSize().toSize());
    update();
}

void ImageArrondie::apply_fond(const std::string& fond) {
    if (fond == fond_) return;
    fond_ = fond;
    update();
}

int ImageArrondie::rayon() const {
    const int r = std::min({RAYON, width() / 2, height() / 2});
    return r < 2 ? 0 : r;
}

void ImageArrondie::peindre(QPainter& p) const {
    const QRectF tout(0, 0, width(), height());
    const QColor fond = qcouleur(fond_);
    p.fillRect(tout, fond);
    if (image_.isNull()) return;
    p.drawPixmap(QPointF(0, 0), image_);
    const int r = rayon();
    if (r == 0) return;
    // The corners outside the curve take the surface colour, with antialiased edges.
    QPainterPath dehors;
    dehors.addRect(tout);
    QPainterPath arrondi;
    arrondi.addRoundedRect(tout, r, r);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(dehors.subtracted(arrondi), fond);
    p.restore();
}

}  // namespace korvel
