#include "ui/kit/chiffres.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

#include "ui/kit/peinture.h"

namespace korvel {

namespace {

const QColor OMBRE(0, 0, 0);
const QPointF DECALAGE_OMBRE(1, 2);

}  // namespace

std::optional<PasChiffres> pas_des_chiffres(const QFont& police) {
    // Without a GUI application there is nothing to measure with.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const double taille = police.pixelSize() > 0 ? police.pixelSize() : police.pointSizeF();
        const int t = static_cast<int>(taille);
        return PasChiffres{static_cast<int>(t * 0.6), static_cast<int>(t * 0.3)};
    }
    const QFontMetrics m(police);
    int mini = m.horizontalAdvance(QChar('0'));
    int maxi = mini;
    for (char c = '1'; c <= '9'; ++c) {
        const int l = m.horizontalAdvance(QChar(c));
        mini = std::min(mini, l);
        maxi = std::max(maxi, l);
    }
    if (mini == maxi) return std::nullopt;
    return PasChiffres{maxi, m.horizontalAdvance(QChar(':'))};
}

double dessiner_chiffres(QPainter& p, QPointF centre, const QString& texte, const QFont& police, const QColor& couleur,
                         bool ombre) {
    p.save();
    p.setFont(police);
    const auto pas = pas_des_chiffres(police);
    double total = 0;
    if (!pas) {
        if (ombre) {
            p.setPen(OMBRE);
            texte_centre(p, centre + DECALAGE_OMBRE, texte);
        }
        p.setPen(couleur);
        texte_centre(p, centre, texte);
        total = QFontMetricsF(police).horizontalAdvance(texte);
    } else {
        for (QChar c : texte) total += c == ':' ? pas->deux_points : pas->chiffre;
        double x = centre.x() - total / 2;
        for (QChar c : texte) {
            const double cellule = c == ':' ? pas->deux_points : pas->chiffre;
            const QPointF milieu(x + cellule / 2, centre.y());
            if (ombre) {
                p.setPen(OMBRE);
                texte_centre(p, milieu + DECALAGE_OMBRE, QString(c));
            }
            p.setPen(couleur);
            texte_centre(p, milieu, QString(c));
            x += cellule;
        }
    }
    p.restore();
    return total;
}

}  // namespace korvel
