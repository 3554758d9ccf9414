#pragma once

#include <QFont>

#include <functional>
#include <string>

#include "core/couleurs.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// A tab that is a plain text on a flat fill, as wide as its text plus its
// inner space: the period tabs of the statistics. Pressing it acts; the
// caller then says which tab is selected through its fill and ink; until
// then it reads as an unselected tab of the theme.
class OngletTexte : public BoutonKit {
public:
    static constexpr int ESPACE_X = 14;
    static constexpr int ESPACE_Y = 8;

    OngletTexte(QWidget* parent, const std::string& texte, std::function<void()> action, const QFont& police,
                const Palette& theme);

    void set_texte(const std::string& texte);
    void set_couleurs(const std::string& fond, const std::string& encre);
    // Read by assistive technologies as the selected tab.
    void set_selectionne(bool selectionne);

    const std::string& texte() const { return texte_; }
    const std::string& fond() const { return fond_; }
    const std::string& encre() const { return encre_; }
    bool selectionne() const { return selectionne_; }

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::PageTab; }
    QString nom_accessible() const override;
    void etat_accessible(QAccessible::State& etat) const override;
    bool activable() const override { return static_cast<bool>(action_); }
    void activer_accessible() override;

protected:
    bool eclaire_au_survol() const override { return false; }

private:
    std::string texte_;
    std::function<void()> action_;
    QFont police_;
    std::string fond_;
    std::string encre_;
    bool selectionne_ = false;

    void mesurer();
};

}  // namespace korvel
