/*
 * Turns the end of a timer phase into sound, speech, a notification, a glow and a raised window,
 * or holds part of that back while the desktop wants quiet. An alert reads the timer state through
 * a callback, picks its texts from it, then either fires at once or leaves a single held alert
 * that a later poll releases. Delayed work goes through the scheduler, whose ids are kept so that
 * it can be cancelled. The voice half keeps a cached list of voices that the settings card shows
 * and steps through.
 */
#include "alerts/alertes.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "alerts/screen_glow.h"
#include "core/couleurs.h"
#include "core/texte.h"
#include "i18n/strings.h"
#include "platform/services.h"
#include "storage/reglages.h"

namespace korvel {

namespace {

// The desktop's answer costs a call on the bus or a small child process.
constexpr double ECART_QUESTIONS_CALME = 5.0;

}  // namespace

// Only the given name is lowered here, so the entries of APPS_APPEL must be lower case already. An
// empty name means no call.
bool est_application_appel(std::string_view nom) {
    if (nom.empty()) return false;
    const std::string n = minuscules(nom);
    return std::any_of(APPS_APPEL.begin(), APPS_APPEL.end(),
                       [&](std::string_view app) { return n.find(app) != std::string::npos; });
}

// The order of the tests decides. A finished timer wins over whatever phase it still carries, and
// "attente" comes before the phase test because the day may open on "work", which would otherwise
// be announced as a return to work.
ClesAlerte cles_alerte(const std::string& phase_finie, const EtatMinuteur& suite) {
    if (suite.finished && suite.bureau) return {"notif_journee_terminee", "parle_journee_terminee"};
    if (suite.finished) return {"notif_serie_terminee", "parle_serie_terminee"};
    if (phase_finie == "attente") return {"notif_journee_commence", "parle_au_travail"};
    if (suite.phase == "dej") return {"notif_bon_appetit", "parle_bon_appetit"};
    if (suite.phase == "work") return {"notif_reprise_travail", "parle_reprise_travail"};
    return {"notif_place_pause", "parle_pause"};
}

Alertes::Alertes(Reglages& reglages, Planificateur& planificateur, ServicesSysteme& services, ScreenGlow& glow,
                 std::function<EtatMinuteur()> etat, QObject* parent)
    : QObject(parent),
      reglages_(reglages),
      planificateur_(planificateur),
      services_(services),
      glow_(glow),
      etat_(std::move(etat)) {
    // Passes the running state alone, since set_awake combines it with the option: switching the
    // option on while the timer is stopped keeps nothing awake.
    abonnements_.push_back(reglages_.abonner({cles::awake}, [this] { set_awake(etat_().running); }));
    abonnements_.push_back(reglages_.abonner({cles::glow}, [this] {
        if (!reglages_.cfg().booleen(cles::glow)) stop_glow();
    }));
}

// The scheduled callbacks capture this object, so those still pending must not outlive it.
Alertes::~Alertes() {
    for (auto id : paroles_) planificateur_.annuler(id);
    if (relache_) planificateur_.annuler(*relache_);
}

void Alertes::set_carte_voix(CarteVoix* carte) {
    carte_ = carte;
    if (!carte_) return;
    if (voix_cache_) {
        refresh_voix();
        return;
    }
    // The answer may come after this object is gone; the guarded pointer then reads null and the
    // callback does nothing.
    QPointer<Alertes> moi(this);
    services_.preparer_voix([moi] {
        if (moi) moi->refresh_voix();
    });
}

void Alertes::alert(const std::string& phase_finie, bool rattrapage) {
    const EtatMinuteur suite = etat_();
    const ClesAlerte cles = cles_alerte(phase_finie, suite);
    std::string message = t(cles.notification);
    if (rattrapage) message = t("notif_reveil_prefixe", {{"message", message}});
    const std::string phrase = t(cles.parole);
    const Config& cfg = reglages_.cfg();
    const std::string theme = cfg.booleen(cles::dark) ? "dark" : "light";
    const std::string couleur = suite.finished ? palette_du_theme(theme).muted : couleur_phase(theme, suite.phase, &cfg);
    // Only the latest phase end is worth telling once the quiet is over.
    retenue_.reset();
    // The sound and the sentence are dropped for good here; only the message and the glow colour
    // are kept for later.
    if (calme_demande()) {
        retenue_ = Retenue{message, couleur};
        return;
    }

    play_sound(phase_finie);
    // After the sound, not over it. Sentences wait the same time, so the
    // first one pending is always the one that comes due.
    paroles_.push_back(planificateur_.apres(DELAI_PAROLE_MS, [this, phrase] {
        // Removes its own id before speaking, so that the list holds only sentences still to come.
        paroles_.erase(paroles_.begin());
        speak(phrase);
    }));
    notify(message);
    glow_.start(couleur);
    raise_window();
}

bool Alertes::calme_demande() {
    const Calme calme = services_.calme();
    return calme.ne_pas_deranger || (calme.plein_ecran && reglages_.cfg().booleen(cles::discret_plein_ecran));
}

// The time is noted even when the answer is still "quiet", which is what spaces the questions:
// after one at 100.0, a call at 104.9 returns at once and one at 105.0 asks again. Without a held
// alert the desktop is not asked at all.
void Alertes::reprendre_si_calme(double maintenant) {
    if (!retenue_ || maintenant - derniere_question_ < ECART_QUESTIONS_CALME) return;
    derniere_question_ = maintenant;
    if (calme_demande()) return;
    // Copied before the reset, which destroys the held value.
    const Retenue r = *retenue_;
    retenue_.reset();
    notify(r.message);
    glow_.start(r.couleur);
    raise_window();
}

// A forced trial gets past the voice option but not past the silence during calls. The call test,
// which queries the system, runs only when that option is on.
void Alertes::speak(const std::string& texte) {
    const Config& cfg = reglages_.cfg();
    if (!cfg.booleen(cles::voice) && !voix_forcee_) return;
    if (cfg.booleen(cles::silence_appel) && en_appel()) return;
    services_.dire(texte, cfg.texte(cles::voix), get_langue());
}

void Alertes::play_sound(const std::string& phase_finie) {
    if (!services_.jouer_son(phase_finie == "work")) QApplication::beep();
}

void Alertes::notify(const std::string& message, const std::string& titre) { services_.notifier(message, titre); }

void Alertes::raise_window() {
    QWidget* w = fenetre_;
    if (!w) return;
    // Back from the task bar, or from folded away.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    au_dessus(true);
    // A second raise restarts the delay: raised at 0 and again at 800 ms, the window is released
    // at 2000 ms, not at 1200.
    if (relache_) planificateur_.annuler(*relache_);
    relache_ = planificateur_.apres(DUREE_AU_DESSUS_MS, [this] {
        relache_.reset();
        au_dessus(false);
    });
}

// On the native window only: changing the widget's flags would hide it and
// create it again, which a raise must not do.
void Alertes::au_dessus(bool actif) {
    QWidget* w = fenetre_;
    // A widget has no native window handle until that window has been created.
    if (!w || !w->windowHandle()) return;
    w->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, actif);
}

void Alertes::set_awake(bool actif) {
    // With the option off this still calls the service, with false, so a request already made is
    // withdrawn.
    services_.garder_eveil(actif && reglages_.cfg().booleen(cles::awake), t("opt_awake_titre"));
}

void Alertes::stop_glow() {
    // The user acted on the timer: a waiting alert has nothing left to say.
    retenue_.reset();
    glow_.stop();
}

std::string Alertes::application_au_premier_plan() { return services_.application_au_premier_plan(); }

bool Alertes::en_appel() { return est_application_appel(application_au_premier_plan()) || services_.micro_en_usage(); }

std::vector<std::string> Alertes::voix_francaises() { return services_.voix_francaises(); }

// The empty first entry is there even when no voice is found, so the list is never empty and
// refresh_voix can subtract one from its size.
const std::vector<std::string>& Alertes::liste_voix() {
    if (!voix_cache_) {
        voix_cache_ = std::vector<std::string>{""};
        for (auto& v : voix_francaises()) voix_cache_->push_back(std::move(v));
    }
    return *voix_cache_;
}

void Alertes::voix_suivante() {
    const auto& liste = liste_voix();
    if (liste.size() <= 1) return;
    // A voice since uninstalled counts as the system's.
    const auto it = std::find(liste.begin(), liste.end(), reglages_.cfg().texte(cles::voix));
    // Steps around the list: with "", A and B, the choice goes from B (index 2) to (2 + 1) % 3 =
    // 0, the system's voice. An unknown voice counts as index 0, so A comes next.
    const std::size_t i = it == liste.end() ? 0 : static_cast<std::size_t>(it - liste.begin());
    reglages_.changer(cles::voix, liste[(i + 1) % liste.size()]);
    refresh_voix();
    essayer_voix();
}

void Alertes::essayer_voix() {
    // The flag needs to last only for this call, because speak tests it before returning.
    voix_forcee_ = true;
    speak(t("parle_pause_terminee_reprise"));
    voix_forcee_ = false;
}

void Alertes::refresh_voix() {
    if (!carte_) return;
    const std::string voix = reglages_.cfg().texte(cles::voix);
    // Leaves out the system's entry, so the card counts only the additional voices.
    const std::size_t n = liste_voix().size() - 1;
    carte_->montrer_voix(voix.empty() ? t("voix_du_systeme") : voix,
                         n == 0 ? t("aucune_voix_fr_supplementaire")
                                : t("cliquer_nom_voix_suivante_n", {{"n", static_cast<long long>(n)}}));
}

void Alertes::actualiser_langue() {
    // Without this test, a change of language would build the voice list on the spot instead of
    // waiting for the background request.
    if (voix_cache_) refresh_voix();
}

}  // namespace korvel
