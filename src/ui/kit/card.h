#pragma once

#include <vector>

#include "core/couleurs.h"

class QVBoxLayout;

#include "ui/kit/widget_kit.h"

namespace korvel {

// Rounded card: paints its own rounded background and carries its rows in
// `contenu`, one pixel in from each edge. The content and its spacers are
// see-through, so nothing squares the corners off.
class Card : public WidgetKit {
public:
    static constexpr double RAYON = 18;
    static constexpr int MARGE_SEPARATEUR = 14;

    Card(QWidget* master, const Palette& theme);

    // Where the rows go, top to bottom.
    QWidget* contenu = nullptr;
    QVBoxLayout* lignes() const;

    void apply_theme(const Palette& theme);
    // A 1-pixel rule across the card, 14 pixels in from each side.
    QWidget* separateur();
    // Blank space across the whole width.
    QWidget* cale(int hauteur);

    void peindre(QPainter& p) const override;

protected:
private:
    Palette theme_;
    std::vector<QWidget*> separateurs_;

    static void teinter(QWidget* w, const std::string& couleur);
    static void colorer(QWidget* w, const std::string& couleur);
};

}  // namespace korvel
