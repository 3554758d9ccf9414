#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class BadgeCollection;
class Card;
class LienTexte;

// The card about the maker's collection of break content, with a link to
// its site. Without a site the build leaves the card out.
class CarteCollection : public QObject {
    Q_OBJECT
public:
    CarteCollection(QWidget* parent, std::string site, const Habillage& habillage);

    Card* carte() const { return collection_card_; }
    void actualiser_langue() { textes_.relire(); }
    void apply_theme(const Habillage& h);

signals:
    void lien_demande(const std::string& adresse);

private:
    TextesLies textes_;
    std::string site_;
    Card* collection_card_ = nullptr;
    BadgeCollection* badge_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* texte_ = nullptr;
    std::vector<QLabel*> mots_;
    std::vector<QWidget*> filets_;
    LienTexte* lien_ = nullptr;
};

}  // namespace korvel
