#pragma once

#include <QFont>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/couleurs.h"
#include "ui/kit/accessible.h"

#include "ui/kit/widget_kit.h"

namespace korvel {

// Adjust rail: two step boxes on the left, the rest on the right, a value
// text in the middle. Pressing a box reports its step; the caller answers
// with `set_valeur`.
class RailRapide : public WidgetKit, public ControleAccessible {
public:
    // The default geometry; a given height switches to a compact one.
    static constexpr int HAUTEUR = 38;
    static constexpr double RAYON = 12;
    static constexpr int HAUTEUR_PAS = 26;
    static constexpr double RAYON_PAS = 13;
    static constexpr int MARGE = 6;

    struct Boite {
        int pas;
        double x0, x1;
    };

    RailRapide(QWidget* master, std::vector<int> pas, std::function<void(int)> ajuster, const Palette& theme,
               int largeur, std::optional<int> hauteur = std::nullopt, std::optional<std::string> fond = std::nullopt,
               int corps = 13);

    void set_valeur(const std::string& texte);
    void apply_theme(const Palette& theme);

    const std::string& valeur() const { return valeur_; }
    const std::optional<int>& survole() const { return survole_; }
    int hauteur() const { return hauteur_; }
    int hauteur_pas() const { return hauteur_pas_; }
    // Boxes in hit-test order: the left ones from the left edge, then the
    // right ones from the right edge inward.
    std::vector<Boite> boites() const;
    std::optional<int> pas_a(QPointF point) const;
    // "−5" with the typographic minus, "+5".
    static QString libelle(int pas);

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::SpinBox; }
    QString valeur_accessible() const override;
    int parties_accessibles() const override { return static_cast<int>(pas_.size()); }
    Partie partie_accessible(int i) const override;
    void activer_partie(int i) override;

protected:
    // Left or down: the smallest step down, right or up the smallest step
    // up; Page Down and Page Up the largest.
    bool touche(QKeyEvent* e) override;
    QPainterPath contour_focus() const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    std::vector<int> pas_;
    std::function<void(int)> ajuster_;
    Palette theme_;
    std::string valeur_;
    std::optional<std::string> fond_rail_;
    std::optional<int> survole_;
    int hauteur_ = HAUTEUR;
    double rayon_ = RAYON;
    int hauteur_pas_ = HAUTEUR_PAS;
    double rayon_pas_ = RAYON_PAS;
    int marge_ = MARGE;
    QFont police_pas_;
    QFont police_valeur_;

    void survoler(std::optional<int> pas);
};

}  // namespace korvel
