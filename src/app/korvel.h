#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/horloge.h"
#include "core/identite.h"
#include "core/moteur.h"
#include "storage/config.h"
#include "storage/journal.h"

class QLabel;
class QPushButton;

namespace korvel {

// The application object: owns the settings, the timer and every window for
// the whole run. On Linux and Windows it is also the main window.
class Korvel : public QWidget, public MoteurHote {
    Q_OBJECT
public:
    Korvel(std::filesystem::path home, Horloge& horloge, Planificateur& planificateur);
    ~Korvel() override;

    Config cfg;
    std::string theme_name;
    QWidget* win = nullptr;
    std::unique_ptr<Moteur> moteur;
    std::unique_ptr<Journal> journal;
    // Time away from the keyboard during the current phase, and when it was last probed.
    double absence_cumul = 0.0;
    double absence_sonde = 0.0;
    std::string clock_text = "00:00";
    bool reduce_motion = false;

    void veille_signal();
    void on_close();
    void quit_app();
    void show_main();
    bool quitte() const { return quitte_; }

    // What the engine asks of the application.
    void note_phase(const std::string& phase) override;
    void log_phase(bool terminee, bool sautee) override;
    bool phase_ouverte() const override;
    void oublier_phase() override;
    void update_display() override;
    void vider_cache_affichage() override;
    void set_bouton_principal(Glyphe glyphe, const std::string& libelle) override;
    void afficher_fin(const std::string& libelle, const std::string& ligne) override;
    void set_titre(const std::string& titre) override;
    void apply_theme() override;
    void maj_panneau_pause() override;
    void alert(const std::string& phase_finie, bool rattrapage) override;
    void set_awake(bool actif) override;
    void stop_glow() override;
    void annoncer_bilan() override;
    bool bureau_actif() const override;
    std::optional<int> bureau_sync(double instant) override;
    void refresh_durees() override;
    void activer_champs_bureau(bool actifs) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::filesystem::path home_;
    Horloge& horloge_;
    Planificateur& planificateur_;
    bool quitte_ = false;
    std::optional<Planificateur::Id> veille_id_;
    std::vector<Planificateur::Id> differes_;

    // Last value written into each slot of the face.
    std::map<std::string, std::string> cache_;
    void draw(const std::string& slot, const std::string& valeur, const std::function<void(const std::string&)>& ecrire);

    // Steps of construction whose subsystems come later stay here, named, in order.
    void choisir_fenetre();
    void init_etat();
    void charger_contenus();
    void _build_ui();
    void demarrer_overlay();
    void demarrer_barre();
    void brancher_raccourcis();
    void taches_differees();
    void first_paint();
    void ajuster_hauteur();
    void mesurer_absence();
    void suivre_plan_a_larret();
    void refresh_stats();
    void refresh_programme();
    void montrer_accueil();
    // The goal typed for the session, trimmed.
    std::string intention_texte() const;

    // Temporary face: phase, clock, session line and the main button.
    QLabel* phase_label_ = nullptr;
    QLabel* horloge_label_ = nullptr;
    QLabel* cycle_text_ = nullptr;
    QLabel* long_note_ = nullptr;
    QPushButton* start_btn_ = nullptr;
};

}  // namespace korvel
