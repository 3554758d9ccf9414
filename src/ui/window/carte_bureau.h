#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace korvel {

class BureauUi;
class Card;
class FondArrondi;
class Reglages;
class Switch;

// The office-day card of the settings: its switch, and while the mode is on
// the six fields of the day's hours, disabled while the timer runs.
class CarteBureau : public QObject {
    Q_OBJECT
public:
    struct Champ {
        IdCle cle;            // the setting
        const char* legende;  // string key of its caption
        int largeur;          // in characters
    };
    static const std::vector<Champ>& CHAMPS();

    // Built in `parent`; the settings view places the card.
    CarteBureau(QWidget* parent, Reglages& reglages, BureauUi& bureau, const Habillage& habillage);

    Card* carte() const { return bureau_card_; }
    Switch* bureau_switch() const { return switch_; }
    QLineEdit* champ(IdCle cle) const;

    // The separator and the fields, shown while the mode is on.
    void montrer_champs(bool montres);
    // The fields take input only while the timer does not run.
    void activer_champs(bool actifs);
    // Puts the cursor in the arrival field ("Modifier mes horaires").
    void focaliser_arrivee();
    void actualiser_langue() { textes_.relire(); }
    void apply_theme(const Habillage& h);

signals:
    void hauteur_changee();
    // Escape or Enter in a field: the window takes the keys back.
    void clavier_rendu();

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    TextesLies textes_;
    Reglages& reglages_;
    Habillage h_;
    bool actifs_ = true;
    Card* bureau_card_ = nullptr;
    QLabel* titre_ = nullptr;
    FondArrondi* mention_ = nullptr;
    QLabel* mention_texte_ = nullptr;
    QLabel* description_ = nullptr;
    Switch* switch_ = nullptr;
    QWidget* separateur_ = nullptr;
    QWidget* bureau_ligne_ = nullptr;
    std::vector<QLabel*> legendes_;
    std::vector<std::pair<IdCle, QLineEdit*>> champs_;

    void encrer_champs();
};

}  // namespace korvel
