#pragma once

#include <QFont>

#include <string>

#include "core/couleurs.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// A small rounded state badge: a dot and a word in a tint, on the card colour
// blended toward that tint. As wide as the word plus its margins.
class Badge : public WidgetKit, public ControleAccessible {
public:
    static constexpr int HAUTEUR = 22;
    static constexpr double RAYON = 11;
    static constexpr int MARGES = 32;
    static constexpr double X_MOT = 23;
    static constexpr double MELANGE = 0.16;

    Badge(QWidget* parent, const Palette& theme);

    // The word and its tint; the badge takes the word's width.
    void set(const std::string& mot, const std::string& teinte);
    // The badge sits on the theme's card colour.
    void apply_theme(const Palette& theme);

    const std::string& mot() const { return mot_; }
    const std::string& teinte() const { return teinte_; }
    // The fill: the card colour blended toward the tint.
    std::string remplissage() const;

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::StaticText; }
    QString nom_accessible() const override;

private:
    Palette theme_;
    std::string mot_;
    std::string teinte_;
    QFont police_;
};

}  // namespace korvel
