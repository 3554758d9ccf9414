#pragma once

#include <QObject>

#include <tuple>
#include <vector>

#include "core/config.h"
#include "i18n/textes_lies.h"
#include "storage/reglages.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Moteur;
class RailRapide;

// The durations card of the settings: a rail for work, the short break, the
// long break and the number of sessions, dimmed and still while the engine
// locks them. The rails follow their settings, whoever changes them.
class CarteDurees : public QObject {
    Q_OBJECT
public:
    // Built in `parent`; the settings view places the card.
    CarteDurees(QWidget* parent, Reglages& reglages, const Moteur& moteur, const Habillage& habillage);

    Card* carte() const { return carte_; }

    // A step of one rail; at rest the timer starts again on the new length.
    void ajuster_duree(Cle<TypeCle::Entier> cle, int pas);
    // The rails' values, dimmed while the engine locks them.
    void refresh_durees();
    void apply_theme(const Habillage& h);
    void actualiser_langue();

signals:
    // The timer must start again on the new numbers.
    void remise_demandee();

private:
    Reglages& reglages_;
    const Moteur& moteur_;
    Habillage h_;
    TextesLies textes_;
    Card* carte_ = nullptr;
    QLabel* titre_ = nullptr;
    std::vector<std::tuple<Cle<TypeCle::Entier>, QLabel*, RailRapide*>> lignes_;
    Reglages::Abonnement abonnement_;
};

}  // namespace korvel
