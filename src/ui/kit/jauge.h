#pragma once

#include <string>

#include "ui/kit/widget_kit.h"

namespace korvel {

// The steps of an exercise as a row of short bars, lit in the accent up to
// and including the current step. As wide as its bars, 3 pixels high.
class Jauge : public WidgetKit, public ControleAccessible {
public:
    static constexpr int LARGEUR_BARRETTE = 18;
    static constexpr int ECART_BARRETTE = 4;
    static constexpr int HAUTEUR = 3;

    explicit Jauge(QWidget* master);

    // `n` steps, `index` the current one (from 0).
    void montrer(int n, int index);
    // `fond`: the surface behind the bars; `eteinte`: the colour of a bar not reached yet.
    void set_couleurs(const std::string& fond, const std::string& accent, const std::string& eteinte);

    int etapes() const { return n_; }
    int index() const { return index_; }
    static int largeur_pour(int n);

    void peindre(QPainter& p) const override;

    // "Étape 2 sur 5", and the step as a value from 1 to n.
    QAccessible::Role role_accessible() const override { return QAccessible::ProgressBar; }
    QString nom_accessible() const override;
    std::optional<Plage> plage_accessible() const override;

private:
    int n_ = 0;
    int index_ = 0;
    std::string fond_ = "#ffffff";
    std::string accent_ = "#000000";
    std::string eteinte_ = "#cccccc";
};

}  // namespace korvel
