#pragma once

#include <QObject>

#include <array>
#include <optional>
#include <string>

#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;
class Nuancier;
class Pastille;
class Pilule;
class Reglages;

// The colour-code card: each phase's colour, and an editor of swatches that
// opens under the rows for one phase at a time.
class CarteCouleurs : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<const char*, 4> PHASES = {"work", "short", "long", "dej"};

    // Built in `parent`; the settings view places the card.
    CarteCouleurs(QWidget* parent, Reglages& reglages, const Habillage& habillage);

    Card* carte() const { return couleurs_card_; }
    const std::optional<std::string>& nuancier_phase() const { return nuancier_phase_; }

    void refresh_code_couleur();
    // Opens the editor for a phase, or closes it when it is open for that phase.
    void ouvrir_nuancier(const std::string& phase);
    // The edited phase takes the colour; its built-in one removes the user's.
    void choisir_couleur_phase(const std::string& couleur);
    // Gives the phase being edited back the theme's own colour.
    void reprendre_couleur_origine();
    void actualiser_langue();
    void apply_theme(const Habillage& h);

signals:
    // The phases' colours changed: everything is recoloured.
    void couleurs_changees();
    void hauteur_changee();

private:
    TextesLies textes_;
    struct Rangee {
        Pastille* point = nullptr;
        QLabel* nom = nullptr;
        QLabel* code = nullptr;
        Pilule* modifier = nullptr;
    };
    Reglages& reglages_;
    Habillage h_;
    std::optional<std::string> nuancier_phase_;
    Card* couleurs_card_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* detail_ = nullptr;
    std::array<Rangee, 4> rangees_{};
    QWidget* nuancier_zone_ = nullptr;
    QLabel* nuancier_titre_ = nullptr;
    Nuancier* nuancier_ = nullptr;
    QLabel* nuancier_note_ = nullptr;
    Pilule* origine_ = nullptr;
};

}  // namespace korvel
