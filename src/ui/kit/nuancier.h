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
    int parties_accessibles() const override { return static_cast<int>(NUANCIER.size()); }
    Partie partie_accessible(int i) const override;
    void activer_partie(int i) override;
    int partie_focalisee() const override { return static_cast<int>(curseur_); }
    // The swatch the keyboard is on.
    std::size_t curseur() const { return curseur_; }

protected:
    // Arrows move among the swatches, Enter or Space chooses.
    bool touche(QKeyEvent* e) override;
    QPainterPath contour_focus() const override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::function<void(const std::string&)> choisir_;
    Palette theme_;
    std::optional<std::string> choix_;
    std::size_t curseur_ = 0;
};

}  // namespace korvel
