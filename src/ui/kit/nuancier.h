#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/couleurs.h"
#include "ui/kit/accessible.h"

#include "ui/kit/widget_kit.h"

namespace korvel {

// The fourteen swatches of NUANCIER, seven to a row. A press on a swatch
// reports its colour; the caller answers with `marquer`.
class Nuancier : public WidgetKit, public ControleAccessible {
public:
    static constexpr int TAILLE = 26;
    static constexpr int ECART = 8;
    static constexpr int PAR_RANGEE = 7;
    static constexpr int RANGEES = (static_cast<int>(NUANCIER.size()) + PAR_RANGEE - 1) / PAR_RANGEE;
    static constexpr int LARGEUR = PAR_RANGEE * TAILLE + (PAR_RANGEE - 1) * ECART;
    static constexpr int HAUTEUR = RANGEES * TAILLE + (RANGEES - 1) * ECART;

    Nuancier(QWidget* master, std::function<void(const std::string&)> choisir, const Palette& theme,
             std::optional<std::string> choix = std::nullopt);

    void marquer(std::optional<std::string> teinte);
    void apply_theme(const Palette& theme);

    const std::optional<std::string>& choix() const { return choix_; }
    // Top-left corner of swatch i.
    static QPointF coin(std::size_t i);
    std::optional<std::string> teinte_a(QPointF point) const;

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::List; }
    QString nom_accessible() const override;
    QString valeur_accessible() const override;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::function<void(const std::string&)> choisir_;
    Palette theme_;
    std::optional<std::string> choix_;
};

}  // namespace korvel
