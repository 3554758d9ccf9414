#pragma once

#include <QFont>

#include <functional>
#include <string>

#include "core/couleurs.h"
#include "ui/kit/widget_kit.h"

namespace korvel {

// A plain text that acts when clicked (the header's "Réduire" and "Quitter"):
// no fill, an ink of its own, as wide and tall as its text. A release counts
// as a click only over the text.
class LienTexte : public WidgetKit, public ControleAccessible {
public:
    LienTexte(QWidget* parent, std::function<void()> action, const QFont& police, const Palette& theme);

    void set_texte(const std::string& texte);
    void set_encre(const std::string& encre);
    const std::string& texte() const { return texte_; }
    const std::string& encre() const { return encre_; }

    void peindre(QPainter& p) const override;

    QAccessible::Role role_accessible() const override { return QAccessible::Button; }
    QString nom_accessible() const override;
    bool activable() const override { return static_cast<bool>(action_); }
    void activer_accessible() override;

protected:
    void presser() override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<void()> action_;
    QFont police_;
    std::string texte_;
    std::string encre_;

    void mesurer();
};

}  // namespace korvel
