#include "ui/kit/accessible.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QWidget>

namespace korvel {

namespace {

class AccessibleKit : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleKit(QWidget* w, ControleAccessible* c) : QAccessibleWidget(w, c->role_accessible()), controle_(c) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString nom = widget()->accessibleName();
            return nom.isEmpty() ? controle_->nom_accessible() : nom;
        }
        if (t == QAccessible::Value) return controle_->valeur_accessible();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        controle_->etat_accessible(s);
        return s;
    }

    QStringList actionNames() const override {
        return controle_->activable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && controle_->activable()) controle_->activer_accessible();
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface && controle_->plage_accessible())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return plage().valeur; }
    void setCurrentValue(const QVariant& v) override { controle_->regler_accessible(v.toDouble()); }
    QVariant maximumValue() const override { return plage().maxi; }
    QVariant minimumValue() const override { return plage().mini; }
    QVariant minimumStepSize() const override { return plage().pas; }

private:
    ControleAccessible* controle_;

    ControleAccessible::Plage plage() const {
        return controle_->plage_accessible().value_or(ControleAccessible::Plage{});
    }
};

QAccessibleInterface* fabrique(const QString&, QObject* objet) {
    auto* w = qobject_cast<QWidget*>(objet);
    if (!w) return nullptr;
    auto* c = dynamic_cast<ControleAccessible*>(w);
    return c ? new AccessibleKit(w, c) : nullptr;
}

}  // namespace

void installer_accessibilite() { QAccessible::installFactory(fabrique); }

void annoncer_nom(QWidget* w) {
    QAccessibleEvent e(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void annoncer_valeur(QWidget* w, const QVariant& valeur) {
    QAccessibleValueChangeEvent e(w, valeur);
    QAccessible::updateAccessibility(&e);
}

void annoncer_coche(QWidget* w) {
    QAccessible::State change;
    change.checked = true;
    QAccessibleStateChangeEvent e(w, change);
    QAccessible::updateAccessibility(&e);
}

}  // namespace korvel
