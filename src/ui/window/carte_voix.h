#pragma once

#include <QObject>

#include <string>

#include "i18n/textes_lies.h"
#include "alerts/alertes.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Pilule;

// The voice card: the chosen voice's name on a pill that moves to the next
// voice, a pill that lets it speak, and a line of help under them.
class CarteVoixReglages : public QObject, public CarteVoix {
    Q_OBJECT
public:
    // Built in `parent`; the settings view places the card.
    CarteVoixReglages(QWidget* parent, const Habillage& habillage);

    Card* carte() const { return voix_card_; }
    void montrer_voix(const std::string& nom, const std::string& aide) override;
    void actualiser_langue() { textes_.relire(); }
    void apply_theme(const Habillage& h);

signals:
    void voix_suivante_demandee();
    void essai_demande();
    void hauteur_changee();

private:
    TextesLies textes_;
    Card* voix_card_ = nullptr;
    QLabel* titre_ = nullptr;
    Pilule* voix_nom_ = nullptr;
    Pilule* voix_ecouter_ = nullptr;
    QLabel* aide_ = nullptr;
    bool voix_montrees_ = false;
};

}  // namespace korvel
