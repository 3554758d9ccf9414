#include "ui/kit/graphique_semaine.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

#include "i18n/strings.h"
#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

constexpr double RAYON_BARRE = 5;
constexpr int SEGMENTS_COIN = 5;
constexpr double Y_VALEUR_MINI = 9;
constexpr double ECART_VALEUR = 9;
constexpr double EPAISSEUR_VIDE = 3;

}  // namespace

GraphiqueSemaine::GraphiqueSemaine(QWidget* parent, const Palette& theme, const std::string& accent)
    : WidgetKit(parent),
      theme_(theme),
      accent_(accent),
      police_valeurs_(police(FAMILLES_CHIFFRES, 9)),
      police_jours_(police(FAMILLES_TEXTE, 9)) {
    installer_accessibilite();
    setFixedHeight(HAUTEUR);
    setMinimumWidth(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GraphiqueSemaine::montrer(const std::array<JourTravail, 7>& jours) {
    if (jours == jours_) return;
    jours_ = jours;
    update();
    annoncer_valeur(this, valeur_accessible());
}

void GraphiqueSemaine::apply_theme(const Palette& theme, const std::string& accent) {
    if (theme == theme_ && accent == accent_) return;
    theme_ = theme;
    accent_ = accent;
    update();
}

std::string GraphiqueSemaine::couleur_barre(std::size_t i) const {
    return jours_[i].aujourdhui ? accent_ : melange_hex(accent_, theme_.card, FONDU);
}

double GraphiqueSemaine::hauteur_barre(std::size_t i) const {
    std::int64_t maxi = 0;
    for (const JourTravail& j : jours_) maxi = std::max(maxi, j.minutes);
    const std::int64_t m = jours_[i].minutes;
    if (maxi <= 0 || m <= 0) return 0;
    return std::max(BARRE_MINI, HAUTEUR_BARRE * static_cast<double>(m) / static_cast<double>(maxi));
}

void GraphiqueSemaine::peindre(QPainter& p) const {
    p.fillRect(QRectF(0, 0, width(), height()), qcouleur(theme_.card));
    // Too narrow a canvas keeps the chart's own minimum and is cut on the right.
    const double pas = std::max(width(), LARGEUR_MINI) / 7.0;
    const double demi = std::min(DEMI_LARGEUR, 0.42 * pas);
    for (std::size_t i = 0; i < jours_.size(); ++i) {
        const JourTravail& jour = jours_[i];
        const double x = pas * (static_cast<double>(i) + 0.5);
        const double h = hauteur_barre(i);
        if (h > 0) {
            forme_arrondie(p, QPointF(x - demi, Y_BASE - h), static_cast<int>(2 * demi), static_cast<int>(h),
                           std::min(RAYON_BARRE, demi), qcouleur(theme_.card), qcouleur(couleur_barre(i)),
                           SEGMENTS_COIN);
            p.setFont(police_valeurs_);
            p.setPen(qcouleur(theme_.muted));
            texte_centre(p, QPointF(x, std::max(Y_VALEUR_MINI, Y_BASE - h - ECART_VALEUR)),
                         qs(texte_minutes(jour.minutes)));
        } else {
            p.setPen(QPen(qcouleur(theme_.elevated), EPAISSEUR_VIDE, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x - demi, Y_BASE), QPointF(x + demi, Y_BASE));
        }
        p.setFont(police_jours_);
        p.setPen(qcouleur(jour.aujourdhui ? theme_.text : theme_.muted));
        texte_centre(p, QPointF(x, Y_JOUR), qs(jour.libelle));
    }
}

QString GraphiqueSemaine::nom_accessible() const { return qs(t("sept_derniers_jours")); }

QString GraphiqueSemaine::valeur_accessible() const {
    QStringList jours;
    for (const JourTravail& jour : jours_) {
        if (jour.libelle.empty()) continue;
        jours << (jour.minutes > 0 ? qs(jour.libelle) + " " + qs(texte_minutes(jour.minutes)) : qs(jour.libelle) + " 0");
    }
    return jours.join(", ");
}

}  // namespace korvel
