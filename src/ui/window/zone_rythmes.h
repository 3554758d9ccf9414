#pragma once

#include <QObject>

#include <cstddef>
#include <vector>

#include "i18n/textes_lies.h"
#include "storage/reglages.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Moteur;
class PiluleRythme;
class RailRapide;

// The rhythms of the home view: a pill per rhythm, built in and saved, and
// the quick rail of the phase that runs. Each change is saved; at rest the
// timer starts again on the new numbers, a running phase keeps its length.
// The pills follow the four numbers and the saved rhythms, whoever changes
// them.
class ZoneRythmes : public QObject {
    Q_OBJECT
public:
    // The pills and the quick rail are built in `colonne`.
    ZoneRythmes(QWidget* colonne, Reglages& r, const Moteur& moteur, const Habillage& habillage);

    QWidget* rythmes_zone() const { return rythmes_zone_; }
    QWidget* rapide_zone() const { return rapide_zone_; }
    const std::vector<PiluleRythme*>& pilules_rythmes() const { return pilules_rythmes_; }

    void appliquer_rythme(std::size_t index);
    void ajuster_rapide(int pas);
    void refresh_rapide();
    // The pills again, and the height they take.
    void refresh_rythmes();
    void apply_theme(const Habillage& h);
    // The titles and the rhythm pills again in the language now in force.
    void actualiser_langue();

signals:
    // The timer must start again on the new numbers.
    void remise_demandee();
    void hauteur_changee();

private:
    Reglages& reglages_;
    const Moteur& moteur_;
    Habillage h_;
    TextesLies textes_;

    QWidget* rythmes_zone_ = nullptr;
    QLabel* rythmes_titre_ = nullptr;
    QWidget* rythmes_ligne_ = nullptr;
    std::vector<PiluleRythme*> pilules_rythmes_;
    QWidget* rapide_zone_ = nullptr;
    QLabel* rapide_titre_ = nullptr;
    RailRapide* rapide_rail_ = nullptr;
    Reglages::Abonnement abonnement_;

    void refresh_pilules();
};

}  // namespace korvel
