/*
 * Declares a tile that acts as one option of a radio group, keeping its own key, label and colours
 * while the group's rule stays with the caller.
 */
#pragma once

#include <QFont>

#include <functional>
#include <optional>
#include <string>

#include "core/couleurs.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// Body-zone tile: icon and label, filled with the accent when chosen. A
// press reports the zone; the caller keeps the single choice with `marquer`.
class CaseEtat : public BoutonKit {
public:
    // The icon and label are placed at y 31 in the source file, half of this height, so the three
    // values change together.
    static constexpr int HAUTEUR = 62;
    static constexpr double RAYON = 14;
    static constexpr int ICONE = 22;

    CaseEtat(QWidget* master, std::string cle, std::string libelle, std::string icone,
             std::function<void(const std::string&)> choisir, const Palette& theme, int largeur);

    // Does not call `choisir_`, so the callback itself can mark tiles without looping.
    void marquer(bool choisie, std::optional<std::string> accent = std::nullopt);
    void set_libelle(const std::string& libelle);
    void apply_theme(const Palette& theme, std::optional<std::string> accent = std::nullopt);

    const std::string& cle() const { return cle_; }
    const std::string& libelle() const { return libelle_; }
    bool choisie() const { return choisie_; }

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::RadioButton; }
    QString nom_accessible() const override;
    void etat_accessible(QAccessible::State& s) const override;
    bool activable() const override { return static_cast<bool>(choisir_); }
    void activer_accessible() override;

private:
    std::string cle_;
    std::string libelle_;
    std::string icone_;
    std::function<void(const std::string&)> choisir_;
    Palette theme_;
    // Starts as the text colour of the constructor's theme and changes only when `marquer` or
    // `apply_theme` receives an accent.
    std::string accent_;
    bool choisie_ = false;
    QFont police_;
};

}  // namespace korvel
