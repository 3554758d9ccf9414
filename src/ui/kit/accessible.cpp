#include "ui/kit/accessible.h"

#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <map>

namespace korvel {

namespace {

// One part of a painted control: not an object of its own, so it lives as
// long as its widget's interface and answers from the widget's state.
class AccessiblePartie : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessiblePartie(QWidget* w, ControleAccessible* c, int index) : widget_(w), controle_(c), index_(index) {}

    bool isValid() const override { return widget_ && index_ < controle_->parties_accessibles(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? partie().nom : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return isValid() ? partie().role : QAccessible::NoRole; }
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect z = partie().zone;
        return QRect(widget_->mapToGlobal(z.topLeft()), z.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const ControleAccessible::Partie p = partie();
        s.invisible = !widget_->isVisible();
        s.disabled = !widget_->isEnabled();
        s.selectable = p.selectionnable;
        s.selected = p.selectionnee;
        s.focusable = widget_->focusPolicy() != Qt::NoFocus;
        s.focused = widget_->hasFocus() && controle_->partie_focalisee() == index_;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        return isValid() && partie().activable ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid() && partie().activable) controle_->activer_partie(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> widget_;
    ControleAccessible* controle_;
    int index_;

    ControleAccessible::Partie partie() const { return controle_->partie_accessible(index_); }
};

class AccessibleKit : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleKit(QWidget* w, ControleAccessible* c) : QAccessibleWidget(w, c->role_accessible()), controle_(c) {}

    ~AccessibleKit() override {
        for (const auto& [index, id] : parties_) QAccessible::deleteAccessibleInterface(id);
    }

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

    int childCount() const override { return controle_->parties_accessibles(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (auto it = parties_.find(index); it != parties_.end())
            if (QAccessibleInterface* i = QAccessible::accessibleInterface(it->second)) return i;
        auto* partie = new AccessiblePartie(widget(), controle_, index);
        parties_[index] = QAccessible::registerAccessibleInterface(partie);
        return partie;
    }

    int indexOfChild(const QAccessibleInterface* enfant) const override {
        for (const auto& [index, id] : parties_)
            if (QAccessible::accessibleInterface(id) == enfant) return index;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const int i = controle_->partie_focalisee();
        return widget()->hasFocus() && i >= 0 ? child(i) : nullptr;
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
    mutable std::map<int, QAccessible::Id> parties_;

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

// Without an assistive technology listening, an event would only build the
// widget's interface for nobody (the face tells its name every second); a
// reader that comes later asks for names and values as they are.
void annoncer_nom(QWidget* w) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent e(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void annoncer_valeur(QWidget* w, const QVariant& valeur) {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent e(w, valeur);
    QAccessible::updateAccessibility(&e);
}

void annoncer_coche(QWidget* w) {
    if (!QAccessible::isActive()) return;
    QAccessible::State change;
    change.checked = true;
    QAccessibleStateChangeEvent e(w, change);
    QAccessible::updateAccessibility(&e);
}

void annoncer_selection(QWidget* w, int partie) {
    if (!QAccessible::isActive()) return;
    QAccessible::State change;
    change.selected = true;
    QAccessibleStateChangeEvent e(w, change);
    if (partie >= 0) e.setChild(partie);
    QAccessible::updateAccessibility(&e);
}

void annoncer_focus_partie(QWidget* w, int partie) {
    if (!QAccessible::isActive() || !w->hasFocus()) return;
    QAccessibleEvent e(w, QAccessible::Focus);
    e.setChild(partie);
    QAccessible::updateAccessibility(&e);
}

}  // namespace korvel
