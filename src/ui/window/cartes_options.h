#pragma once

#include <QObject>

#include <map>
#include <string>
#include <vector>

#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Reglages;
class Switch;

// The option cards of the alerts section: one card per group, one row per
// option, each row a title, a detail and a switch; a press anywhere on the
// row flips the switch. The option is stored at once; what it sets off
// elsewhere is told by option_changee.
class CartesOptions : public QObject {
    Q_OBJECT
public:
    struct Groupe {
        const char* titre;
        std::vector<const char*> options;
    };
    static const std::vector<Groupe>& GROUPES();

    // The cards are built in `parent`; the settings view places them.
    CartesOptions(QWidget* parent, Reglages& reglages, const Habillage& habillage);

    const std::vector<Card*>& cartes() const { return cartes_; }
    // The option switches by setting; the office-day card adds its own under `bureau`.
    const std::map<std::string, Switch*, std::less<>>& switches() const { return switches_; }
    void ajouter_switch(const std::string& cle, Switch* s) { switches_[cle] = s; }

    // Stores an option and tells what it sets off.
    void on_switch(const std::string& cle, bool etat);
    // Flips an option as if its switch had been pressed (the F key for the floating timer).
    void toggle_option(const std::string& cle);
    // Every switch shows its setting, without calling back.
    void refresh_toggles();
    void actualiser_langue() { textes_.relire(); }
    void apply_theme(const Habillage& h);

signals:
    void option_changee(const std::string& cle, bool etat);

private:
    TextesLies textes_;
    Reglages& reglages_;
    std::vector<Card*> cartes_;
    std::map<std::string, Switch*, std::less<>> switches_;
    std::vector<QLabel*> titres_groupes_;
    std::vector<QLabel*> titres_;
    std::vector<QLabel*> details_;
};

}  // namespace korvel
