#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/couleurs.h"
#include "ui/kit/transition.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// On/off toggle whose knob slides and whose rail colour follows the knob.
// A press flips it and then reports the new state.
class Switch : public BoutonKit {
public:
    static constexpr int L = 46;
    static constexpr int H = 27;
    static constexpr double DUREE = 0.16;
    static constexpr std::string_view ACCENT_DEFAUT = "#34c759";

    Switch(QWidget* master, bool initial, std::function<void(bool)> command, const Palette& theme,
           std::optional<std::string> accent = std::nullopt);

    // Changes the state with the slide, without calling back.
    void set(bool etat);
    void apply_theme(const Palette& theme, std::optional<std::string> accent = std::nullopt);

    bool reduce_motion = false;

    bool etat() const { return etat_; }
    const std::string& accent() const { return accent_; }
    double position() const { return position_; }
    bool anim() const { return transition_.en_cours(); }

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::CheckBox; }
    void etat_accessible(QAccessible::State& s) const override;
    bool activable() const override { return true; }
    void activer_accessible() override { basculer(); }

protected:
    bool eclaire_au_survol() const override { return false; }

private:
    std::function<void(bool)> command_;
    Palette theme_;
    std::string accent_{ACCENT_DEFAUT};
    bool etat_ = false;
    double position_ = 0;
    Transition transition_{this, DUREE, {&position_}};

    void basculer();
};

}  // namespace korvel
