#pragma once

#include <QObject>

#include <string>

#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Pilule;

// The assistance card: the support address and the maker's site, each on a
// pill that opens it, and the program's version. A pill whose address the
// build left empty is left out.
class CarteAide : public QObject {
    Q_OBJECT
public:
    CarteAide(QWidget* parent, std::string courriel, std::string site, const Habillage& habillage);

    Card* carte() const { return aide_card_; }
    // Nothing to open: the card is left out.
    void actualiser_langue() { textes_.relire(); }
    void apply_theme(const Habillage& h);

signals:
    void lien_demande(const std::string& adresse);

private:
    TextesLies textes_;
    std::string courriel_;
    std::string site_;
    Card* aide_card_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* note_ = nullptr;
    Pilule* courriel_pilule_ = nullptr;
    Pilule* site_pilule_ = nullptr;
    QLabel* version_ = nullptr;
};

// An address as it reads on a pill: without its scheme, "www." and the last "/".
std::string adresse_courte(std::string_view adresse);

}  // namespace korvel
