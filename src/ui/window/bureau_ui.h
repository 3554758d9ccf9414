#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Badge;
class Card;
class FondArrondi;
class Moteur;
class Pilule;
class Reglages;
class Switch;

// The office day in the home view: the row with its state badge and switch,
// and, while the mode is on, the banner that says so with its two pills. It
// turns the mode on and off, keeps every switch of the mode in step, and
// takes the six hour fields' input.
class BureauUi : public QObject {
    Q_OBJECT
public:
    // The row and the banner are built in `colonne`, which the home view lays out.
    BureauUi(QWidget* colonne, Reglages& reglages, const Moteur& moteur, const Habillage& habillage);

    FondArrondi* bureau_row() const { return bureau_row_; }
    Card* bureau_bandeau() const { return bureau_bandeau_; }
    Badge* bureau_badge() const { return bureau_badge_; }
    Switch* bureau_switch() const { return bureau_switch_; }
    QLabel* bureau_nom() const { return bureau_nom_; }

    // What the mode hides: the free timer's blocks of the right column and
    // the long-break note, each inside the frame that carries its gap.
    void set_elements_libres(std::vector<QWidget*> libres, QWidget* note);
    // Another switch of the mode (the settings card's), set without calling back.
    void ajouter_switch(Switch* s);

    // A switch of the mode was pressed.
    void on_switch_bureau(bool etat);
    // The hour fields show while the mode is on.
    void montre_bureau();
    // "Revenir au minuteur libre".
    void quitter_mode_bureau();
    // "Modifier mes horaires".
    void ouvrir_horaires_bureau();
    // The right column for the mode: the banner, or the rhythms and the quick rail.
    void refresh_bandeau_bureau();
    void peindre_badge_bureau();
    // A change of one hour field's text (`cle`: the setting it edits).
    void on_bureau_changed(IdCle cle, const std::string& texte);
    void apply_theme(const Habillage& h);
    // The texts again in the language now in force.
    void actualiser_langue();

signals:
    // The timer must start again: the office-day plan or the free timer afresh.
    void remise_demandee();
    void hauteur_changee();
    // The settings view opens on the timer section with the arrival field
    // focused; it answers this once it exists.
    void horaires_demandes();
    // The hour fields of the settings card show or hide.
    void champs_bureau_montres(bool montres);

private:
    Reglages& reglages_;
    const Moteur& moteur_;
    Habillage h_;

    FondArrondi* bureau_row_ = nullptr;
    Badge* bureau_badge_ = nullptr;
    QLabel* bureau_nom_ = nullptr;
    Switch* bureau_switch_ = nullptr;
    std::vector<Switch*> switches_;
    Card* bureau_bandeau_ = nullptr;
    QLabel* bandeau_titre_ = nullptr;
    QLabel* bandeau_texte_ = nullptr;
    Pilule* bandeau_horaires_ = nullptr;
    Pilule* bandeau_lien_ = nullptr;
    std::vector<QWidget*> libres_;
    QWidget* note_ = nullptr;
    TextesLies textes_;

    bool actif() const;
};

}  // namespace korvel
