#pragma once

#include <QObject>

#include <map>
#include <vector>

#include "core/config.h"
#include "i18n/textes_lies.h"
#include "storage/reglages.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Switch;

// The option cards of the alerts section: one card per group, one row per
// option, each row a title, a detail and a switch; a press anywhere on the
// row flips the switch. The option is stored at once, and whoever depends on
// it hears of it from the settings; a switch follows its setting whoever
// changed it (the F key, a refusal of the system).
class CartesOptions : public QObject {
    Q_OBJECT
public:
    struct Option {
        Cle<TypeCle::Booleen> cle;
        const char* titre;   // string key of the row's title
        const char* detail;  // string key of the line under it
    };
    struct Groupe {
        const char* titre;
        std::vector<Option> options;
    };
    static const std::vector<Groupe>& GROUPES();

    // The cards are built in `parent`; the settings view places them.
    CartesOptions(QWidget* parent, Reglages& reglages, const Habillage& habillage);

    const std::vector<Card*>& cartes() const { return cartes_; }
    // The option switches by setting; the office-day card adds its own under `bureau`.
    Switch* switch_de(IdCle cle) const;
    void ajouter_switch(Cle<TypeCle::Booleen> cle, Switch* s);

    // Flips an option as if its switch had been pressed.
    void toggle_option(Cle<TypeCle::Booleen> cle);
    // Every switch shows its setting, without calling back.
    void refresh_toggles();
    void actualiser_langue() { textes_.relire(); }
    void apply_theme(const Habillage& h);

private:
    TextesLies textes_;
    Reglages& reglages_;
    std::vector<Card*> cartes_;
    std::map<IdCle, Switch*> switches_;
    std::vector<QLabel*> titres_groupes_;
    std::vector<QLabel*> titres_;
    std::vector<QLabel*> details_;
    Reglages::Abonnement abonnement_;

    void suivre();
};

}  // namespace korvel
