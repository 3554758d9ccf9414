#include "ui/kit/accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace korvel {

namespace {

class AccessibleKit : public QAccessibleWidget {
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

private:
    ControleAccessible* controle_;
};

QAccessibleInterface* fabrique(const QString&, QObject* objet) {
    auto* w = qobject_cast<QWidget*>(objet);
    if (!w) return nullptr;
    auto* c = dynamic_cast<ControleAccessible*>(w);
    return c ? new AccessibleKit(w, c) : nullptr;
}

}  // namespace

void installer_accessibilite() { QAccessible::installFactory(fabrique); }

}  // namespace korvel
