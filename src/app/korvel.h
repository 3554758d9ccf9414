#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ligne_commande.h"
#include "breaks/catalogue.h"
#include "core/horloge.h"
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
class MinuteurFlottant;
class Moteur;
class PanneauPause;
class PresenceBarre;
class PontMoteur;
class PublicationEtat;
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
    // Closes the running phase in the journal, saves, stops every timer and ends the event loop.
    void quit_app();
    bool quitte() const { return quitte_; }
    // An order from a script: another launch, the session bus.
    void ordre_distant(Ordre ordre);
    // Publishes the state to this file from now on (none before: a test's
    // program leaves the user's alone).
    void publier_dans(std::filesystem::path chemin);
    // Tells scripts and status bars (the state file, the session bus) what
    // changed, when something did; a second of countdown changes nothing.
    void publier_etat();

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
    // The menu-bar item or tray icon, and what the window does around it.
    PresenceBarre& barre() { return *barre_; }
    RaccourciGlobal& raccourci() { return *raccourci_; }

private:
    std::filesystem::path home_;
    // Where a second launch leaves its request, looked at every second.
    std::filesystem::path demande_;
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
    std::unique_ptr<PresenceBarre> barre_;
    std::unique_ptr<RaccourciGlobal> raccourci_;
    std::vector<Reglages::Abonnement> abonnements_;
    std::unique_ptr<PublicationEtat> publication_;
    std::unique_ptr<ServiceBus> bus_;

    void brancher();
    void brancher_affichage();
    void brancher_commandes();
    void brancher_reglages();
    // The absence probe and a second launch's show request, on every path that watches.
    void sonder();
    void veiller(int prochaine_ms);
    // The watcher's next look in `dans_ms`, in place of the one planned.
    void programmer_veille(int dans_ms);
    void taches_differees();
};

}  // namespace korvel
