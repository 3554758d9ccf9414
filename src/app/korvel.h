#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "breaks/catalogue.h"
#include "core/horloge.h"
#include "platform/services.h"

namespace korvel {

class Absence;
class Alertes;
class FenetrePrincipale;
class Journal;
class Moteur;
class PanneauPause;
class PontMoteur;
class Reglages;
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
    // Brings the main window to the front.
    void show_main();
    bool quitte() const { return quitte_; }

    Reglages& reglages() { return *reglages_; }
    Moteur& moteur() { return *moteur_; }
    Journal& journal() { return *journal_; }
    const Absence& absence() const { return *absence_; }
    FenetrePrincipale& fenetre() { return *win_; }
    PanneauPause& panneau_pause() { return *panneau_; }
    Alertes& alertes() { return *alertes_; }
    ScreenGlow& glow() { return *glow_; }
    // The system asks for less motion; read once at start-up.
    bool reduce_motion() const { return reduce_motion_; }
    const Contenus& contenus() const { return contenus_; }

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
    // Lives in the window's home view, which owns it.
    PanneauPause* panneau_ = nullptr;

    void brancher();
    void veiller(int prochaine_ms);
    void taches_differees();
};

}  // namespace korvel
