#include "ui/kit/peinture.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <string>

#include "core/couleurs.h"

namespace korvel {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QColor qcouleur(std::string_view s) {
    // Through the same reading as the colour functions, so that the two agree on odd input.
    const std::string c = melange_hex(s, s, 0);
    return QColor::fromString(QLatin1StringView(c.data(), static_cast<qsizetype>(c.size())));
}

int largeur_texte(const QFont& police, const QString& texte) { return QFontMetrics(police).horizontalAdvance(texte); }

namespace {

void texte_ancre(QPainter& p, QPointF point, const QString& texte, bool centre) {
    const QFontMetricsF m(p.font());
    const double x = centre ? point.x() - m.horizontalAdvance(texte) / 2 : point.x();
    const double base = point.y() - (m.ascent() + m.descent()) / 2 + m.ascent();
    p.drawText(QPointF(x, base), texte);
}

}  // namespace

void texte_centre(QPainter& p, QPointF centre, const QString& texte) { texte_ancre(p, centre, texte, true); }

void texte_a_gauche(QPainter& p, QPointF gauche_milieu, const QString& texte) {
    texte_ancre(p, gauche_milieu, texte, false);
}

}  // namespace korvel
