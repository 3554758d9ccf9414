#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPolygonF>

#include <compare>
#include <cstddef>
#include <functional>
#include <map>

class QPaintDevice;
class QPainter;

namespace korvel {

// Rendered rounded shapes, so that the repaints of hover and animation
// frames are map look-ups. Bounded by a wholesale clear rather than eviction.
class CacheFormes : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t LIMITE = 400;

    struct Cle {
        const void* proprietaire = nullptr;  // the application that made the image; null without a target
        qreal dpr = 1;
        int largeur = 0;
        int hauteur = 0;
        long long rayon_dixiemes = 0;  // the radius to one decimal
        QRgb fond = 0;
        QRgb couleur = 0;
        auto operator<=>(const Cle&) const = default;
    };

    using QObject::QObject;

    const QPixmap* trouver(const Cle& cle) const;
    // Empties the cache first when it already holds more than LIMITE shapes.
    void ranger(const Cle& cle, const QPixmap& image);
    std::size_t taille() const { return images_.size(); }
    void vider() { images_.clear(); }

private:
    std::map<Cle, QPixmap> images_;
};

// The running application's cache, made on first use as its child; null
// when there is no application.
CacheFormes* cache_de_l_application();

// A largeur x hauteur rounded rectangle of corner radius `rayon` filled with
// `couleur`, its corners showing `fond`; rendered antialiased at the pixel
// ratio of `cible` (the device it will be drawn on). A null pixmap when none
// can be made (empty size, no GUI application); the caller then draws the
// polygon of points_arrondis. With `cache` on, the same shape comes back as
// the same image.
QPixmap image_arrondie(int largeur, int hauteur, double rayon, const QColor& fond, const QColor& couleur,
                       bool cache = true, const QPaintDevice* cible = nullptr);

// Vertices of a rounded rectangle: bottom-right corner first, clockwise on
// screen, `segments` + 1 points per corner. The radius is clamped to half
// the box, so a large one gives a stadium or a circle.
QPolygonF points_arrondis(double x0, double y0, double x1, double y1, double r, int segments = 6);

// Draws `image` with its top-left corner at `position`, or calls `repli`
// when there is no image.
void poser_forme(QPainter& p, QPointF position, const QPixmap& image, const std::function<void()>& repli);

// The kit's common case: a cached rounded shape at (x, y), falling back to
// the antialiased polygon with `segments` per corner over the same box.
void forme_arrondie(QPainter& p, QPointF position, int largeur, int hauteur, double rayon, const QColor& fond,
                    const QColor& couleur, int segments = 6);

}  // namespace korvel
