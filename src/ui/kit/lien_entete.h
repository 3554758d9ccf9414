#pragma once

#include <QFont>

#include <functional>
#include <optional>
#include <string>

#include "core/couleurs.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// The header's link pill: a small glyph ("roue" or "maison") and a text in
// the accent colour, on the card colour. Calls back on press.
class LienEntete : public BoutonKit {
public:
    static constexpr int HAUTEUR = 26;
    static constexpr int MARGE = 12;
    static constexpr int ECART_ICONE = 20;

    LienEntete(QWidget* master, std::string texte, std::string icone, std::function<void()> command,
               const Palette& theme);

    void set_texte(const std::string& texte, std::optional<std::string> icone = std::nullopt);
    void apply_theme(const Palette& theme, std::optional<std::string> accent = std::nullopt,
                     std::optional<std::string> fond_parent = std::nullopt);

    const std::string& texte() const { return texte_; }
    const std::string& icone() const { return icone_; }
    int largeur() const { return largeur_; }

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::Link; }
    QString nom_accessible() const override;
    bool activable() const override { return static_cast<bool>(command_); }
    void activer_accessible() override;

private:
    std::string texte_;
    std::string icone_;
    std::function<void()> command_;
    Palette theme_;
    std::string accent_;
    std::string fond_parent_;
    int largeur_ = 0;
    QFont police_;

    void mesurer();
};

}  // namespace korvel
