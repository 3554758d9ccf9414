#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "breaks/catalogue.h"
#include "core/horloge.h"
#include "platform/barre_menus.h"
#include "platform/services.h"
#include "storage/reglages.h"

namespace korvel {

class Absence;
class Alertes;
class CarteStats;
class ExportJournal;
class FenetrePrincipale;
class Journal;
class Langue;
class MenuBarItem;
class MinuteurFlottant;
class Moteur;
class PanneauPause;
class PontMoteur;
class RaccourciGlobal;
class ScreenGlow;
class SourceInactivite;
class SuiviBureau;

// The application: owns everything for the whole run, builds it in order,
// connects the parts, watches for a show request from a second launch, and
// takes it all down in order when the user quits.
class Korvel : public QObject {
    Q_OBJECT
public:
    // `inactivite`: the system's idle time, or none (nothing is then counted
    // as absence); `services`: the system's own unless a test gives others.
    Korvel(std::filesystem::path home, Horloge& horloge, Planificateur& planificateur,
           SourceInactivite* inactivite = nullptr, std::unique_ptr<ServicesSysteme> services = nullptr);
    ~Korvel() override;

    // The one-second watcher: measures absence, keeps a stopped office day on
    // the clock, answers a second launch's show request.
    void veille_signal();
    // Runs the watcher with the tick, so that they share one wake-up.
    void veille_au_passage();
    // The window manager's close button: folds the main window away, or quits
    // when nothing else keeps the timer in view.
    void on_close();
    // "Réduire": never ends the program. With nothing else to find the window
    // again by, it goes to the task bar (or the Dock).
    void reduire();
    // Closes the running phase in the journal, saves, stops every timer and ends the event loop.
    void quit_app();
    // Brings the main window to the front, under the menu-bar item where there is one.
    void show_main();
    bool quitte() const { return quitte_; }

    // Whether something outside the window keeps the timer in view (the
    // floating timer, the tray icon); "Réduire" and the close button then
    // fold the window away.
    bool garde_en_vue() const;
    // The window is on screen (shown and not minimised).
    bool fenetre_visible() const;
    // A left click on the item: hides the window when it shows, shows it otherwise.
    void _basculer_fenetre();
    // Creates or removes the menu-bar item or tray icon.
    void set_menubar(bool on);
    // Applies "live in the menu bar" (no Dock icon); switched back off where
    // the system cannot, or without an item to find the program by.
    void appliquer_mode_discret();
    // Moves the main window under the menu-bar item; false without an anchor.
    bool poser_sous_la_barre();
    // The settings' shortcut switch changed: takes or gives back Ctrl + Alt + P.
    void option_raccourci_changee();

    Reglages& reglages() { return *reglages_; }
    Moteur& moteur() { return *moteur_; }
    Journal& journal() { return *journal_; }
    const Absence& absence() const { return *absence_; }
    FenetrePrincipale& fenetre() { return *win_; }
    PanneauPause& panneau_pause() { return *panneau_; }
    Alertes& alertes() { return *alertes_; }
    // The statistics card, which the settings view places; the export behind its link.
    CarteStats& stats() { return *stats_; }
    ExportJournal& export_journal() { return *export_; }
    ScreenGlow& glow() { return *glow_; }
    MinuteurFlottant& flottant() { return *flottant_; }
    // The system asks for less motion; read once at start-up.
    bool reduce_motion() const { return reduce_motion_; }
    const Contenus& contenus() const { return contenus_; }
    // The language of the interface and the content, changed at run time.
    Langue& langue() { return *langue_; }
    MenuBarItem* menubar() const { return menubar_.get(); }
    FileBarre& file_barre() { return *file_barre_; }
    RaccourciGlobal& raccourci() { return *raccourci_; }

signals:
    // "Ramener le minuteur ici" from the item's menu: the floating timer
    // comes to the pointer's screen.
    void ramener_minuteur_demande();

private:
    std::filesystem::path home_;
    Horloge& horloge_;
    Planificateur& planificateur_;
    bool quitte_ = false;
    bool reduce_motion_ = false;
    std::optional<Planificateur::Id> veille_id_;
    double derniere_veille_ = 0;
    std::vector<Planificateur::Id> differes_;

    std::unique_ptr<Reglages> reglages_;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<Absence> absence_;
    std::unique_ptr<SuiviBureau> suivi_bureau_;
    // Guided breaks, workstation tips and programmes, in the interface's language.
    Contenus contenus_;
    std::unique_ptr<ServicesSysteme> services_;
    std::unique_ptr<ScreenGlow> glow_;
    std::unique_ptr<Alertes> alertes_;
    std::unique_ptr<PontMoteur> pont_;
    std::unique_ptr<Moteur> moteur_;
    std::unique_ptr<FenetrePrincipale> win_;
    std::unique_ptr<Langue> langue_;
    std::unique_ptr<MinuteurFlottant> flottant_;
    std::unique_ptr<SuiviComposition> composition_;
    CarteStats* stats_ = nullptr;  // the settings view's
    std::unique_ptr<ExportJournal> export_;
    // Lives in the window's home view, which owns it.
    PanneauPause* panneau_ = nullptr;
    // Orders of the menu-bar item, run on the event loop in arrival order.
    std::unique_ptr<FileBarre> file_barre_;
    std::unique_ptr<MenuBarItem> menubar_;
    std::unique_ptr<RaccourciGlobal> raccourci_;
    std::vector<Reglages::Abonnement> abonnements_;

    void brancher();
    void brancher_affichage();
    void brancher_commandes();
    void brancher_reglages();
    // The absence probe and a second launch's show request, on every path that watches.
    void sonder();
    // Out of the way with the position of the floating timer kept: hidden,
    // or minimised on Windows, where the task bar is how windows come back.
    void replier();
    void veiller(int prochaine_ms);
    void taches_differees();
    void pomper_barre();
    void executer(OrdreBarre ordre);
    void refresh_barre();
};

}  // namespace korvel
