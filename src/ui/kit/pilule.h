#pragma once

#include <QFont>

#include <functional>
#include <optional>
#include <string>

#include "core/couleurs.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// Pill-shaped text button, as wide as its text plus two margins. Tones:
// "accent" (filled with the accent), "discret" (card colour, muted ink),
// anything else neutral. Calls back on press. A disabled pill looks muted
// whatever its tone and is not pressed.
class Pilule : public BoutonKit {
public:
    static constexpr int HAUTEUR = 30;
    static constexpr int MARGE = 16;

    Pilule(QWidget* master, std::string texte, std::function<void()> command = {},
           const Palette& theme = THEMES().at("dark"), std::string ton = "neutre", int taille = 11,
           int hauteur = HAUTEUR);

    void set_texte(const std::string& texte);
    void set_ton(const std::string& ton);
    // `fond_parent` defaults to the new palette's background.
    void apply_theme(const Palette& theme, std::optional<std::string> accent = std::nullopt,
                     std::optional<std::string> fond_parent = std::nullopt);
    // Another font for the text, and a new measurement.
    void set_police(const QFont& police);

    const std::string& texte() const { return texte_; }
    const std::string& ton() const { return ton_; }
    int hauteur() const { return hauteur_; }
    int largeur() const { return largeur_; }
    const QFont& police() const { return police_; }

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::Button; }
    QString nom_accessible() const override;
    bool activable() const override { return command_ && isEnabled(); }
    void activer_accessible() override;

protected:
    // Width for the current content; resizes the widget.
    virtual int largeur_voulue() const;
    void mesurer();
    // Fill and ink of the tone, with the hover mix.
    std::pair<std::string, std::string> teintes() const;

    std::string texte_;
    std::function<void()> command_;
    Palette theme_;
    std::string ton_;
    std::string accent_;
    std::string fond_parent_;
    int hauteur_ = HAUTEUR;
    int largeur_ = 0;
    QFont police_;
};

}  // namespace korvel
