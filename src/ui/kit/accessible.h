#pragma once

#include <QAccessible>
#include <QString>

namespace korvel {

// What a kit widget tells assistive technologies. The kit paints its
// controls itself, so Qt cannot guess their role or state; each widget
// answers here and the kit's accessibility factory reads it.
class ControleAccessible {
public:
    virtual ~ControleAccessible() = default;
    virtual QAccessible::Role role_accessible() const = 0;
    // Name used when the caller has set no accessibleName.
    virtual QString nom_accessible() const { return {}; }
    virtual QString valeur_accessible() const { return {}; }
    virtual void etat_accessible(QAccessible::State&) const {}
    // The press action; false when the control has none.
    virtual bool activable() const { return false; }
    virtual void activer_accessible() {}
};

// Registers the kit's factory with Qt (Qt ignores a second registration).
// Each kit widget calls it on construction, before anyone can ask.
void installer_accessibilite();

}  // namespace korvel
