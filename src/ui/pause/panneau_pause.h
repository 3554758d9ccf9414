#pragma once

#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "breaks/catalogue.h"
#include "breaks/choix.h"
#include "core/couleurs.h"
#include "core/horloge.h"

class QLabel;

namespace korvel {

class Card;
class CaseEtat;
class ImageArrondie;
class Jauge;
class Journal;
class Moteur;
class Pilule;
class Reglages;
struct ContexteEntree;

// The break panel: during a running break it takes the place of the home
// view's columns and shows one guided exercise step by step, after asking
// what is tiring when the break is long enough. What the user says (done,
// skipped, how it felt) goes into the break's journal entry.
//
// It lives in the home view and asks the rest of the window through signals:
// to put the columns away or back, to fit the height, to come forward.
class PanneauPause : public QWidget {
    Q_OBJECT
public:
    // Seconds during which "Passer" waits in strict mode.
    static constexpr int STRICT_DELAI = 45;
    static constexpr int LARGEUR_ILLUSTRATION = 200;
    static constexpr int LARGEUR_ILLUSTRATION_ETROITE = 150;
    // Screen height, in pixels, from which the large illustration fits.
    static constexpr int HAUTEUR_ECRAN_CONFORTABLE = 1200;
    // Seconds of work that "Plus tard" puts before the break comes back.
    static constexpr int REPIT = 300;

    // `contenus`: the folder where the breaks' illustrations lie.
    PanneauPause(QWidget* parent, Reglages& reglages, const Moteur& moteur, Journal& journal, const Contenus& catalogue,
                 Planificateur& planificateur, std::filesystem::path contenus, Aleatoire alea = alea_systeme());
    ~PanneauPause() override;

    // Opens, keeps or closes the panel after the engine's state.
    void maj_panneau_pause();
    void afficher_pause(const Pause& pause);
    void peindre_etape();
    void dessiner_jauge(int n);
    void etape_suivante();
    void etape_precedente();
    void fermer_panneau_pause();

    // The question of what is tiring.
    void montrer_etats();
    void choisir_etat(const std::string& zone);

    // Actions.
    void pause_terminee();
    void noter_ressenti(const std::string& ressenti);
    void pause_passee();
    void pause_suivante();
    void reporter_pause();
    void choisir_categorie(const std::string& cle);
    void majorer_entree_pause();

    // Seconds before "Passer" may be used; 0 when it may.
    int strict_restant() const;
    void maj_bouton_passer();

    // Side of the illustration on the screen the window is on.
    int largeur_illustration() const;
    // The same for a screen `hauteur` pixels high, or one whose height cannot be read.
    static int largeur_pour_ecran(std::optional<int> hauteur);
    void montrer_illustration(const Pause& pause);
    int largeur_texte_pause() const;
    void ajuster_largeur_texte_pause();

    // `encre_securite`: the ink of the safety note, the lunch phase's colour.
    void apply_theme(const Palette& pal, const std::string& accent, const std::string& encre_securite);
    void actualiser_langue();

    // What a closed break's journal entry takes from the panel.
    void completer_contexte(ContexteEntree& ctx) const;

    bool pause_visible() const { return pause_visible_; }
    const std::optional<Pause>& pause_courante() const { return pause_courante_; }
    const std::optional<Conseil>& conseil_courant() const { return conseil_courant_; }
    int pause_index() const { return pause_index_; }
    std::optional<bool> pause_faite() const { return pause_faite_; }
    const std::string& pause_ressenti() const { return pause_ressenti_; }
    const std::optional<std::string>& etat_choisi() const { return etat_choisi_; }
    // Whether the question, the feeling zone is on screen.
    bool question_visible() const { return ecran_ == Ecran::Question; }
    bool ressenti_visible() const { return ecran_ == Ecran::Ressenti; }

    Card* pause_card() const { return pause_card_; }
    QWidget* etat_zone() const { return etat_zone_; }
    const std::vector<CaseEtat*>& cases() const { return cases_; }
    ImageArrondie* illustration() const { return illustration_; }
    QLabel* titre() const { return titre_; }
    QLabel* sous_titre() const { return sous_titre_; }
    QLabel* position() const { return position_; }
    QLabel* etape_texte() const { return etape_texte_; }
    Jauge* jauge() const { return jauge_; }
    QLabel* securite() const { return securite_; }
    QLabel* autrement() const { return autrement_; }
    QLabel* citation() const { return citation_; }
    Pilule* bouton_precedent() const { return precedent_; }
    Pilule* bouton_suivant() const { return suivant_; }
    QWidget* zone_ressenti() const { return zone_ressenti_; }
    QLabel* pause_source() const { return source_; }
    QWidget* conseil_zone() const { return conseil_zone_; }
    QWidget* pause_ligne_actions() const { return ligne_actions_; }
    Pilule* bouton_terminer() const { return terminer_; }
    Pilule* bouton_plus_tard() const { return plus_tard_; }
    Pilule* bouton_passer() const { return bouton_passer_; }
    Pilule* bouton_une_autre() const { return une_autre_; }
    const std::vector<Pilule*>& boutons_ressenti() const { return ressentis_; }
    // The labels that wrap at the text width.
    std::vector<QLabel*> textes_a_largeur() const;

signals:
    // The columns give way to the panel (true) or come back (false); the
    // header takes or leaves its break face.
    void ouverture_changee(bool ouvert);
    // The window comes forward with the keyboard's focus.
    void premier_plan_demande();
    void hauteur_changee();
    // "Plus tard": `pause` comes back after REPIT seconds of work.
    void report_demande(const std::string& pause);
    // The break category changed: the window is re-coloured.
    void theme_demande();

private:
    enum class Ecran { Aucun, Question, Exercice, Ressenti };

    Reglages& reglages_;
    const Moteur& moteur_;
    Journal& journal_;
    const Contenus& catalogue_;
    // Where the tip shown sits in the catalogue, to find it again in another language.
    std::optional<std::size_t> conseil_index_;
    // The engine's phase the record on screen belongs to.
    std::optional<int> numero_fiche_;
    Planificateur& planificateur_;
    std::filesystem::path contenus_;
    Aleatoire alea_;

    bool pause_visible_ = false;
    Ecran ecran_ = Ecran::Aucun;
    std::optional<Pause> pause_courante_;
    std::optional<Conseil> conseil_courant_;
    int pause_index_ = 0;
    std::optional<bool> pause_faite_;
    std::string pause_ressenti_;
    std::optional<std::string> etat_choisi_;
    // On the continuous clock.
    std::optional<double> pause_affichee_a_;
    std::optional<Planificateur::Id> second_passage_;

    Palette pal_;
    std::string accent_;
    std::string encre_securite_;

    QWidget* cadre_card_ = nullptr;
    Card* pause_card_ = nullptr;
    QWidget* cadre_illustration_ = nullptr;
    ImageArrondie* illustration_ = nullptr;
    QWidget* cadre_titre_ = nullptr;
    QLabel* titre_ = nullptr;
    QWidget* cadre_sous_titre_ = nullptr;
    QLabel* sous_titre_ = nullptr;
    QWidget* etapes_zone_ = nullptr;
    QLabel* position_ = nullptr;
    Jauge* jauge_ = nullptr;
    QLabel* etape_texte_ = nullptr;
    QWidget* cadre_securite_ = nullptr;
    QLabel* securite_ = nullptr;
    QWidget* cadre_autrement_ = nullptr;
    QLabel* autrement_ = nullptr;
    QWidget* cadre_citation_ = nullptr;
    QLabel* citation_ = nullptr;
    QWidget* navigation_ = nullptr;
    Pilule* precedent_ = nullptr;
    Pilule* suivant_ = nullptr;
    QWidget* zone_ressenti_ = nullptr;
    QLabel* question_ressenti_ = nullptr;
    std::vector<Pilule*> ressentis_;

    QWidget* etat_zone_ = nullptr;
    QLabel* que_fatigue_ = nullptr;
    QLabel* un_choix_ = nullptr;
    std::vector<CaseEtat*> cases_;

    QWidget* cadre_source_ = nullptr;
    QLabel* source_ = nullptr;
    QWidget* conseil_zone_ = nullptr;
    QLabel* conseil_titre_ = nullptr;
    QLabel* conseil_texte_ = nullptr;
    QLabel* conseil_geste_ = nullptr;
    QWidget* ligne_actions_ = nullptr;
    Pilule* terminer_ = nullptr;
    Pilule* plus_tard_ = nullptr;
    Pilule* bouton_passer_ = nullptr;
    Pilule* une_autre_ = nullptr;

    void construire();
    // The break chosen now, or nothing for an empty catalogue.
    const Pause* choisir() const;
    bool question_due() const;
    // Shows the next break: the question when it is due, else a new choice.
    void suite();
    void montrer_choix();
    void ouvrir();
    // Sets a wrapped label's text and the height its lines take.
    void poser_texte(QLabel* label, const std::string& texte);
    void retexter();
    // The texts of the break and tip shown: title, subtitle, notes, source, tip.
    void ecrire_fiche();
};

}  // namespace korvel
