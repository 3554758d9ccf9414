#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/couleurs.h"
#include "ui/kit/accessible.h"
#include "ui/kit/transition.h"

#include "ui/kit/widget_kit.h"

namespace korvel {

// Round pictogram button: lightens while hovered, darkens and shrinks while
// pressed, both eased. A release counts as a click only once the press has
// visibly begun (more than 0.2 of the way), and only over the button.
class CircleButton : public WidgetKit, public ControleAccessible {
public:
    static constexpr double DUREE = 0.13;
    // Until the first theme: the work accent of the dark theme.
    static constexpr std::string_view ACCENT_DEFAUT = "#ff7d63";
    // Hovering mixes the fill toward white, pressing toward black.
    static constexpr std::string_view LUMIERE_SURVOL = "#ffffff";
    static constexpr std::string_view OMBRE_APPUI = "#000000";

    CircleButton(QWidget* master, std::string glyphe, std::function<void()> command, const Palette& theme,
                 bool primary = false, int diametre = 56);

    void set_glyphe(const std::string& glyphe);
    void apply_theme(const Palette& theme, const std::string& accent);

    // Copied from the application before each apply_theme.
    bool reduce_motion = false;

    const std::string& glyphe() const { return glyphe_; }
    bool primary() const { return primary_; }
    int d() const { return d_; }
    double melange() const { return melange_; }
    double appui() const { return appui_; }
    bool anim() const { return transition_.en_cours(); }

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::Button; }
    QString nom_accessible() const override;
    bool activable() const override { return true; }
    void activer_accessible() override;

protected:
    QPainterPath contour_focus() const override;
    void presser() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    std::string glyphe_;
    std::function<void()> command_;
    Palette theme_;
    bool primary_ = false;
    int d_ = 56;
    std::string accent_{ACCENT_DEFAUT};
    double melange_ = 0;
    double appui_ = 0;
    // Nothing is painted until the first theme or state change.
    bool pret_ = false;
    // Pointer over the button during a press (Qt holds back Leave until release).
    bool dedans_ = false;
    Transition transition_{this, DUREE, {&melange_, &appui_}};

    void vers(std::optional<double> melange, std::optional<double> appui);
};

}  // namespace korvel
