#include "ui/kit/formes.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel {

const QPixmap* CacheFormes::trouver(const Cle& cle) const {
    const auto it = images_.find(cle);
    return it == images_.end() ? nullptr : &it->second;
}

void CacheFormes::ranger(const Cle& cle, const QPixmap& image) {
    if (images_.size() > LIMITE) images_.clear();
    images_.insert_or_assign(cle, image);
}

CacheFormes* cache_de_l_application() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    // Found by type among the application's few direct children.
    if (auto* c = app->findChild<CacheFormes*>(QString(), Qt::FindDirectChildrenOnly)) return c;
    return new CacheFormes(app);
}

QPixmap image_arrondie(int largeur, int hauteur, double rayon, const QColor& fond, const QColor& couleur, bool cache,
                       const QPaintDevice* cible) {
    if (largeur < 1 || hauteur < 1) return {};
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return {};
    const qreal dpr = cible ? cible->devicePixelRatioF() : app->devicePixelRatio();
    const CacheFormes::Cle cle{cible ? app : nullptr,    dpr,         largeur,       hauteur,
                               std::llround(rayon * 10), fond.rgba(), couleur.rgba()};
    CacheFormes* stock = cache ? cache_de_l_application() : nullptr;
    if (stock)
        if (const QPixmap* deja = stock->trouver(cle)) return *deja;

    // Drawn straight at device resolution: Qt's antialiasing computes each
    // edge pixel's exact coverage, which a 3x supersample only approaches.
    QPixmap image(QSize(int(std::ceil(largeur * dpr)), int(std::ceil(hauteur * dpr))));
    if (image.isNull()) return {};
    image.setDevicePixelRatio(dpr);
    image.fill(fond);
    {
        QPainter p(&image);
        if (!p.isActive()) return {};
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(couleur);
        const double r = std::max(0.0, rayon);
        p.drawRoundedRect(QRectF(0, 0, largeur, hauteur), r, r);
    }
    if (stock) stock->ranger(cle, image);
    return image;
}

QPolygonF points_arrondis(double x0, double y0, double x1, double y1, double r, int segments) {
    r = std::max(0.0, std::min({r, (x1 - x0) / 2, (y1 - y0) / 2}));
    segments = std::max(1, segments);
    const struct {
        double cx, cy, depart;
    } coins[] = {
        {x1 - r, y1 - r, 0},    // bottom-right
        {x0 + r, y1 - r, 90},   // bottom-left
        {x0 + r, y0 + r, 180},  // top-left
        {x1 - r, y0 + r, 270},  // top-right
    };
    QPolygonF points;
    points.reserve(4 * (segments + 1));
    for (const auto& c : coins)
        for (int i = 0; i <= segments; ++i) {
            const double a = (c.depart + 90.0 * i / segments) * std::numbers::pi / 180;
            points << QPointF(c.cx + r * std::cos(a), c.cy + r * std::sin(a));
        }
    return points;
}

void poser_forme(QPainter& p, QPointF position, const QPixmap& image, const std::function<void()>& repli) {
    if (!image.isNull())
        p.drawPixmap(position, image);
    else if (repli)
        repli();
}

void forme_arrondie(QPainter& p, QPointF position, int largeur, int hauteur, double rayon, const QColor& fond,
                    const QColor& couleur, int segments) {
    poser_forme(p, position, image_arrondie(largeur, hauteur, rayon, fond, couleur, true, p.device()), [&] {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(couleur);
        p.drawPolygon(points_arrondis(position.x(), position.y(), position.x() + largeur, position.y() + hauteur, rayon,
                                      segments));
        p.restore();
    });
}

}  // namespace korvel
