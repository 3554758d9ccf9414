#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "i18n/textes_lies.h"
#include "ui/kit/controles_overlay.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Curseur;
class Pilule;
class Reglages;

// The floating timer's card of the appearance section: where to find it,
// the theme and the language, then its size, opacity, shape, typeface and
// colour. The marks of the current choices are the floating timer's own.
class CarteOverlay : public QObject {
    Q_OBJECT
public:
    // Built in `parent`; the settings view places the card.
    CarteOverlay(QWidget* parent, const Reglages& reglages, const Habillage& habillage);

    Card* carte() const { return overlay_card_; }
    // The controls whose marks the floating timer sets.
    const ControlesOverlay& controles() const { return controles_; }
    // The sliders' values as the settings hold them, without calling back.
    void refresh_curseurs();
    void actualiser_langue();
    void apply_theme(const Habillage& h);

signals:
    void ramener_demande();
    void theme_demande();
    void langue_demandee(const std::string& langue);
    // "overlay_taille" or "overlay_alpha", with the slider's value.
    void reglage_change(const std::string& cle, int valeur);
    void forme_choisie(const std::string& forme);
    void police_choisie(const std::string& police);
    // A swatch's colour, or "phase".
    void couleur_choisie(const std::string& couleur);

private:
    struct Glissiere {
        std::string cle;
        int mini = 0, maxi = 0;
        QLabel* titre = nullptr;
        QLabel* valeur = nullptr;
        Curseur* curseur = nullptr;
    };
    const Reglages& reglages_;
    Habillage h_;
    TextesLies textes_;
    Card* overlay_card_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* sous_titre_ = nullptr;
    Pilule* ramener_ = nullptr;
    Pilule* theme_btn_ = nullptr;
    std::vector<std::pair<std::string, Pilule*>> langue_boutons_;
    std::vector<Glissiere> glissieres_;
    std::vector<QLabel*> libelles_;
    ControlesOverlay controles_;

    void peindre_langues();
    void ecrire_theme();
    void ecrire_valeur(const Glissiere& g, int valeur);
    // The setting of a slider within its range (the file may hold any number).
    int valeur_bornee(const Glissiere& g) const;
};

}  // namespace korvel
