#include "app/korvel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "app/instance.h"
#include "i18n/strings.h"
#include "storage/config.h"

namespace korvel {

namespace {

constexpr int PERIODE_VEILLE_MS = 1000;

}  // namespace

const std::vector<Raccourci>& Korvel::RACCOURCIS() {
    static const std::vector<Raccourci> table = {
        {{Qt::Key_Space}, "rac_espace", "rac_espace_desc", [](Korvel& k) { k.moteur->toggle(); }},
        {{Qt::Key_R}, "R", "rac_r_desc", [](Korvel& k) { k.moteur->reset(); }},
        {{Qt::Key_S}, "S", "rac_s_desc", [](Korvel& k) { k.moteur->skip(); }},
        {{Qt::Key_M}, "M", "rac_m_desc", [](Korvel& k) { k.ramener_minuteur(); }},
        {{Qt::Key_D}, "D", "rac_d_desc", [](Korvel& k) { k.toggle_theme(); }},
        {{Qt::Key_F}, "F", "rac_f_desc", [](Korvel& k) { k.basculer_overlay(); }},
        {{Qt::Key_Comma}, "rac_virgule", "rac_virgule_desc", [](Korvel& k) { k.basculer_reglages(); }},
        {{Qt::Key_Escape}, "rac_echap", "rac_echap_desc", [](Korvel& k) { k.cacher_reglages(); }},
    };
    return table;
}

Korvel::Korvel(std::filesystem::path home, Horloge& horloge, Planificateur& planificateur)
    : home_(std::move(home)), horloge_(horloge), planificateur_(planificateur) {
    // 1. The root window stays hidden until the window is built.
    hide();
    // 2. Settings and language.
    cfg = load_config(home_);
    set_langue(cfg.texte("langue"));
    // 3. Theme.
    theme_name = cfg.booleen("dark") ? "dark" : "light";
    // 4-5. Main window, title, fixed size, close button routed to on_close.
    choisir_fenetre();
    // 6. State: timer, journal, content, break panel.
    init_etat();
    // 7. The menu-bar pump belongs to the macOS menu-bar item.
    // 8. Counter text, reduce-motion preference, screen glow.
    clock_text = "00:00";
    reduce_motion = false;
    // 9. Window content.
    _build_ui();
    // 10. At rest on work session 1.
    moteur->reset();
    // 11-13. Floating timer, menu-bar item, menu-bar-only mode.
    demarrer_overlay();
    demarrer_barre();
    // 14. Colours.
    apply_theme();
    // 15. Key bindings.
    brancher_raccourcis();
    // 16-17. Window shaping and the Dock belong to macOS.
    // 18. Delayed start-up tasks.
    taches_differees();
    // 19. Statistics, programme card, welcome card.
    refresh_stats();
    refresh_programme();
    montrer_accueil();
    _ajuster_maintenant();
    win->show();
    // The keys belong to the window at start, not to the first text field.
    setFocus(Qt::OtherFocusReason);
}

Korvel::~Korvel() {
    qApp->removeEventFilter(this);
    if (veille_id_) planificateur_.annuler(*veille_id_);
    if (_ajust_en_attente) planificateur_.annuler(*_ajust_en_attente);
    for (auto id : differes_) planificateur_.annuler(id);
    if (moteur) moteur->cancel_tick();
}

void Korvel::choisir_fenetre() {
    win = this;
    win->setWindowTitle(APP_NAME);
}

void Korvel::init_etat() {
    moteur = std::make_unique<Moteur>(cfg, horloge_, planificateur_, EcouteursMoteur{.journal = this, .affichage = this});
    journal = std::make_unique<Journal>(home_);
    charger_contenus();
    absence_cumul = 0.0;
    absence_sonde = 0.0;
    pause_visible = false;
}

void Korvel::charger_contenus() {
    Contenus c = load_contenus();
    pauses = std::move(c.pauses);
    conseils = std::move(c.conseils);
    programmes = std::move(c.programmes);
}
void Korvel::demarrer_overlay() {}
void Korvel::demarrer_barre() {}

void Korvel::brancher_raccourcis() {
    setFocusPolicy(Qt::StrongFocus);
    // A click outside the intention field hands the keys back to the window.
    qApp->installEventFilter(this);
}

void Korvel::taches_differees() {
    differes_.push_back(planificateur_.apres(150, [this] { first_paint(); }));
    differes_.push_back(planificateur_.apres(220, [this] { ajuster_hauteur(); }));
    veille_id_ = planificateur_.apres(PERIODE_VEILLE_MS, [this] { veille_signal(); });
}

void Korvel::mesurer_absence() {}
void Korvel::suivre_plan_a_larret() {}
void Korvel::refresh_stats() {}
void Korvel::refresh_programme() {}

void Korvel::sauver_config() { save_config(cfg, home_); }

void Korvel::veille_signal() {
    veille_id_.reset();
    mesurer_absence();
    suivre_plan_a_larret();
    if (consommer_signal(home_)) show_main();
    if (!quitte_) veille_id_ = planificateur_.apres(PERIODE_VEILLE_MS, [this] { veille_signal(); });
}

void Korvel::show_main() {
    win->show();
    win->setWindowState((win->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    win->raise();
    win->activateWindow();
}

void Korvel::on_close() {
    // Without a floating timer there is nothing left to keep the timer in view.
    quit_app();
}

void Korvel::quit_app() {
    if (quitte_) return;
    quitte_ = true;
    if (moteur->running()) log_phase(horloge_.maintenant(), false, false);
    // Shortcut, glow, pointer poll, menu-bar pump and item, floating timer: none yet.
    sauver_config();
    moteur->cancel_tick();
    if (veille_id_) planificateur_.annuler(*veille_id_);
    veille_id_.reset();
    // exit() rather than quit(): quit() asks each window to close, and ours may only fold away.
    QCoreApplication::exit(0);
}

void Korvel::closeEvent(QCloseEvent* event) {
    event->ignore();
    on_close();
}

void Korvel::keyPressEvent(QKeyEvent* event) {
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!event->isAutoRepeat() && mods == Qt::NoModifier) {
        for (const auto& r : RACCOURCIS()) {
            if (std::find(r.touches.begin(), r.touches.end(), event->key()) == r.touches.end()) continue;
            r.action(*this);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool Korvel::eventFilter(QObject* objet, QEvent* event) {
    if (objet == intention_entry) {
        switch (event->type()) {
        case QEvent::FocusIn: intention_focus(); break;
        case QEvent::FocusOut: intention_defocus(); break;
        case QEvent::KeyPress: {
            // Typing goes to the field; Escape and Enter leave it, so that the
            // window's keys work again. Escape does not go on to the home view.
            const int cle = static_cast<QKeyEvent*>(event)->key();
            if (cle == Qt::Key_Escape || cle == Qt::Key_Return || cle == Qt::Key_Enter) {
                setFocus(Qt::OtherFocusReason);
                return true;
            }
            break;
        }
        default: break;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && intention_entry && intention_entry->hasFocus()) {
        auto* w = qobject_cast<QWidget*>(objet);
        if (w && w != intention_entry && w->window() == this && !intention_entry->isAncestorOf(w))
            setFocus(Qt::MouseFocusReason);
    }
    return false;
}

void Korvel::toggle_theme() {
    cfg.set("dark", !cfg.booleen("dark"));
    theme_name = cfg.booleen("dark") ? "dark" : "light";
    sauver_config();
    apply_theme();
}

void Korvel::on_switch(const std::string& cle, bool etat) {
    cfg.set(cle, etat);
    sauver_config();
}

// Targets of key bindings whose subsystems come later.
void Korvel::ramener_minuteur() {}
void Korvel::basculer_overlay() {}
void Korvel::basculer_reglages() {}
void Korvel::cacher_reglages() {}

void Korvel::note_phase(const std::string& phase, double instant, double total) {
    if (journal->note_phase(phase, instant, total)) {
        absence_cumul = 0.0;
        absence_sonde = instant;
    }
    maj_panneau_pause();
}

void Korvel::log_phase(double instant, bool terminee, bool sautee) {
    ContexteEntree ctx;
    ctx.bureau = moteur->bureau_actif();
    ctx.absence_cumul = absence_cumul;
    ctx.intention = intention_texte();
    if (journal->log_phase(instant, terminee, sautee, ctx)) {
        absence_cumul = 0.0;
        refresh_stats();
    }
}

bool Korvel::phase_ouverte() const { return journal->phase_ouverte(); }
void Korvel::oublier_phase() { journal->oublier_phase(); }

// The break panel and the office day arrive with their subsystems.
void Korvel::maj_panneau_pause() {}
void Korvel::activer_champs_bureau(bool) {}

}  // namespace korvel
