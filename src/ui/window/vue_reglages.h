#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "breaks/catalogue.h"
#include "ui/window/habillage.h"

namespace korvel {

class BureauUi;
class CarteAide;
class CarteBureau;
class CarteCollection;
class CarteCouleurs;
class CarteDurees;
class CarteFavoris;
class CarteOverlay;
class CarteProgrammeUi;
class CarteRaccourcis;
class CarteStats;
class CarteVoixReglages;
class CartesOptions;
class OngletsReglages;
class Moteur;
class Reglages;

// What the settings' cards need from beyond the window.
struct ContexteReglages {
    const std::vector<Programme>* programmes = nullptr;
    std::function<double()> maintenant;  // the wall clock
    std::string site;                    // the maker's site; empty leaves its links out
    std::string courriel;                // the support address; empty leaves it out
};

// The settings view: a tab bar of six sections and, below it, the cards of
// the chosen section only, as tall as the tallest section.
class VueReglages : public QWidget {
    Q_OBJECT
public:
    // The sections, in order, with the string keys of their tabs.
    static const std::vector<std::pair<std::string, std::string>>& GROUPES();

    VueReglages(QWidget* parent, Reglages& reglages, const Moteur& moteur, BureauUi& bureau,
                const ContexteReglages& contexte, const Habillage& habillage);
    ~VueReglages() override;

    // Where a card is built before it is placed.
    QWidget* zone() const { return zone_reglages_; }
    // Places a card last in its section, with the gap of 12 above it.
    void ajouter_carte(const std::string& groupe, QWidget* carte);
    // The statistics card, built beside the journal: placed in the tracking
    // section and kept by the view from then on.
    void placer_stats(CarteStats* carte);
    // Shows one section's cards, in order, and marks its tab.
    void montrer_groupe(const std::string& groupe);
    const std::string& groupe_actif() const { return groupe_actif_; }
    // The view takes the height of its tallest section, but no more than
    // `plafond`, so that switching sections never resizes the window; false
    // when that height is the one it had.
    bool tenir_hauteur(int plafond);
    // The cards of a section as shown, in order.
    std::vector<QWidget*> cartes(const std::string& groupe) const;
    void apply_theme(const Habillage& h);
    // The tabs and every card again in the language now in force, the section kept.
    void actualiser_langue();

    CarteDurees& durees() const { return *durees_; }
    CarteFavoris& favoris() const { return *favoris_; }
    CartesOptions& options() const { return *options_; }
    CarteBureau& bureau() const { return *bureau_; }
    CarteCouleurs& couleurs() const { return *couleurs_; }
    CarteOverlay& overlay() const { return *overlay_; }
    CarteVoixReglages& voix() const { return *voix_; }
    CarteProgrammeUi& programme() const { return *programme_; }

signals:
    void hauteur_changee();
    // The timer must start again on the new numbers.
    void remise_demandee();
    // Another section is laid out: the window repaints and fits at once.
    void groupe_montre();
    // A link of a card: the maker's site, the support address.
    void lien_demande(const std::string& adresse);

private:
    OngletsReglages* onglets_reglages_ = nullptr;
    QWidget* zone_reglages_ = nullptr;
    std::string groupe_actif_ = "minuteur";
    struct Place {
        std::string groupe;
        QWidget* cadre;
        QWidget* carte;
    };
    std::vector<Place> cartes_;
    CarteDurees* durees_ = nullptr;
    CarteFavoris* favoris_ = nullptr;
    CartesOptions* options_ = nullptr;
    CarteBureau* bureau_ = nullptr;
    CarteCouleurs* couleurs_ = nullptr;
    CarteOverlay* overlay_ = nullptr;
    CarteVoixReglages* voix_ = nullptr;
    CarteProgrammeUi* programme_ = nullptr;
    CarteCollection* collection_ = nullptr;
    CarteRaccourcis* raccourcis_ = nullptr;
    CarteAide* aide_ = nullptr;
    CarteStats* stats_ = nullptr;
};

}  // namespace korvel
