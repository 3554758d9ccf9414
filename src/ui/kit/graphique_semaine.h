#pragma once

#include <QFont>

#include <array>
#include <string>

#include "core/couleurs.h"
#include "stats/statistiques.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// The bar chart of the last seven days' work: one bar per day scaled to
// the busiest, its minutes above it and the day's label below; today in the
// accent, the other days in the accent faded into the card, an empty day
// as a short flat line.
class GraphiqueSemaine : public WidgetKit, public ControleAccessible {
public:
    static constexpr int HAUTEUR = 104;
    static constexpr int LARGEUR_MINI = 240;
    static constexpr double Y_BASE = 78;
    static constexpr double HAUTEUR_BARRE = 56;
    static constexpr double BARRE_MINI = 4;
    static constexpr double DEMI_LARGEUR = 22;
    static constexpr double Y_JOUR = 91;
    static constexpr double FONDU = 0.45;

    GraphiqueSemaine(QWidget* parent, const Palette& theme, const std::string& accent);

    void montrer(const std::array<JourTravail, 7>& jours);
    void apply_theme(const Palette& theme, const std::string& accent);

    const std::array<JourTravail, 7>& jours() const { return jours_; }
    // The colour of day i's bar.
    std::string couleur_barre(std::size_t i) const;
    // Height of day i's bar; 0 for a day without work.
    double hauteur_barre(std::size_t i) const;

    void peindre(QPainter& p) const override;

    // Read as a chart: each day's label and, for a day of work, its minutes as painted.
    QAccessible::Role role_accessible() const override { return QAccessible::Chart; }
    QString nom_accessible() const override;
    QString valeur_accessible() const override;

private:
    Palette theme_;
    std::string accent_;
    std::array<JourTravail, 7> jours_{};
    QFont police_valeurs_;
    QFont police_jours_;
};

}  // namespace korvel
