#pragma once

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/horloge.h"
#include "core/identite.h"
#include "breaks/catalogue.h"
#include "core/moteur.h"
#include "storage/config.h"
#include "storage/journal.h"
#include "core/couleurs.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace korvel {

class Card;
class Cadran;
class CircleButton;
class LienEntete;
class LienTexte;
class Pastille;
class Pilule;
class PiluleRythme;
class RailRapide;
class Switch;

// Window sizes, in pixels.
inline constexpr int LARGEUR_FENETRE = 680;
inline constexpr int MARGE_FENETRE = 24;
inline constexpr int LARGEUR_CONTENU = LARGEUR_FENETRE - 2 * MARGE_FENETRE;
inline constexpr int LARGEUR_COLONNE_G = 236;
inline constexpr int ECART_COLONNES = 28;
inline constexpr int LARGEUR_COLONNE_D = LARGEUR_CONTENU - LARGEUR_COLONNE_G - ECART_COLONNES;

// Gives a wrapped label the width it wraps at and the height its text then takes.
void caler_etiquette(QLabel* etiquette, int largeur);
// Sets a widget's ink and, when given, its background.
void encrer(QWidget* w, const std::string& encre, const std::string& fond = {});

// The intention field's placeholder, the same in both languages.
inline constexpr const char* INVITE_INTENTION = "Facultatif : écris-le, ou laisse vide";

// A window key binding: its label (a string key, or a letter shown as it is),
// its description key and what it does.
struct Raccourci {
    std::vector<int> touches;
    const char* libelle;
    const char* description;
    void (*action)(class Korvel&);
};

// The application object: owns the settings, the timer, the journal and
// every element of the main window for the whole run. On Linux and Windows
// it is also the main window.
class Korvel : public QWidget, public JournalPhases, public AffichageMoteur {
    Q_OBJECT
public:
    Korvel(std::filesystem::path home, Horloge& horloge, Planificateur& planificateur);
    ~Korvel() override;

    static const std::vector<Raccourci>& RACCOURCIS();

    Config cfg;
    std::string theme_name;
    QWidget* win = nullptr;
    std::unique_ptr<Moteur> moteur;
    std::unique_ptr<Journal> journal;
    // Guided breaks, workstation tips and programmes, in the interface's language.
    std::vector<Pause> pauses;
    std::vector<Conseil> conseils;
    std::vector<Programme> programmes;
    // Time away from the keyboard during the current phase, and when it was last probed.
    double absence_cumul = 0.0;
    double absence_sonde = 0.0;
    std::string clock_text = "00:00";
    bool reduce_motion = false;
    bool pause_visible = false;

    void veille_signal();
    void on_close();
    void quit_app();
    void show_main();
    bool quitte() const { return quitte_; }

    // Window.
    void ajuster_hauteur();
    void _ajuster_maintenant();
    void maj_entete();
    void first_paint();
    void on_shown();
    // Sets the clock digits in the current theme's text colour.
    void dessine_horloge(const std::string& texte);
    const Palette& palette() const;
    std::string accent() const;
    int ajustements() const { return ajustements_; }

    // Rhythms and durations.
    void appliquer_rythme(std::size_t index);
    void enregistrer_favori();
    void oublier_favori(std::size_t index);
    void renommer_favori(std::size_t index, const std::string& texte);
    void ajuster_duree(const std::string& cle, int pas);
    void ajuster_rapide(int pas);
    void refresh_rapide();
    void refresh_rythmes();
    void refresh_pilules();
    void refresh_favoris();
    // Recolours the saved-rhythm rows in place, so a name being typed keeps its field.
    void colorer_favoris();

    // Onboarding and intention.
    void montrer_accueil();
    void refresh_accueil();
    void accueil_avancer();
    void accueil_fermer();
    void montrer_invite_intention();
    void intention_focus();
    void intention_defocus();
    void refresh_rappel_intention();
    // The field's ink: muted while it shows the placeholder.
    void encrer_intention();
    std::string intention_texte() const;
    int accueil_etape = 0;
    bool intention_vide = true;

    // Key binding targets.
    void toggle_theme();
    void ramener_minuteur();
    void basculer_overlay();
    void basculer_reglages();
    void cacher_reglages();
    void on_switch(const std::string& cle, bool etat);

    // What the engine asks of the application.
    void note_phase(const std::string& phase, double instant, double total) override;
    void log_phase(double instant, bool terminee, bool sautee) override;
    bool phase_ouverte() const override;
    void oublier_phase() override;
    void update_display() override;
    void vider_cache_affichage() override;
    void set_bouton_principal(Glyphe glyphe, std::string_view cle) override;
    void afficher_fin(bool bureau) override;
    void set_titre(const std::string& titre) override;
    void apply_theme() override;
    void maj_panneau_pause() override;
    void refresh_durees() override;
    void activer_champs_bureau(bool actifs) override;

    // Elements of the window, by the names the rest of the program uses.
    QWidget* container = nullptr;
    QWidget* header = nullptr;
    Pastille* titre_pastille = nullptr;
    QLabel* title_label = nullptr;
    LienTexte* quit_btn = nullptr;
    LienTexte* reduire_btn = nullptr;
    LienEntete* reglages_btn = nullptr;
    QWidget* vue_accueil = nullptr;
    Card* accueil_card = nullptr;
    QLabel* accueil_titre = nullptr;
    QLabel* accueil_texte = nullptr;
    QLabel* accueil_etape_label = nullptr;
    Pilule* accueil_suite = nullptr;
    Pilule* accueil_passer = nullptr;
    QWidget* colonnes = nullptr;
    QWidget* colonne_g = nullptr;
    QWidget* colonne_d = nullptr;
    QWidget* ligne_phase = nullptr;
    Pastille* phase_pastille = nullptr;
    QLabel* phase_label = nullptr;
    Cadran* canvas = nullptr;
    QWidget* legende_ligne = nullptr;
    std::vector<std::pair<Pastille*, QLabel*>> legende;
    QLabel* intention_rappel = nullptr;
    QWidget* intention_zone = nullptr;
    QLabel* intention_caption = nullptr;
    QWidget* intention_carte = nullptr;
    QLineEdit* intention_entry = nullptr;
    QWidget* buttons = nullptr;
    CircleButton* reset_btn = nullptr;
    CircleButton* start_btn = nullptr;
    CircleButton* skip_btn = nullptr;
    QLabel* start_btn_label = nullptr;
    std::vector<std::pair<CircleButton*, QLabel*>> boutons_ronds;
    QWidget* rythmes_zone = nullptr;
    QLabel* rythmes_titre = nullptr;
    QWidget* rythmes_ligne = nullptr;
    std::vector<PiluleRythme*> pilules_rythmes;
    QWidget* rapide_zone = nullptr;
    QLabel* rapide_titre = nullptr;
    RailRapide* rapide_rail = nullptr;
    QWidget* bureau_row = nullptr;
    QWidget* bureau_badge = nullptr;
    QLabel* bureau_nom = nullptr;
    Switch* bureau_switch = nullptr;
    Card* bureau_bandeau = nullptr;
    QLabel* long_note = nullptr;
    QWidget* pause_card = nullptr;
    QWidget* etat_zone = nullptr;
    QWidget* pause_source = nullptr;
    QWidget* conseil_zone = nullptr;
    QWidget* pause_ligne_actions = nullptr;
    QWidget* reglages = nullptr;
    // Cards of the settings view built with the window; the settings view places them.
    Card* settings = nullptr;
    QLabel* settings_titre = nullptr;
    std::vector<std::tuple<std::string, QLabel*, RailRapide*>> durees_lignes;
    Card* favoris_card = nullptr;
    QLabel* favoris_titre = nullptr;
    QLabel* favoris_detail = nullptr;
    QWidget* favoris_liste = nullptr;
    Pilule* favoris_ajouter = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    std::filesystem::path home_;
    Horloge& horloge_;
    Planificateur& planificateur_;
    bool quitte_ = false;
    std::optional<Planificateur::Id> veille_id_;
    std::vector<Planificateur::Id> differes_;
    std::optional<Planificateur::Id> _ajust_en_attente;
    int ajustements_ = 0;

    // Last value written into each slot of the face.
    std::map<std::string, std::string> _cache;
    void draw(const std::string& slot, const std::string& valeur, const std::function<void(const std::string&)>& ecrire);

    // Steps of construction, in order; those whose subsystems come later stay empty.
    void choisir_fenetre();
    void init_etat();
    void charger_contenus();
    void _build_ui();
    void construire_entete(QVBoxLayout* pile);
    void construire_accueil(QVBoxLayout* pile);
    void construire_colonne_g();
    void construire_colonne_d();
    void construire_cartes_rythmes();
    void demarrer_overlay();
    void demarrer_barre();
    void brancher_raccourcis();
    void taches_differees();
    void mesurer_absence();
    void suivre_plan_a_larret();
    void refresh_stats();
    void refresh_programme();
    void sauver_config();
};

}  // namespace korvel
