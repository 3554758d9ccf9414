#include "app/korvel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/instance.h"
#include "core/face.h"
#include "i18n/strings.h"

namespace korvel {

namespace {

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int PERIODE_VEILLE_MS = 1000;

}  // namespace

Korvel::Korvel(std::filesystem::path home, Horloge& horloge, Planificateur& planificateur)
    : home_(std::move(home)), horloge_(horloge), planificateur_(planificateur) {
    // 1. The root window stays hidden until the window is built.
    hide();
    // 2. Settings and language.
    cfg = load_config(home_);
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
    win->show();
}

Korvel::~Korvel() {
    if (veille_id_) planificateur_.annuler(*veille_id_);
    for (auto id : differes_) planificateur_.annuler(id);
    if (moteur) moteur->cancel_tick();
}

void Korvel::choisir_fenetre() {
    win = this;
    win->setWindowTitle(APP_NAME);
}

void Korvel::init_etat() {
    moteur = std::make_unique<Moteur>(cfg, horloge_, planificateur_, *this);
    moteur->phase = "work";
    moteur->sessions_total = 4;
    journal = std::make_unique<Journal>(home_);
    charger_contenus();
    absence_cumul = 0.0;
    absence_sonde = 0.0;
    moteur->session = 1;
    moteur->last_tick = horloge_.maintenant();
}

void Korvel::charger_contenus() {}

void Korvel::_build_ui() {
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(32, 28, 32, 28);
    colonne->setSpacing(10);
    phase_label_ = new QLabel(this);
    horloge_label_ = new QLabel(this);
    cycle_text_ = new QLabel(this);
    long_note_ = new QLabel(this);
    start_btn_ = new QPushButton(this);
    // The window's own keys drive the timer; a focused button would eat Space.
    start_btn_->setFocusPolicy(Qt::NoFocus);
    QFont grand = horloge_label_->font();
    grand.setPointSize(44);
    grand.setBold(true);
    horloge_label_->setFont(grand);
    for (QLabel* l : {phase_label_, horloge_label_, cycle_text_, long_note_}) {
        l->setAlignment(Qt::AlignHCenter);
        colonne->addWidget(l);
    }
    colonne->addWidget(start_btn_, 0, Qt::AlignHCenter);
    connect(start_btn_, &QPushButton::clicked, this, [this] { moteur->toggle(); });
    setFixedSize(680, 320);
}

void Korvel::demarrer_overlay() {}
void Korvel::demarrer_barre() {}

void Korvel::brancher_raccourcis() { setFocusPolicy(Qt::StrongFocus); }

void Korvel::taches_differees() {
    differes_.push_back(planificateur_.apres(150, [this] { first_paint(); }));
    differes_.push_back(planificateur_.apres(220, [this] { ajuster_hauteur(); }));
    veille_id_ = planificateur_.apres(PERIODE_VEILLE_MS, [this] { veille_signal(); });
}

void Korvel::first_paint() {
    vider_cache_affichage();
    update_display();
}

void Korvel::ajuster_hauteur() {}
void Korvel::mesurer_absence() {}
void Korvel::suivre_plan_a_larret() {}
void Korvel::refresh_stats() {}
void Korvel::refresh_programme() {}
void Korvel::montrer_accueil() {}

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
    if (moteur->running) log_phase(false, false);
    // Shortcut, glow, pointer poll, menu-bar pump and item, floating timer: none yet.
    save_config(cfg, home_);
    set_awake(false);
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
    if (event->isAutoRepeat() || mods != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space: moteur->toggle(); break;
    case Qt::Key_R: moteur->reset(); break;
    case Qt::Key_S: moteur->skip(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void Korvel::draw(const std::string& slot, const std::string& valeur,
                  const std::function<void(const std::string&)>& ecrire) {
    auto it = cache_.find(slot);
    if (it != cache_.end() && it->second == valeur) return;
    cache_[slot] = valeur;
    ecrire(valeur);
}

void Korvel::update_display() {
    if (!moteur || !phase_label_) return;
    const ValeursFace f = valeurs_face(*moteur, cfg, bureau_actif());
    clock_text = f.clock;
    if (!moteur->finished) draw("title", f.title, [this](const std::string& v) { setWindowTitle(q(v)); });
    draw("clock", f.clock, [this](const std::string& v) { horloge_label_->setText(q(v)); });
    if (!moteur->finished) {
        draw("phase", f.phase, [this](const std::string& v) { phase_label_->setText(q(v)); });
        draw("cycle", f.cycle, [this](const std::string& v) { cycle_text_->setText(q(v)); });
    }
    draw("long_note", f.long_note, [this](const std::string& v) { long_note_->setText(q(v)); });
}

void Korvel::vider_cache_affichage() { cache_.clear(); }

void Korvel::set_bouton_principal(Glyphe glyphe, const std::string& libelle) {
    if (!start_btn_) return;
    start_btn_->setText(q((glyphe == Glyphe::Lecture ? "\u25B6  " : "\u275A\u275A  ") + libelle));
}

void Korvel::afficher_fin(const std::string& libelle, const std::string& ligne) {
    if (!phase_label_) return;
    horloge_label_->setText("00:00");
    phase_label_->setText(q(libelle));
    cycle_text_->setText(q(ligne));
}

void Korvel::set_titre(const std::string& titre) {
    cache_["title"] = titre;
    win->setWindowTitle(q(titre));
}

void Korvel::note_phase(const std::string& phase) {
    const double maintenant = horloge_.maintenant();
    if (journal->note_phase(phase, maintenant, moteur->total)) {
        absence_cumul = 0.0;
        absence_sonde = maintenant;
    }
    maj_panneau_pause();
}

void Korvel::log_phase(bool terminee, bool sautee) {
    ContexteEntree ctx;
    ctx.bureau = bureau_actif();
    ctx.absence_cumul = absence_cumul;
    ctx.intention = intention_texte();
    if (journal->log_phase(horloge_.maintenant(), terminee, sautee, ctx)) {
        absence_cumul = 0.0;
        refresh_stats();
    }
}

bool Korvel::phase_ouverte() const { return journal->phase_ouverte(); }
void Korvel::oublier_phase() { journal->oublier_phase(); }
std::string Korvel::intention_texte() const { return {}; }

// The colours, the break panel, the alerts, the office day and the duration
// controls arrive with their subsystems.
void Korvel::apply_theme() {}
void Korvel::maj_panneau_pause() {}
void Korvel::alert(const std::string&, bool) {}
void Korvel::set_awake(bool) {}
void Korvel::stop_glow() {}
void Korvel::annoncer_bilan() {}
bool Korvel::bureau_actif() const { return false; }
std::optional<int> Korvel::bureau_sync(double) { return std::nullopt; }
void Korvel::refresh_durees() {}
void Korvel::activer_champs_bureau(bool) {}

}  // namespace korvel
