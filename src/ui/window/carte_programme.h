#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "i18n/textes_lies.h"
#include "breaks/catalogue.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class LienTexte;
class Pilule;
class Reglages;

// The programme card of the breaks section: the first programme of the
// catalogue on offer, its day while it runs, or its end, with the action
// that starts or stops it.
class CarteProgrammeUi : public QObject {
    Q_OBJECT
public:
    // `maintenant`: the wall clock.
    CarteProgrammeUi(QWidget* parent, Reglages& reglages, const std::vector<Programme>& programmes,
                    std::function<double()> maintenant, std::string site, const Habillage& habillage);

    Card* carte() const { return programme_card_; }
    void refresh_programme();
    void basculer_programme();
    void actualiser_langue();
    void apply_theme(const Habillage& h);

signals:
    void lien_demande(const std::string& adresse);
    void hauteur_changee();

private:
    TextesLies textes_;
    Reglages& reglages_;
    const std::vector<Programme>& programmes_;
    std::function<double()> maintenant_;
    std::string site_;
    Habillage h_;
    Card* programme_card_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* detail_ = nullptr;
    QLabel* exercice_ = nullptr;
    Pilule* action_ = nullptr;
    LienTexte* lien_ = nullptr;
};

}  // namespace korvel
