#pragma once

#include <QObject>

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "core/config.h"
#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Moteur;
class Pilule;
class PiluleRythme;
class RailRapide;
class Reglages;

// Rhythms and durations on screen: the rhythm pills and the quick rail of
// the home view, the durations card and the saved-rhythm card of the
// settings. Each change is saved; at rest the timer starts again on the new
// numbers, a running phase keeps its length.
class ZoneRythmes : public QObject {
    Q_OBJECT
public:
    // The pills and the quick rail are built in `colonne`, the two cards in
    // `reglages`; the settings view places the cards.
    ZoneRythmes(QWidget* colonne, QWidget* reglages, Reglages& r, const Moteur& moteur, const Habillage& habillage);

    QWidget* rythmes_zone() const { return rythmes_zone_; }
    QWidget* rapide_zone() const { return rapide_zone_; }
    Card* settings() const { return settings_; }
    Card* favoris_card() const { return favoris_card_; }
    const std::vector<PiluleRythme*>& pilules_rythmes() const { return pilules_rythmes_; }

    void appliquer_rythme(std::size_t index);
    void enregistrer_favori();
    void oublier_favori(std::size_t index);
    void renommer_favori(std::size_t index, const std::string& texte);
    void ajuster_duree(Cle<TypeCle::Entier> cle, int pas);
    void ajuster_rapide(int pas);
    void refresh_rapide();
    void refresh_rythmes();
    void refresh_pilules();
    void refresh_favoris();
    // Recolours the saved-rhythm rows in place, so a name being typed keeps its field.
    void colorer_favoris();
    // The duration rails' values, dimmed while the engine locks them.
    void refresh_durees();
    void apply_theme(const Habillage& h);
    // The titles and captions, the rhythm pills and the saved rhythms again in the language now in force.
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

    Card* settings_ = nullptr;
    QLabel* settings_titre_ = nullptr;
    std::vector<std::tuple<Cle<TypeCle::Entier>, QLabel*, RailRapide*>> durees_lignes_;
    Card* favoris_card_ = nullptr;
    QLabel* favoris_titre_ = nullptr;
    QLabel* favoris_detail_ = nullptr;
    QWidget* favoris_liste_ = nullptr;
    Pilule* favoris_ajouter_ = nullptr;

    void construire_cartes(QWidget* reglages);
};

}  // namespace korvel
