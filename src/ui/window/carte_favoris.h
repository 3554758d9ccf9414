#pragma once

#include <QObject>

#include <cstddef>
#include <string>

#include "i18n/textes_lies.h"
#include "storage/reglages.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Pilule;

// The saved-rhythm card of the settings: a row per saved rhythm (its name,
// to edit, its minutes, "Retirer") and the pill that saves the current
// numbers. The list follows the saved rhythms, whoever changes them; a name
// being typed keeps its field.
class CarteFavoris : public QObject {
    Q_OBJECT
public:
    // Built in `parent`; the settings view places the card.
    CarteFavoris(QWidget* parent, Reglages& reglages, const Habillage& habillage);

    Card* carte() const { return carte_; }

    void enregistrer_favori();
    void oublier_favori(std::size_t index);
    void renommer_favori(std::size_t index, const std::string& texte);
    // The rows again, from the settings.
    void refresh_favoris();
    void apply_theme(const Habillage& h);
    void actualiser_langue();

signals:
    void hauteur_changee();

private:
    Reglages& reglages_;
    Habillage h_;
    TextesLies textes_;
    Card* carte_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* detail_ = nullptr;
    QWidget* liste_ = nullptr;
    Pilule* ajouter_ = nullptr;
    // Set while a name typed here is saved: the list stays as it is.
    bool renommage_ = false;
    Reglages::Abonnement abonnement_;

    // Recolours the rows in place, so a name being typed keeps its field.
    void colorer();
};

}  // namespace korvel
