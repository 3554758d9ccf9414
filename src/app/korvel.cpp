#include "app/korvel.h"

#include <QApplication>

#include <cmath>
#include <system_error>

#include "alerts/alertes.h"
#include "alerts/screen_glow.h"
#include "app/etat_publie.h"
#include "app/instance.h"
#include "app/langue.h"
#include "app/pont_moteur.h"
#include "app/presence_barre.h"
#include "core/absence.h"
#include "core/bureau.h"
#include "core/moteur.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "overlay/minuteur_flottant.h"
#include "platform/fenetre.h"
#include "platform/fenetre_flottante.h"
#include "platform/memoire.h"
#include "platform/processus.h"
#include "platform/raccourci_global.h"
#include "platform/services.h"
#include "stats/bilan.h"
#include "storage/journal.h"
#include "storage/reglages.h"
#include "ui/pause/panneau_pause.h"
#include "ui/window/carte_stats.h"
#include "ui/window/entete.h"
#include "ui/window/export_journal.h"
#include "ui/window/valeurs_face.h"
#include "ui/window/fenetre_principale.h"

namespace korvel {

namespace {

constexpr int PERIODE_VEILLE_MS = 1000;
// Runs closer together than this are not worth a look at the disk.
constexpr double ECART_MIN_VEILLE = 0.25;
constexpr int RETARD_VEILLE_MS = 100;
constexpr int DELAI_RACCOURCI_MS = 400;
// Start-up's leftovers are freed over its first seconds (the toolkit's
// caches among them): handed back at once, the heap would only take them in again.
constexpr int DELAI_MEMOIRE_MS = 15000;

}  // namespace

Korvel::Korvel(std::filesystem::path home, Horloge& horloge, Planificateur& planificateur,
               SourceInactivite* inactivite, std::unique_ptr<ServicesSysteme> services)
    : home_(std::move(home)), demande_(home_ / SIGNAL_PATH), horloge_(horloge), planificateur_(planificateur), services_(std::move(services)) {
    // Settings and language.
    reglages_ = std::make_unique<Reglages>(home_, planificateur_);
    set_langue(reglages_->cfg().texte(cles::langue));
    const std::filesystem::path ressources = dossier_ressources();
    if (!services_) services_ = services_systeme(ressources);
    // A few texts name the desktop's own parts.
    set_systeme(services_->systeme());
    set_window_icon(services_->systeme(), ressources);
    // The journal with the absence measured during each phase, and the content.
    journal_ = std::make_unique<Journal>(home_);
    absence_ = std::make_unique<Absence>(inactivite);
    contenus_ = load_contenus();
    langue_ = std::make_unique<Langue>(*reglages_, contenus_);
    // The system's wish for less motion, the glow and the alerts; the
    // engine, heard by the journal, the window and the alerts, follows the
    // office-day plan of the settings.
    reduce_motion_ = services_->reduire_animations();
    ServicesSysteme* s = services_.get();
    glow_ = std::make_unique<ScreenGlow>(reglages_->cfg(), horloge_, planificateur_, s->systeme(),
                                         [s] { return s->opacite_fenetres(); });
    glow_->reduce_motion = reduce_motion_;
    alertes_ = std::make_unique<Alertes>(*reglages_, planificateur_, *services_, *glow_, [this] {
        return EtatMinuteur{.phase = moteur_->phase(),
                            .finished = moteur_->finished(),
                            .running = moteur_->running(),
                            .bureau = moteur_->bureau_actif()};
    });
    pont_ = std::make_unique<PontMoteur>(*journal_, *absence_, [this] {
        ContexteEntree ctx;
        ctx.bureau = moteur_->bureau_actif();
        ctx.intention = win_->intention_texte();
        if (panneau_) panneau_->completer_contexte(ctx);
        return ctx;
    });
    suivi_bureau_ = std::make_unique<SuiviBureau>(reglages_->cfg());
    moteur_ = std::make_unique<Moteur>(reglages_->cfg(), horloge_, planificateur_,
                                       EcouteursMoteur{.journal = pont_.get(),
                                                       .affichage = pont_.get(),
                                                       .alertes = alertes_.get(),
                                                       .bureau = suivi_bureau_.get()});
    // The window, hidden until it is whole.
    const ContexteReglages contexte{.programmes = &contenus_.programmes,
                                    .maintenant = [this] { return horloge_.maintenant(); },
                                    .site = KORVEL_SITE,
                                    .courriel = KORVEL_SUPPORT};
    win_ = std::make_unique<FenetrePrincipale>(*reglages_, *moteur_, planificateur_, contexte);
    win_->set_reduce_motion(reduce_motion_);
    alertes_->set_fenetre(win_.get());
    alertes_->set_carte_voix(&win_->carte_voix());
    // The floating timer reads the engine and the clock as the face shows it.
    flottant_ = std::make_unique<MinuteurFlottant>(
        *reglages_, horloge_, planificateur_,
        [this] {
            return EtatOverlay{.clock_text = win_->clock_text(),
                               .phase = moteur_->phase(),
                               .running = moteur_->running(),
                               .finished = moteur_->finished(),
                               .remaining = moteur_->remaining(),
                               .total = moteur_->total(),
                               .theme = win_->habillage().theme};
        },
        MinuteurFlottant::Options{.mode = pointeur_sur_fenetre_transparente(s->systeme())
                                              ? ControlStrip::Mode::SurOverlay
                                              : ControlStrip::Mode::Fenetre,
                                  .translucide = [s] { return s->opacite_fenetres(); },
                                  .reduce_motion = reduce_motion_});
    flottant_->sonde = [this] { sonder(); };
    // See-through or solid as a compositing manager comes or goes.
    composition_ = services_->suivre_composition(
        [f = flottant_.get()](bool active) { f->composition_changee(active); });
    // The statistics of the journal and its export; the settings view places the card.
    stats_ = new CarteStats(win_.get(), *journal_, contenus_.pauses, horloge_, win_->habillage());
    win_->placer_stats(stats_);
    export_ = std::make_unique<ExportJournal>(*journal_, horloge_, planificateur_, home_);
    export_->set_fenetre(win_.get());
    // The break panel, in the home view.
    panneau_ = new PanneauPause(win_.get(), *reglages_, *moteur_, *journal_, contenus_, planificateur_,
                                dossier_contenus(ressources));
    win_->poser_panneau(panneau_, panneau_->pause_ligne_actions());
    // The menu-bar item or tray icon, and where the window goes around it.
    barre_ = std::make_unique<PresenceBarre>(
        *reglages_, *services_, *win_, *moteur_, [f = flottant_.get()] { return f->existe(); },
        [f = flottant_.get()] { f->remember_overlay_pos(); });
    raccourci_ = services_->creer_raccourci([m = moteur_.get()] { m->toggle(); },
                                            [this] { return reglages_->cfg().booleen(cles::raccourci_global); },
                                            t("rac_global_desc"));
    bus_ = services_->ouvrir_service_bus([this](const std::string& methode) {
        if (const auto ordre = ordre_de_methode(methode)) ordre_distant(*ordre);
    });
    brancher();
    // At rest on work session 1.
    moteur_->reset();
    if (reglages_->cfg().booleen(cles::overlay)) flottant_->set_overlay(true);
    if (reglages_->cfg().booleen(cles::menubar)) barre_->set_menubar(true);
    if (reglages_->cfg().booleen(cles::discret_barre)) barre_->appliquer_mode_discret();
    win_->apply_theme();
    stats_->refresh_stats();
    brancher_dock([b = barre_.get()] { b->show_main(); });
    taches_differees();
    win_->montrer_accueil();
    // On macOS without title bar, dragged by its header.
    epurer_fenetre(win_.get(), {&win_->entete()}, services_->systeme(), reglages_->cfg().booleen(cles::fenetre_epuree));
    win_->ajuster_maintenant();
    win_->show();
    // The keys belong to the window at start, not to the first text field.
    win_->setFocus(Qt::OtherFocusReason);
}

Korvel::~Korvel() {
    // Orders from the bus reach into everything below.
    bus_.reset();
    // Its windows read the engine and the window while they go.
    composition_.reset();
    flottant_.reset();
    // Nothing the user changed is lost, even without an orderly quit.
    if (reglages_ && reglages_->en_attente()) reglages_->sauver_maintenant();
    if (veille_id_) planificateur_.annuler(*veille_id_);
    for (auto id : differes_) planificateur_.annuler(id);
    if (moteur_) moteur_->cancel_tick();
    if (barre_) barre_->fermer();
}

void Korvel::brancher() {
    brancher_affichage();
    brancher_commandes();
    brancher_reglages();
}

void Korvel::brancher_affichage() {
    FenetrePrincipale* w = win_.get();
    PontMoteur* p = pont_.get();
    connect(p, &PontMoteur::update_display_demande, w, &FenetrePrincipale::update_display);
    // After the face: the floating timer shows the clock text the face has just written.
    MinuteurFlottant* f = flottant_.get();
    connect(p, &PontMoteur::update_display_demande, f, [f] { f->refresh_overlay(); });
    connect(p, &PontMoteur::update_display_demande, this, &Korvel::veille_au_passage);
    connect(w, &FenetrePrincipale::theme_applique, f, &MinuteurFlottant::apply_theme);
    connect(p, &PontMoteur::vider_cache_demande, w, &FenetrePrincipale::vider_cache_affichage);
    connect(p, &PontMoteur::bouton_principal_demande, w,
            [w](Glyphe g, const std::string& cle) { w->set_bouton_principal(g, cle); });
    connect(p, &PontMoteur::fin_demandee, w, &FenetrePrincipale::afficher_fin);
    connect(p, &PontMoteur::titre_demande, w, &FenetrePrincipale::set_titre);
    connect(p, &PontMoteur::theme_demande, w, &FenetrePrincipale::apply_theme);
    connect(p, &PontMoteur::durees_demandees, w, &FenetrePrincipale::refresh_durees);
    connect(p, &PontMoteur::champs_bureau_demandes, w, &FenetrePrincipale::activer_champs_bureau);
    PresenceBarre* b = barre_.get();
    connect(p, &PontMoteur::update_display_demande, b, &PresenceBarre::refresh_barre);
    connect(p, &PontMoteur::theme_demande, b, &PresenceBarre::refresh_barre);
    connect(p, &PontMoteur::update_display_demande, this, &Korvel::publier_etat);
    connect(p, &PontMoteur::fin_demandee, this, &Korvel::publier_etat);

    CarteStats* s = stats_;
    connect(p, &PontMoteur::entree_ecrite, s, &CarteStats::refresh_stats);
    connect(s, &CarteStats::export_demande, export_.get(), &ExportJournal::sur_export);
    connect(export_.get(), &ExportJournal::texte_lien_change, s, &CarteStats::set_texte_export);
    connect(alertes_.get(), &Alertes::bilan_demande, this,
            [this] { annoncer_bilan(*reglages_, journal_->historique(), horloge_.maintenant(), *alertes_); });

    PanneauPause* pp = panneau_;
    connect(p, &PontMoteur::panneau_pause_demande, pp, &PanneauPause::maj_panneau_pause);
    connect(w, &FenetrePrincipale::theme_applique, pp,
            [pp](const Habillage& h) { pp->apply_theme(h.pal, h.accent, h.couleur("dej")); });
    connect(pp, &PanneauPause::ouverture_changee, w, &FenetrePrincipale::set_panneau_ouvert);
    connect(pp, &PanneauPause::hauteur_changee, w, &FenetrePrincipale::ajuster_hauteur);
    // Not over a presentation, nor while the desktop is in do-not-disturb:
    // the held alert brings the window once the quiet ends.
    connect(pp, &PanneauPause::premier_plan_demande, this, [this, b] {
        if (!alertes_->calme_demande()) b->show_main();
    });
    connect(pp, &PanneauPause::theme_demande, w, &FenetrePrincipale::apply_theme);
}

void Korvel::brancher_commandes() {
    FenetrePrincipale* w = win_.get();
    MinuteurFlottant* f = flottant_.get();
    Moteur* m = moteur_.get();
    Alertes* a = alertes_.get();
    connect(w, &FenetrePrincipale::toggle_demande, this, [m] { m->toggle(); });
    connect(w, &FenetrePrincipale::reset_demande, this, [m] { m->reset(); });
    connect(w, &FenetrePrincipale::skip_demande, this, [m] { m->skip(); });
    connect(panneau_, &PanneauPause::report_demande, this,
            [m](const std::string& pause) { m->differer_pause(pause, PanneauPause::REPIT); });
    PresenceBarre* b = barre_.get();
    connect(w, &FenetrePrincipale::reduire_demande, b, &PresenceBarre::reduire);
    connect(w, &FenetrePrincipale::fermeture_demandee, b, &PresenceBarre::on_close);
    connect(w, &FenetrePrincipale::quitter_demande, this, &Korvel::quit_app);
    connect(w, &FenetrePrincipale::raccourci, this, [f](ActionClavier action) {
        if (action == ActionClavier::BasculerOverlay) f->basculer_overlay();
        if (action == ActionClavier::RamenerMinuteur) f->ramener_minuteur();
    });
    connect(f, &MinuteurFlottant::toggle_demande, this, [m] { m->toggle(); });
    connect(f, &MinuteurFlottant::show_main_demande, b, &PresenceBarre::show_main);
    connect(f, &MinuteurFlottant::stop_glow_demande, this, [a] { a->stop_glow(); });
    // The item's orders.
    connect(b, &PresenceBarre::basculer_demande, this, [a, m] {
        a->stop_glow();
        m->toggle();
    });
    connect(b, &PresenceBarre::passer_demande, this, [a, m] {
        a->stop_glow();
        m->skip();
    });
    connect(b, &PresenceBarre::remettre_demande, this, [m] { m->reset(); });
    connect(b, &PresenceBarre::ramener_demande, f, &MinuteurFlottant::ramener_minuteur);
    connect(b, &PresenceBarre::quitter_demande, this, &Korvel::quit_app);
}

void Korvel::brancher_reglages() {
    FenetrePrincipale* w = win_.get();
    MinuteurFlottant* f = flottant_.get();
    Alertes* a = alertes_.get();
    ServicesSysteme* s = services_.get();
    // The settings that a platform object follows: it cannot see them.
    abonnements_.push_back(reglages_->abonner({cles::raccourci_global}, [this] { option_raccourci_changee(); }));
    connect(w, &FenetrePrincipale::voix_suivante_demandee, this, [a] { a->voix_suivante(); });
    connect(w, &FenetrePrincipale::essai_voix_demande, this, [a] { a->essayer_voix(); });
    connect(w, &FenetrePrincipale::lien_demande, this, [s](const std::string& adresse) { s->ouvrir_lien(adresse); });
    connect(w, &FenetrePrincipale::ramener_minuteur_demande, f, &MinuteurFlottant::ramener_minuteur);
    connect(w, &FenetrePrincipale::langue_demandee, langue_.get(), &Langue::changer_langue);
    connect(langue_.get(), &Langue::langue_changee, this, [this] {
        win_->actualiser_langue();
        panneau_->actualiser_langue();
        export_->actualiser_langue();
        alertes_->actualiser_langue();
        barre_->actualiser_langue();
        publier_etat();
    });
}

void Korvel::taches_differees() {
    differes_.push_back(planificateur_.apres(150, [this] { win_->first_paint(); }));
    differes_.push_back(planificateur_.apres(220, [this] { win_->ajuster_hauteur(); }));
    differes_.push_back(planificateur_.apres(DELAI_RACCOURCI_MS, [this] { raccourci_->installer(); }));
    differes_.push_back(planificateur_.apres(DELAI_MEMOIRE_MS, [] { rendre_memoire_liberee(); }));
    derniere_veille_ = horloge_.monotone();
    programmer_veille(PERIODE_VEILLE_MS);
}

void Korvel::veille_signal() { veiller(PERIODE_VEILLE_MS); }

void Korvel::veille_au_passage() {
    // A running timer wakes the program every second for its tick; the
    // watcher takes that wake-up, and its own comes a little after the next
    // tick, so that it is not needed while the ticks go on.
    if (!veille_id_) return;  // not started yet, or stopped
    if (horloge_.monotone() - derniere_veille_ >= ECART_MIN_VEILLE) {
        veiller(PERIODE_VEILLE_MS + RETARD_VEILLE_MS);
        return;
    }
    // It looked a moment ago: no second look, but its own wake-up still goes
    // behind the next tick, or it would keep a second wake-up a little
    // before every tick.
    programmer_veille(PERIODE_VEILLE_MS + RETARD_VEILLE_MS);
}

void Korvel::programmer_veille(int dans_ms) {
    if (veille_id_) planificateur_.annuler(*veille_id_);
    veille_id_ = planificateur_.apres(dans_ms, [this] { veille_signal(); });
}

void Korvel::veiller(int prochaine_ms) {
    if (veille_id_) planificateur_.annuler(*veille_id_);
    veille_id_.reset();
    derniere_veille_ = horloge_.monotone();
    sonder();
    moteur_->suivre_plan_a_larret();
    // The strict countdown of "Passer" moves on with the second, the timer paused or not.
    if (panneau_->pause_visible()) panneau_->maj_bouton_passer();
    // A phase end held back while the desktop asked for quiet.
    if (alertes_->alerte_retenue()) alertes_->reprendre_si_calme(horloge_.monotone());
    if (!quitte_) programmer_veille(prochaine_ms);
}

void Korvel::sonder() {
    absence_->mesurer_absence(horloge_.monotone(), moteur_->running(), reglages_->cfg().booleen(cles::absences));
    // A second launch: a plain one asks for the window, one with options
    // brings orders. Mostly there is none: one look, without building paths.
    std::error_code ec;
    if (!std::filesystem::exists(demande_, ec)) return;
    if (const auto demande = consommer_demande(home_)) {
        if (demande->empty()) barre_->show_main();
        for (const std::string& nom : *demande)
            if (const auto ordre = ordre_nomme(nom)) ordre_distant(*ordre);
    }
}

void Korvel::ordre_distant(Ordre ordre) {
    if (quitte_) return;
    switch (ordre) {
    case Ordre::Toggle: moteur_->toggle(); break;
    case Ordre::Start:
        // Unlike the toggle, a finished series starts again rather than only coming back to rest.
        if (moteur_->finished()) moteur_->reset();
        if (!moteur_->running()) moteur_->toggle();
        break;
    case Ordre::Pause:
        if (moteur_->running()) moteur_->toggle();
        break;
    case Ordre::Skip: moteur_->skip(); break;
    case Ordre::Reset: moteur_->reset(); break;
    case Ordre::Show: barre_->show_main(); break;
    case Ordre::Quit: quit_app(); break;
    }
}

void Korvel::publier_dans(std::filesystem::path chemin) {
    publication_ = std::make_unique<PublicationEtat>(std::move(chemin));
    publier_etat();
}

void Korvel::publier_etat() {
    if (!publication_ || quitte_) return;
    const EtatPublie e = etat_moteur(*moteur_, horloge_.instant(), processus_courant(), get_langue());
    if (!publication_->publier(e) || !bus_) return;
    bus_->publier(ProprietesBus{.phase = e.phase,
                                .running = e.running,
                                .finished = e.finished,
                                .ends_at = e.decompte ? std::llround(e.fin) : 0,
                                .fin_continue = e.fin_continue,
                                .remaining = static_cast<long long>(e.remaining),
                                .session = e.session,
                                .sessions_total = e.sessions_total});
}

void Korvel::option_raccourci_changee() {
    if (reglages_->cfg().booleen(cles::raccourci_global))
        raccourci_->installer();
    else
        raccourci_->retirer();
}

void Korvel::quit_app() {
    if (quitte_) return;
    quitte_ = true;
    if (moteur_->running()) pont_->log_phase(horloge_.instant(), false, false);
    // Nothing is published past this point: scripts see no program. The bus
    // service stays until the object goes: a Quit from the bus is still in it.
    if (publication_) publication_->retirer();
    raccourci_->retirer();
    glow_->stop();
    flottant_->stop_poll();
    flottant_->remember_overlay_pos();
    barre_->fermer();
    reglages_->sauver_maintenant();
    alertes_->set_awake(false);
    for (auto id : differes_) planificateur_.annuler(id);
    differes_.clear();
    moteur_->cancel_tick();
    if (veille_id_) planificateur_.annuler(*veille_id_);
    veille_id_.reset();
    // exit() rather than quit(): quit() asks each window to close, and ours may only fold away.
    QCoreApplication::exit(0);
}

}  // namespace korvel
