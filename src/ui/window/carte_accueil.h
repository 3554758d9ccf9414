#pragma once

#include <QWidget>

#include "ui/window/habillage.h"

class QLabel;

namespace korvel {

class Card;
class Pilule;
class Reglages;

// The welcome card of the first start: three pages with a counter, "Suivant"
// (then "C'est parti") and "Passer". Once closed it never comes back. The
// widget is the card with the band above it, so hiding it leaves no gap.
class CarteAccueil : public QWidget {
    Q_OBJECT
public:
    static constexpr int ECART = 14;
    static constexpr int NB_PAGES = 3;

    CarteAccueil(QWidget* parent, Reglages& reglages, const Habillage& habillage);

    // Shows the first page unless the user has seen the card.
    void montrer_accueil();
    void refresh_accueil();
    void accueil_avancer();
    void accueil_fermer();
    void apply_theme(const Habillage& h);
    // The page shown and the pills again in the language now in force.
    void actualiser_langue() { refresh_accueil(); }

    int accueil_etape() const { return etape_; }

signals:
    // The card appeared, changed page or closed.
    void hauteur_changee();

private:
    Reglages& reglages_;
    int etape_ = 0;
    Card* accueil_card_ = nullptr;
    QLabel* accueil_titre_ = nullptr;
    QLabel* accueil_texte_ = nullptr;
    QLabel* accueil_etape_label_ = nullptr;
    Pilule* accueil_suite_ = nullptr;
    Pilule* accueil_passer_ = nullptr;
};

}  // namespace korvel
