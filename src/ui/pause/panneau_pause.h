#pragma once

#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "breaks/seance_pause.h"
#include "core/couleurs.h"

class QLabel;

namespace korvel {

class Card;
class CaseEtat;
class ImageArrondie;
class Jauge;
class Pilule;
class Reglages;

// The break panel: during a running break it takes the place of the home
// view's columns and shows what its `SeancePause` says is on screen (the
// question of what is tiring, one guided exercise step by step, the feeling,
// the thanks), and hands it the user's presses.
//
// It lives in the home view and asks the rest of the window through signals:
// to put the columns away or back, to fit the height, to come forward.
// Tests find its parts by their object names.
class PanneauPause : public QWidget {
    Q_OBJECT
public:
    static constexpr int REPIT = SeancePause::REPIT;
    static constexpr int LARGEUR_ILLUSTRATION = 200;
    static constexpr int LARGEUR_ILLUSTRATION_ETROITE = 150;
    // Screen height, in pixels, from which the large illustration fits.
    static constexpr int HAUTEUR_ECRAN_CONFORTABLE = 1200;

    // `contenus`: the folder where the breaks' illustrations lie.
    PanneauPause(QWidget* parent, Reglages& reglages, const Moteur& moteur, Journal& journal, const Contenus& catalogue,
                 Planificateur& planificateur, std::filesystem::path contenus, Aleatoire alea = alea_systeme());
    ~PanneauPause() override;

    SeancePause& seance() { return seance_; }
    const SeancePause& seance() const { return seance_; }

    // Opens, keeps or closes the panel after the engine's state.
    void maj_panneau_pause() { seance_.maj_panneau_pause(); }
    bool pause_visible() const { return ouvert_; }
    // The row of actions, which the window keeps in sight below its scrolled view.
    QWidget* pause_ligne_actions() const { return ligne_actions_; }
    // What a closed break's journal entry takes from the panel.
    void completer_contexte(ContexteEntree& ctx) const { seance_.completer_contexte(ctx); }
    // The break category chosen by hand: saved, the window re-coloured, a new break shown.
    void choisir_categorie(const std::string& cle);

    // Refreshes "Passer" and its strict countdown.
    void maj_bouton_passer();

    // Shows a break's picture, read and sized for the screen the window is on.
    void montrer_illustration(const Pause& pause);
    // Side of the illustration on the screen the window is on.
    int largeur_illustration() const;
    // The same for a screen `hauteur` pixels high, or one whose height cannot be read.
    static int largeur_pour_ecran(std::optional<int> hauteur);
    int largeur_texte_pause() const;
    void ajuster_largeur_texte_pause();

    // `encre_securite`: the ink of the safety note, the lunch phase's colour.
    void apply_theme(const Palette& pal, const std::string& accent, const std::string& encre_securite);
    void actualiser_langue();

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
    Reglages& reglages_;
    SeancePause seance_;
    Planificateur& planificateur_;
    std::filesystem::path contenus_;
    std::optional<Planificateur::Id> second_passage_;

    // What was last drawn: open or not, and which break.
    bool ouvert_ = false;
    int affichage_dessine_ = 0;
    // The height above the action row, kept while the panel stays open so
    // that the row does not move under the pointer.
    int reserve_actions_ = 0;

    Palette pal_;
    std::string accent_;

    QWidget* cadre_card_ = nullptr;
    Card* pause_card_ = nullptr;
    QWidget* cadre_illustration_ = nullptr;
    ImageArrondie* illustration_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* sous_titre_ = nullptr;
    QWidget* etapes_zone_ = nullptr;
    QLabel* position_ = nullptr;
    Jauge* jauge_ = nullptr;
    QLabel* etape_texte_ = nullptr;
    QLabel* securite_ = nullptr;
    QLabel* autrement_ = nullptr;
    QLabel* citation_ = nullptr;
    QWidget* navigation_ = nullptr;
    Pilule* precedent_ = nullptr;
    Pilule* suivant_ = nullptr;
    QWidget* zone_ressenti_ = nullptr;
    QLabel* question_ressenti_ = nullptr;
    QWidget* boutons_ressenti_ = nullptr;
    std::vector<Pilule*> ressentis_;

    QWidget* etat_zone_ = nullptr;
    QLabel* que_fatigue_ = nullptr;
    QLabel* un_choix_ = nullptr;
    std::vector<CaseEtat*> cases_;

    QLabel* source_ = nullptr;
    QWidget* conseil_zone_ = nullptr;
    QLabel* conseil_titre_ = nullptr;
    QLabel* conseil_texte_ = nullptr;
    QLabel* conseil_geste_ = nullptr;
    QWidget* garde_actions_ = nullptr;
    QWidget* ligne_actions_ = nullptr;
    Pilule* terminer_ = nullptr;
    Pilule* plus_tard_ = nullptr;
    Pilule* bouton_passer_ = nullptr;
    Pilule* une_autre_ = nullptr;

    void construire();
    void construire_carte();
    void construire_question();
    void construire_dessous();
    // Draws what the session says is on screen.
    void montrer();
    void montrer_fiche();
    void peindre_etape();
    // Keeps the action row where it stood while the panel is open.
    void garder_actions();
    // The labels that wrap at the text width.
    std::vector<QLabel*> textes_a_largeur() const;
    // Sets a wrapped label's text and the height its lines take.
    void poser_texte(QLabel* label, const std::string& texte);
    void retexter();
    // The texts of the break and tip shown: title, subtitle, notes, source, tip.
    void ecrire_fiche();
};

}  // namespace korvel
