#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

namespace korvel {

// What a kit widget tells assistive technologies. The kit paints its
// controls itself, so Qt cannot guess their role or state; each widget
// answers here and the kit's accessibility factory reads it.
class ControleAccessible {
public:
    struct Plage {
        double mini = 0, maxi = 0, valeur = 0, pas = 1;
    };
    // A part a user can press inside one widget: a tab of a bar, a step box
    // of a rail, a swatch. `zone` is in the widget's coordinates.
    struct Partie {
        QAccessible::Role role = QAccessible::PushButton;
        QString nom;
        QRect zone;
        bool selectionnee = false;
        bool selectionnable = false;
        bool activable = true;
    };

    virtual ~ControleAccessible() = default;
    virtual QAccessible::Role role_accessible() const = 0;
    // Name used when the caller has set no accessibleName.
    virtual QString nom_accessible() const { return {}; }
    virtual QString valeur_accessible() const { return {}; }
    virtual void etat_accessible(QAccessible::State&) const {}
    // The press action; false when the control has none.
    virtual bool activable() const { return false; }
    virtual void activer_accessible() {}
    // Numeric range of a slider, and setting it as a drag would.
    virtual std::optional<Plage> plage_accessible() const { return std::nullopt; }
    virtual void regler_accessible(double) {}
    // The parts, in reading order, and pressing one.
    virtual int parties_accessibles() const { return 0; }
    virtual Partie partie_accessible(int) const { return {}; }
    virtual void activer_partie(int) {}
    // The part the keyboard is on, or -1.
    virtual int partie_focalisee() const { return -1; }
};

// Registers the kit's factory with Qt (Qt ignores a second registration).
// Each kit widget calls it on construction, before anyone can ask.
void installer_accessibilite();

// Changes a screen reader should hear about.
void annoncer_nom(QWidget* w);
void annoncer_valeur(QWidget* w, const QVariant& valeur);
void annoncer_coche(QWidget* w);
// A part's selection changed (`partie` -1: the widget's own).
void annoncer_selection(QWidget* w, int partie);
// The keyboard moved to a part of a focused widget.
void annoncer_focus_partie(QWidget* w, int partie);

}  // namespace korvel
