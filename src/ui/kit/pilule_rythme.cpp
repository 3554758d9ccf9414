#include "ui/kit/pilule_rythme.h"

#include <QPainter>

#include <algorithm>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

constexpr double Y_NOM = 15;
constexpr double Y_MINUTES = 33;

}  // namespace

PiluleRythme::PiluleRythme(QWidget* master, std::string nom, int minutes_travail, int minutes_pause,
                           std::function<void()> command, const Palette& theme, std::string ton)
    : Pilule(master, std::move(nom), std::move(command), theme, std::move(ton), 11, HAUTEUR),
      travail_(minutes_travail),
      pause_(minutes_pause),
      police_nom_(korvel::police(FAMILLES_TEXTE, 11, "bold")),
      police_chiffres_(korvel::police(FAMILLES_CHIFFRES, 12, "bold")) {
    rayon_focus_ = 14;
    mesurer();
}

QString PiluleRythme::minutes() const { return QString("%1 / %2").arg(travail_).arg(pause_); }

int PiluleRythme::largeur_voulue() const {
    return std::max(largeur_texte(police_nom_, qs(texte_)), largeur_texte(police_chiffres_, minutes())) + 2 * MARGE;
}

void PiluleRythme::apply_theme(const Palette& theme, std::optional<std::string> accent,
                               std::optional<std::string> fond_parent,
                               std::optional<std::pair<std::string, std::string>> phases) {
    if (phases && (phases->first != couleur_travail_ || phases->second != couleur_pause_)) {
        couleur_travail_ = phases->first;
        couleur_pause_ = phases->second;
        update();
    }
    Pilule::apply_theme(theme, std::move(accent), std::move(fond_parent));
}

void PiluleRythme::peindre(QPainter& p) const {
    const QColor fond = qcouleur(fond_parent_);
    const auto [remplissage, encre] = teintes();
    p.fillRect(QRectF(0, 0, largeur_, hauteur_), fond);
    forme_arrondie(p, QPointF(0, 0), largeur_, hauteur_, std::min(14.0, hauteur_ / 2.0), fond, qcouleur(remplissage),
                   10);
    p.setFont(police_nom_);
    p.setPen(qcouleur(encre));
    texte_centre(p, QPointF(largeur_ / 2.0, Y_NOM), qs(texte_));

    const bool accent = ton_ == "accent";
    const struct {
        QString texte;
        const std::string& couleur;
    } morceaux[] = {
        {QString::number(travail_), accent ? encre : couleur_travail_},
        {" / ", accent ? encre : theme_.muted},
        {QString::number(pause_), accent ? encre : couleur_pause_},
    };
    p.setFont(police_chiffres_);
    double x = largeur_ / 2.0 - largeur_texte(police_chiffres_, minutes()) / 2.0;
    for (const auto& m : morceaux) {
        p.setPen(qcouleur(m.couleur));
        texte_a_gauche(p, QPointF(x, Y_MINUTES), m.texte);
        x += largeur_texte(police_chiffres_, m.texte);
    }
}

QString PiluleRythme::nom_accessible() const { return qs(texte_) + ", " + minutes(); }

}  // namespace korvel
