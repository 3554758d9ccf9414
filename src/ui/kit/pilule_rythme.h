#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ui/kit/pilule.h"

namespace korvel {

// Rhythm chip: the rhythm's name above, "work / break" minutes below, the
// two numbers in the phase colours.
class PiluleRythme : public Pilule {
public:
    static constexpr int HAUTEUR = 48;
    static constexpr std::string_view COULEUR_TRAVAIL = "#d0312a";
    static constexpr std::string_view COULEUR_PAUSE = "#237e4d";

    PiluleRythme(QWidget* master, std::string nom, int minutes_travail, int minutes_pause,
                 std::function<void()> command = {}, const Palette& theme = THEMES().at("dark"),
                 std::string ton = "neutre");

    // `phases`: the colours of work and of the short break.
    void apply_theme(const Palette& theme, std::optional<std::string> accent = std::nullopt,
                     std::optional<std::string> fond_parent = std::nullopt,
                     std::optional<std::pair<std::string, std::string>> phases = std::nullopt);

    const std::string& nom() const { return texte_; }
    int travail() const { return travail_; }
    int pause() const { return pause_; }
    const std::string& couleur_travail() const { return couleur_travail_; }
    const std::string& couleur_pause() const { return couleur_pause_; }

    void peindre(QPainter& p) const override;
    QString nom_accessible() const override;

protected:
    int largeur_voulue() const override;

private:
    int travail_ = 0;
    int pause_ = 0;
    std::string couleur_travail_{COULEUR_TRAVAIL};
    std::string couleur_pause_{COULEUR_PAUSE};
    QFont police_nom_;
    QFont police_chiffres_;

    QString minutes() const;
};

}  // namespace korvel
