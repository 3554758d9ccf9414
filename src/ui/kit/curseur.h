#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/couleurs.h"
#include "ui/kit/accessible.h"

#include "ui/kit/widget_kit.h"

namespace korvel {

// Slider: a thin rail, its filled part in the accent and a round knob.
// Press or drag sets the value in steps counted from 0; the width follows
// the layout.
class Curseur : public WidgetKit, public ControleAccessible {
public:
    static constexpr int HAUTEUR = 20;
    static constexpr int RAIL = 4;
    static constexpr int BILLE = 10;  // knob radius

    Curseur(QWidget* master, int mini, int maxi, double valeur, std::function<void(int)> command, const Palette& theme,
            int largeur = 200, int pas = 1);

    // Cut toward zero, clamped; no callback.
    void set(double valeur);
    void apply_theme(const Palette& theme, const std::string& accent, const std::string& fond);

    int mini() const { return mini_; }
    int maxi() const { return maxi_; }
    int pas() const { return pas_; }
    double valeur() const { return valeur_; }
    int largeur() const { return largeur_; }
    // The value a press at x gives.
    int valeur_a(double x) const;

    void peindre(QPainter& p) const override;
    QSize sizeHint() const override { return {largeur_, HAUTEUR}; }

    QAccessible::Role role_accessible() const override { return QAccessible::Slider; }
    QString valeur_accessible() const override;
    std::optional<Plage> plage_accessible() const override;
    void regler_accessible(double valeur) override;

protected:
    // Arrows a step, Page Up and Down ten, Home and End the ends.
    bool touche(QKeyEvent* e) override;
    QPainterPath contour_focus() const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int mini_ = 0;
    int maxi_ = 0;
    int pas_ = 1;
    double valeur_ = 0;
    int largeur_ = 200;
    std::function<void(int)> command_;
    Palette theme_;
    std::string accent_;
    std::string fond_;

    double x0() const { return BILLE + 1; }
    double x1() const { return largeur_ - (BILLE + 1); }
    void pointer(double x);
    double centre_bille() const;
    void prendre(int valeur);
};

}  // namespace korvel
