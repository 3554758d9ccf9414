/*
 * Runs the break panel as a small state machine: question, exercise, feeling, thanks. The engine
 * drives it through maj_panneau_pause, which opens, keeps or closes the panel by comparing the
 * engine's phase number with the one remembered in `numero_`; the user's presses move it between
 * screens. Opening goes through suite, which asks the question or draws a break, and
 * afficher_pause then puts that break on screen. The answers stay here until majorer_entree_pause
 * or completer_contexte hands them to the journal.
 */
#include "breaks/seance_pause.h"

#include <algorithm>
#include <cstdint>

#include "core/arrondi.h"
#include "core/moteur.h"
#include "core/phases.h"
#include "storage/journal.h"

namespace korvel {

SeancePause::SeancePause(const Config& cfg, const Moteur& moteur, const Contenus& catalogue, Journal& journal,
                         Planificateur& planificateur, Aleatoire alea)
    : cfg_(cfg),
      moteur_(moteur),
      catalogue_(catalogue),
      journal_(journal),
      planificateur_(planificateur),
      alea_(std::move(alea)) {}

SeancePause::~SeancePause() {
    // The scheduled callback captures `this` and must not fire after destruction.
    if (fin_merci_) planificateur_.annuler(*fin_merci_);
}

void SeancePause::signaler() {
    // Calling an empty std::function would throw.
    if (changement) changement();
}

void SeancePause::maj_panneau_pause() {
    const std::string& phase = moteur_.phase();
    const int numero = moteur_.numero_phase();
    const bool a_l_ecran = moteur_.running() && !moteur_.finished() && est_pause(phase) && !catalogue_.pauses.empty();
    // The answers belong to the break in which the exercise was shown, and
    // go on to a break that follows it with no phase between: lunch right
    // after an office-day break keeps the exercise on screen.
    const bool suite_directe = numero_ && numero == *numero_ + 1 && est_pause(phase);
    const bool meme_pause = numero_ == numero || suite_directe;
    // Taken before `numero_` moves on below; afterwards, a break following directly would look
    // like the same phase.
    const bool meme_phase = numero_ == numero;
    if (meme_pause) numero_ = numero;

    if (!a_l_ecran) {
        fermer();
        // A pause of the timer, an office-day reset: the same break may go
        // on, and its exercise, question or feeling with it.
        if (!(meme_pause && !moteur_.finished() && est_pause(phase))) oublier();
        signaler();
        return;
    }
    // The user is answering how the break felt: a new phase does not take that away.
    if (ecran_ == Ecran::Ressenti || ecran_ == Ecran::Merci) {
        ouverte_ = true;
        signaler();
        return;
    }
    // Done or skipped in this very phase: the panel stays closed.
    if (meme_phase && pause_faite_) return;
    // An answer still set at this point belongs to the previous phase of a direct sequence, so the
    // new phase starts with a fresh choice. An unfinished exercise meets none of these conditions
    // and stays on screen at its step.
    if (!pause_courante_ || pause_faite_ || !meme_pause || ecran_ == Ecran::Aucun) {
        pause_faite_.reset();
        pause_ressenti_.clear();
        etat_choisi_.reset();
        // Set before suite, because the question can stay up before afficher_pause records a
        // phase.
        numero_ = numero;
        suite();
    }
    ouverte_ = ecran_ != Ecran::Aucun;
    signaler();
}

void SeancePause::fermer() {
    if (fin_merci_) {
        planificateur_.annuler(*fin_merci_);
        fin_merci_.reset();
    }
    // The timer that would have ended the thanks has just been cancelled, so they must not come
    // back on reopening. The other screens are kept.
    if (ecran_ == Ecran::Merci) ecran_ = Ecran::Aucun;
    ouverte_ = false;
}

void SeancePause::oublier() {
    ecran_ = Ecran::Aucun;
    pause_courante_.reset();
    conseil_courant_.reset();
    conseil_index_.reset();
    pause_faite_.reset();
    pause_ressenti_.clear();
    numero_.reset();
}

// Gathers the engine's duration and clock, the journal and the current answers for choisir_pause.
// The result points into the catalogue, or is null when that is empty.
const Pause* SeancePause::choisir() const {
    const ContexteChoix ctx{.pauses = catalogue_.pauses,
                            .programmes = catalogue_.programmes,
                            .historique = journal_.historique(),
                            .cfg = cfg_,
                            .etat_choisi = etat_choisi_,
                            .pause_courante = pause_courante_ ? &*pause_courante_ : nullptr,
                            .maintenant = moteur_.horloge().maintenant(),
                            .alea = alea_,
                            .duree_pause = moteur_.total()};
    return choisir_pause(ctx);
}

bool SeancePause::question_due() const { return demander_etat(cfg_, moteur_.total(), catalogue_.pauses.size()); }

void SeancePause::montrer_choix() {
    if (const Pause* p = choisir()) afficher_pause(*p);
}

void SeancePause::suite() {
    if (question_due())
        montrer_etats();
    else
        montrer_choix();
}

void SeancePause::afficher_pause(const Pause& pause) {
    // Stored as a copy, so the exercise on screen does not depend on the catalogue's element until
    // relire replaces it.
    pause_courante_ = pause;
    numero_ = moteur_.numero_phase();
    conseil_courant_ = choisir_conseil(catalogue_.conseils, *pause_courante_, cfg_, etat_choisi_, alea_);
    conseil_index_.reset();
    if (conseil_courant_) {
        // A tip that is not in the catalogue, such as a water reminder, leaves the index unset,
        // and relire then keeps its text as it is.
        const auto c = std::find(catalogue_.conseils.begin(), catalogue_.conseils.end(), *conseil_courant_);
        if (c != catalogue_.conseils.end()) conseil_index_ = static_cast<std::size_t>(c - catalogue_.conseils.begin());
    }
    ecran_ = Ecran::Exercice;
    pause_index_ = 0;
    // Each break displayed restarts the strict wait, including one reached through pause_suivante.
    pause_affichee_a_ = moteur_.horloge().monotone();
    ++affichages_;
    signaler();
}

void SeancePause::montrer_etats() {
    etat_choisi_.reset();
    ecran_ = Ecran::Question;
    signaler();
}

void SeancePause::choisir_etat(const std::string& zone) {
    // An empty zone is stored as an answer, distinct from no answer, and must be set before the
    // draw that reads it.
    etat_choisi_ = zone;
    montrer_choix();
}

bool SeancePause::derniere_etape() const {
    // With 3 steps, index 2 is the last. A break without steps is at its last step from the start,
    // so the next press finishes it.
    return pause_courante_ && pause_index_ + 1 >= static_cast<int>(pause_courante_->steps.size());
}

void SeancePause::etape_suivante() {
    if (!pause_courante_ || ecran_ != Ecran::Exercice) return;
    // The last step's button finishes the exercise, as "Terminer" does.
    if (derniere_etape()) {
        pause_terminee();
        return;
    }
    ++pause_index_;
    signaler();
}

void SeancePause::etape_precedente() {
    if (!pause_courante_ || ecran_ != Ecran::Exercice) return;
    if (pause_index_ > 0) {
        --pause_index_;
        signaler();
    } else if (question_due()) {
        // Going back from the first step drops the zone answered but keeps the current break,
        // which the next draw then avoids.
        montrer_etats();
    }
}

void SeancePause::pause_terminee() {
    if (!pause_courante_) return;
    pause_faite_ = true;
    ecran_ = Ecran::Ressenti;
    signaler();
}

void SeancePause::noter_ressenti(const std::string& ressenti) {
    pause_ressenti_ = ressenti;
    // The journal is updated before the panel test, so a late answer is still passed on.
    majorer_entree_pause();
    // An answer given once the panel is closed (its break just ended) only completes the entry.
    if (!ouverte_) return;
    ecran_ = Ecran::Merci;
    // A second answer restarts the delay; the earlier timer would otherwise close the panel too
    // soon.
    if (fin_merci_) planificateur_.annuler(*fin_merci_);
    fin_merci_ = planificateur_.apres(MERCI_MS, [this] {
        // Forgets the id first, so that fermer does not cancel the timer that is now running.
        fin_merci_.reset();
        fermer();
        signaler();
    });
    signaler();
}

void SeancePause::pause_passee() {
    if (strict_restant() > 0) return;
    pause_faite_ = false;
    pause_ressenti_.clear();
    majorer_entree_pause();
    // Cleared here because fermer alone would keep the exercise for a later return.
    ecran_ = Ecran::Aucun;
    fermer();
    signaler();
}

void SeancePause::pause_suivante() {
    // Draws again without asking the question, so the zone already answered still applies.
    if (ouverte_) montrer_choix();
}

bool SeancePause::report_possible() const { return !moteur_.bureau_actif(); }

std::optional<std::string> SeancePause::reporter_pause() {
    if (!report_possible()) return std::nullopt;
    const std::string& phase = moteur_.phase();
    // A phase other than "short" or "long" comes back as a short break.
    std::string due = phase == "short" || phase == "long" ? phase : "short";
    // A postponed break counts as neither done nor skipped.
    pause_faite_.reset();
    pause_ressenti_.clear();
    ecran_ = Ecran::Aucun;
    fermer();
    signaler();
    return due;
}

void SeancePause::relire() {
    if (pause_courante_ && pause_courante_->id) {
        for (const Pause& p : catalogue_.pauses) {
            // The step count must match too, so that `pause_index_` stays valid in the new text;
            // otherwise the old copy remains.
            if (p.id == pause_courante_->id && p.steps.size() == pause_courante_->steps.size()) {
                pause_courante_ = p;
                break;
            }
        }
    }
    // The tip is found by position, which assumes the same order of tips in each language.
    if (conseil_index_ && *conseil_index_ < catalogue_.conseils.size())
        conseil_courant_ = catalogue_.conseils[*conseil_index_];
}

void SeancePause::majorer_entree_pause() {
    // Only the entry of the break closed last, until the next phase opens;
    // otherwise the answers reach the entry when the break closes.
    journal_.majorer_entree_pause(pause_faite_, pause_ressenti_, moteur_.horloge().maintenant());
}

void SeancePause::completer_contexte(ContexteEntree& ctx) const {
    if (!pause_courante_) return;
    // A break without an id is recorded as "", which score_pauses ignores.
    ctx.pause_id = pause_courante_->id.value_or("");
    ctx.etat = etat_choisi_.value_or("");
    ctx.pause_faite = pause_faite_;
    ctx.ressenti = pause_ressenti_;
}

int SeancePause::strict_restant() const {
    if (!cfg_.booleen(cles::strict) || !pause_affichee_a_) return 0;
    const double reste = STRICT_DELAI - (moteur_.horloge().monotone() - *pause_affichee_a_);
    // Shown 10 seconds ago, 35 remain; after 60 seconds the result is -15, brought up to 0.
    return static_cast<int>(std::clamp<std::int64_t>(arrondi_pair(reste), 0, STRICT_DELAI));
}

}  // namespace korvel
