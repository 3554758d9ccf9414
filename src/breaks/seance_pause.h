#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "breaks/catalogue.h"
#include "breaks/choix.h"
#include "core/config.h"
#include "core/horloge.h"

namespace korvel {

class Journal;
class Moteur;
struct ContexteEntree;

// The guided exercise of one break, without its widgets: what is on screen
// (the question of what is tiring, an exercise, the feeling, the thanks),
// the break shown and its step, what the user said (done, skipped, how it
// felt), the strict wait of "Passer" and what the break's journal entry takes.
//
// It follows the engine: the answers belong to the engine's phase in which
// the break was shown, and to a break phase that follows that one directly
// (an office-day break, then lunch). A panel shows it and hands it the
// user's presses; `changement` tells the panel after every change, whoever
// made it.
class SeancePause {
public:
    enum class Ecran { Aucun, Question, Exercice, Ressenti, Merci };

    // Seconds during which "Passer" waits in strict mode.
    static constexpr int STRICT_DELAI = 45;
    // Seconds of work that "Plus tard" puts before the break comes back.
    static constexpr int REPIT = 300;
    // How long the thanks for a feeling stay before the panel closes, in ms.
    static constexpr int MERCI_MS = 1500;

    SeancePause(const Config& cfg, const Moteur& moteur, const Contenus& catalogue, Journal& journal,
                Planificateur& planificateur, Aleatoire alea = alea_systeme());
    ~SeancePause();
    SeancePause(const SeancePause&) = delete;
    SeancePause& operator=(const SeancePause&) = delete;

    std::function<void()> changement;

    // Opens, keeps or closes after the engine's state.
    void maj_panneau_pause();
    void afficher_pause(const Pause& pause);

    // The question of what is tiring.
    void montrer_etats();
    void choisir_etat(const std::string& zone);

    void etape_suivante();
    void etape_precedente();

    // Actions.
    void pause_terminee();
    void noter_ressenti(const std::string& ressenti);
    void pause_passee();
    void pause_suivante();
    // "Plus tard": the break to bring back after REPIT seconds of work, or
    // nothing on an office day, whose plan keeps its hours.
    std::optional<std::string> reporter_pause();
    // Whether "Plus tard" is offered.
    bool report_possible() const;

    // The break shown and its tip, read again from the catalogue after a
    // change of language; the step, the answers and the strict count stay.
    void relire();

    // What a closed break's journal entry takes.
    void completer_contexte(ContexteEntree& ctx) const;

    // Seconds before "Passer" may be used; 0 when it may.
    int strict_restant() const;

    bool ouverte() const { return ouverte_; }
    Ecran ecran() const { return ecran_; }
    const std::optional<Pause>& pause_courante() const { return pause_courante_; }
    const std::optional<Conseil>& conseil_courant() const { return conseil_courant_; }
    int pause_index() const { return pause_index_; }
    bool derniere_etape() const;
    std::optional<bool> pause_faite() const { return pause_faite_; }
    const std::string& pause_ressenti() const { return pause_ressenti_; }
    const std::optional<std::string>& etat_choisi() const { return etat_choisi_; }
    // Counts the breaks put on screen: a new value is a new break to draw.
    int affichages() const { return affichages_; }

private:
    const Config& cfg_;
    const Moteur& moteur_;
    const Contenus& catalogue_;
    Journal& journal_;
    Planificateur& planificateur_;
    Aleatoire alea_;

    bool ouverte_ = false;
    Ecran ecran_ = Ecran::Aucun;
    std::optional<Pause> pause_courante_;
    std::optional<Conseil> conseil_courant_;
    // Where the tip shown sits in the catalogue, to find it again in another language.
    std::optional<std::size_t> conseil_index_;
    int pause_index_ = 0;
    std::optional<bool> pause_faite_;
    std::string pause_ressenti_;
    std::optional<std::string> etat_choisi_;
    // The engine's phase the answers belong to.
    std::optional<int> numero_;
    // On the continuous clock.
    std::optional<double> pause_affichee_a_;
    std::optional<Planificateur::Id> fin_merci_;
    int affichages_ = 0;

    const Pause* choisir() const;
    bool question_due() const;
    // The question when it is due, else a new choice.
    void suite();
    void montrer_choix();
    void majorer_entree_pause();
    // Closes the panel; what is on screen stays for the same break to come back to.
    void fermer();
    // The break is over: nothing of it is kept.
    void oublier();
    void signaler();
};

}  // namespace korvel
