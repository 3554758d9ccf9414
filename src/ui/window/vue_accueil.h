#pragma once

#include <QWidget>

#include "ui/window/habillage.h"

class QLabel;

namespace korvel {

class BureauUi;
class CarteAccueil;
class Face;
class Intention;
class Moteur;
class Reglages;
class ZoneRythmes;

// The home view: the welcome card above two columns. The left column holds
// the face (phase, clock, legend) and the intention's reminder; the right
// one the intention field, the round buttons, the rhythms, the quick rail,
// the office-day row and the long-break note.
class VueAccueil : public QWidget {
    Q_OBJECT
public:
    VueAccueil(QWidget* parent, Reglages& r, const Moteur& moteur, const Habillage& habillage);

    CarteAccueil& accueil() const { return *accueil_; }
    Face& face() const { return *face_; }
    Intention& intention() const { return *intention_; }
    ZoneRythmes& rythmes() const { return *rythmes_; }
    BureauUi& bureau() const { return *bureau_; }

    void apply_theme(const Habillage& h, bool reduce_motion);
    void actualiser_langue();

    // The break panel goes below the columns, and takes their place while a
    // break is on it.
    void poser_panneau(QWidget* panneau);
    // The columns away (false) or back (true), the right column restacked
    // for the timer's mode.
    void montrer_colonnes(bool visibles);
    bool colonnes_visibles() const;

private:
    Reglages& reglages_;
    CarteAccueil* accueil_ = nullptr;
    Face* face_ = nullptr;
    Intention* intention_ = nullptr;
    ZoneRythmes* rythmes_ = nullptr;
    QWidget* colonnes_ = nullptr;
    QWidget* colonne_g_ = nullptr;
    QWidget* colonne_d_ = nullptr;
    BureauUi* bureau_ = nullptr;
};

}  // namespace korvel
