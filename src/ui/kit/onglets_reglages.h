#pragma once

#include <QFont>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/couleurs.h"
#include "ui/kit/accessible.h"

#include "ui/kit/widget_kit.h"

namespace korvel {

// Segmented bar of the settings sections. Pressing a tab other than the
// active one reports its key; the caller answers with `marquer`.
class OngletsReglages : public WidgetKit, public ControleAccessible {
public:
    static constexpr int HAUTEUR = 36;
    static constexpr int MARGE = 3;
    static constexpr double RAYON_RAIL = 12;
    static constexpr double RAYON_ONGLET = 9;

    using Sections = std::vector<std::pair<std::string, std::string>>;  // key, label

    OngletsReglages(QWidget* master, Sections sections, std::function<void(const std::string&)> choisir,
                    const Palette& theme, int largeur);

    void marquer(const std::string& cle);
    void renommer(const std::string& cle, const std::string& libelle);
    void apply_theme(const Palette& theme);

    const Sections& sections() const { return sections_; }
    const std::string& actif() const { return actif_; }
    const std::optional<std::string>& survole() const { return survole_; }
    // The tab under a point: only within the tabs' band, the left tab on a shared edge.
    std::optional<std::string> onglet_a(QPointF point) const;

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::PageTabList; }
    QString valeur_accessible() const override;
    int parties_accessibles() const override { return static_cast<int>(sections_.size()); }
    Partie partie_accessible(int i) const override;
    void activer_partie(int i) override;
    int partie_focalisee() const override { return index_actif(); }

protected:
    // Left and right choose the tab beside the active one.
    bool touche(QKeyEvent* e) override;
    QPainterPath contour_focus() const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    Sections sections_;
    std::function<void(const std::string&)> choisir_;
    Palette theme_;
    std::string actif_;
    std::optional<std::string> survole_;
    QFont police_;

    double pas() const;
    int index_actif() const;
    // Where tab i's pad lies.
    QRectF pave(int i) const;
    void survoler(std::optional<std::string> cle);
};

}  // namespace korvel
