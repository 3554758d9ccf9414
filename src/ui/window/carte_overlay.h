#pragma once

#include <QObject>

#include <map>
#include <string>
#include <vector>

#include "i18n/textes_lies.h"
#include "storage/reglages.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Curseur;
class Nuancier;
class Pilule;

// The floating timer's card of the appearance section: where to find it,
// the theme and the language, then its size, opacity, shape, typeface and
// colour. Each choice is stored at once and marked here; the floating
// timer hears of it from the settings.
class CarteOverlay : public QObject {
    Q_OBJECT
public:
    // Built in `parent`; the settings view places the card.
    CarteOverlay(QWidget* parent, Reglages& reglages, const Habillage& habillage);

    Card* carte() const { return overlay_card_; }
    // The sliders' values as the settings hold them, without calling back.
    void refresh_curseurs();
    // The pills of the shape, the typeface and the colour in force.
    void marquer_choix();
    void actualiser_langue();
    void apply_theme(const Habillage& h);

signals:
    void ramener_demande();
    void theme_demande();
    void langue_demandee(const std::string& langue);

private:
    struct Glissiere {
        Cle<TypeCle::Entier> cle;
        QLabel* titre = nullptr;
        QLabel* valeur = nullptr;
        Curseur* curseur = nullptr;
    };
    Reglages& reglages_;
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
    std::map<std::string, Pilule*, std::less<>> formes_;   // "chiffres", "anneau"
    std::map<std::string, Pilule*, std::less<>> polices_;  // keys of POLICES_OVERLAY
    Nuancier* nuancier_ = nullptr;
    Pilule* bouton_phase_ = nullptr;
    Reglages::Abonnement abonnement_;

    void peindre_langues();
    void ecrire_theme();
    void ecrire_valeur(const Glissiere& g, int valeur);
    // The setting of a slider within its range (the file may hold any number).
    int valeur_bornee(const Glissiere& g) const;
};

}  // namespace korvel
