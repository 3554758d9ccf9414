/*
 * Builds the timer's widgets in two columns and keeps them showing what the engine says.
 * `update_display` takes a set of values from `valeurs_face` and hands each to `draw`, which
 * compares it with `cache_` and calls the writer if it differs. `afficher_fin` and
 * `set_bouton_principal` write directly, past that comparison, so the state of the cache matters
 * when the normal display resumes. Presses on the round buttons leave as signals, and the native
 * title is created when a title is first written.
 */
#include "ui/window/face.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

#include <array>
#include <cmath>
#include <string>

#include "core/identite.h"
#include "core/texte.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "platform/titre_natif.h"
#include "ui/kit/cadran.h"
#include "ui/kit/circle_button.h"
#include "ui/kit/pastille.h"
#include "ui/kit/peinture.h"
#include "ui/window/outils.h"
#include "ui/window/valeurs_face.h"

namespace korvel {

namespace {

// `apply_theme` colours the legend by position in this array, so its order must stay that of
// `legende_`.
constexpr std::array<const char*, 4> PHASES_LEGENDE = {"work", "short", "long", "dej"};
constexpr int ECART_LEGENDE = 12;

}  // namespace

// The object belongs to `colonne_g`, while the buttons and the note belong to `colonne_d`. Nothing
// is added to a column's layout here.
Face::Face(QWidget* colonne_g, QWidget* colonne_d, const Moteur& moteur, const Config& cfg,
           const Habillage& h)
    : QObject(colonne_g), moteur_(moteur), cfg_(cfg) {
    ligne_phase_ = new QWidget(colonne_g);
    auto* lp = new QHBoxLayout(ligne_phase_);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->setSpacing(7);
    phase_pastille_ = new Pastille(ligne_phase_, 8);
    phase_label_ = etiquette(ligne_phase_, texte(13, "bold"), Qt::AlignLeft | Qt::AlignVCenter);
    phase_label_->setObjectName("phase_label");
    lp->addWidget(phase_pastille_, 0, Qt::AlignVCenter);
    lp->addWidget(phase_label_, 0, Qt::AlignVCenter);

    canvas_ = new Cadran(colonne_g, h.pal);
    canvas_->setObjectName("canvas");

    legende_ligne_ = new QWidget(colonne_g);
    auto* grille = new QGridLayout(legende_ligne_);
    // Each cell keeps 12 to its right; as much on the left centres the legend on the clock.
    grille->setContentsMargins(ECART_LEGENDE, 0, 0, 0);
    grille->setHorizontalSpacing(0);
    grille->setVerticalSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto* cellule = new QWidget(legende_ligne_);
        auto* cl = new QHBoxLayout(cellule);
        cl->setContentsMargins(0, 3, ECART_LEGENDE, 3);
        cl->setSpacing(5);
        auto* point = new Pastille(cellule, 7);
        auto* nom = etiquette(cellule, texte(11), Qt::AlignLeft | Qt::AlignVCenter);
        const char* phase = PHASES_LEGENDE[static_cast<std::size_t>(i)];
        textes_.lier([phase] { return libelle_phase(phase); }, [nom](const std::string& s) { nom->setText(qs(s)); });
        cl->addWidget(point, 0, Qt::AlignVCenter);
        cl->addWidget(nom, 0, Qt::AlignVCenter);
        cl->addStretch(1);
        // Filled row by row: "work" lands at (0,0), "short" at (0,1), "long" at (1,0) and "dej" at
        // (1,1).
        grille->addWidget(cellule, i / 2, i % 2, Qt::AlignLeft);
        legende_.emplace_back(point, nom);
    }

    buttons_ = new QWidget(colonne_d);
    auto* rangee = new QHBoxLayout(buttons_);
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->setSpacing(0);
    // `membre` is the address that receives the new button, and `signal` the member function
    // emitted on a press.
    struct Def {
        CircleButton** membre;
        const char* nom;
        const char* picto;
        int diametre;
        bool primaire;
        const char* cle;
        void (Face::*signal)();
    };
    // Locals are enough for these two: once built they are reached through `boutons_ronds_`.
    CircleButton* reset_btn = nullptr;
    CircleButton* skip_btn = nullptr;
    const Def defs[] = {
        {&reset_btn, "reset_btn", "reset", 44, false, "bouton_reset", &Face::reset_demande},
        {&start_btn_, "start_btn", "lecture", 60, true, "bouton_demarrer", &Face::toggle_demande},
        {&skip_btn, "skip_btn", "suivant", 44, false, "bouton_passer", &Face::skip_demande},
    };
    for (const auto& d : defs) {
        auto* cellule = new QWidget(buttons_);
        auto* cl = new QVBoxLayout(cellule);
        cl->setContentsMargins(8, 0, 8, 0);
        cl->setSpacing(6);
        *d.membre = new CircleButton(
            cellule, d.picto, [this, s = d.signal] { emit(this->*s)(); }, h.pal, d.primaire, d.diametre);
        (*d.membre)->setObjectName(d.nom);
        auto* legende_btn = etiquette(cellule, texte(10));
        // A screen reader says what the caption says.
        textes_.lier(d.cle, [legende_btn, bouton = *d.membre](const std::string& s) {
            legende_btn->setText(qs(s));
            bouton->setAccessibleName(qs(s));
        });
        cl->addWidget(*d.membre, 0, Qt::AlignHCenter);
        cl->addWidget(legende_btn, 0, Qt::AlignHCenter);
        // The buttons are 44 and 60 across; aligning the cells at the bottom puts their captions
        // on one line.
        rangee->addWidget(cellule, 0, Qt::AlignBottom);
        boutons_ronds_.emplace_back(*d.membre, legende_btn);
    }
    // Index 1 is the start button because it is second in `defs`; reordering that table would move
    // the label.
    start_btn_label_ = boutons_ronds_[1].second;
    start_btn_label_->setObjectName("start_btn_label");

    long_note_ = etiquette(colonne_d, texte(10));
    long_note_->setObjectName("long_note");
}

// Defined here, where `TitreNatif` is a complete type: the header only declares it, and
// `unique_ptr` needs the full type to delete it.
Face::~Face() = default;

// A slot not yet in the cache counts as changed. The value is recorded before `ecrire` runs, so
// the cache already agrees with what is being written.
void Face::draw(std::string_view slot, const std::string& valeur,
                const std::function<void(const std::string&)>& ecrire) {
    auto it = cache_.find(slot);
    if (it != cache_.end() && it->second == valeur) return;
    cache_.insert_or_assign(std::string(slot), valeur);
    ecrire(valeur);
}

void Face::update_display() {
    const ValeursFace f = valeurs_face(moteur_, cfg_, moteur_.bureau_actif());
    // Updated before the visibility tests, so the other views read the current clock even while
    // this window is hidden.
    clock_text_ = f.clock;
    QWidget* fenetre = canvas_->window();
    const QWindow* natif = fenetre->windowHandle();
    // Being visible to Qt is not enough: the native window must exist and be exposed, which
    // excludes one that is shown but not on screen.
    const bool a_l_ecran = fenetre->isVisible() && natif && natif->isExposed();
    // The title is written while something shows it: the window, or the task
    // bar of a minimised window. A withdrawn window gets it back in on_shown.
    if (!moteur_.finished() && (a_l_ecran || fenetre->isMinimized() || !natif))
        draw("title", f.title, [this, &f](const std::string& v) { poser_titre(v, f.title_fixe); });
    // Nothing else is drawn for a window that is not on screen: on_shown
    // catches up when it comes back.
    if (!a_l_ecran) return;
    draw("clock", f.clock, [this](const std::string& v) { dessine_horloge(v); });
    // Once the timer has finished, the phase, the cycle and the arc belong to `afficher_fin`;
    // drawing them here would overwrite its message.
    if (!moteur_.finished()) {
        draw("phase", f.phase, [this](const std::string& v) {
            phase_label_->setText(qs(v));
            canvas_->set_phase(v);
        });
        draw("cycle", f.cycle, [this](const std::string& v) { canvas_->set_cycle(v); });
        // The extent moves by half degrees: its count of them stands for it in the cache.
        draw("arc", std::to_string(std::lround(f.arc * 2)), [this, e = f.arc](const std::string&) { canvas_->set_arc(e); });
    }
    draw("long_note", f.long_note, [this](const std::string& v) { long_note_->setText(qs(v)); });
}

void Face::dessine_horloge(const std::string& texte_horloge) { canvas_->set_horloge(texte_horloge); }

void Face::set_bouton_principal(Glyphe glyphe, std::string_view cle) {
    start_btn_->set_glyphe(glyphe == Glyphe::Lecture ? "lecture" : "pause");
    // Kept so that `actualiser_langue` can write the caption again; the binding made in the
    // constructor only knows "bouton_demarrer".
    cle_bouton_ = cle;
    start_btn_label_->setText(qs(t(cle)));
    start_btn_->setAccessibleName(start_btn_label_->text());
}

// Apart from the title, these writes do not touch the cache, whose slots keep the values from
// before the end. Whoever resumes the normal display has to empty it, or a value equal to the
// cached one would not be drawn again.
void Face::afficher_fin(bool bureau) {
    fin_bureau_ = bureau;
    set_titre(std::string(APP_NAME) + " - " + minuscules(t("phase_terminee")));
    dessine_horloge("00:00");
    canvas_->set_cycle(t(bureau ? "a_demain" : "toutes_sessions_faites"));
    canvas_->set_arc(0);
    phase_label_->setText(qs(t(bureau ? "phase_journee_terminee" : "phase_terminee")));
    canvas_->set_phase(t(bureau ? "phase_journee_terminee" : "phase_terminee"));
}

void Face::set_titre(const std::string& titre) {
    // Recorded by hand because this path skips `draw`; the next update then compares against the
    // title really shown.
    cache_.insert_or_assign("title", titre);
    poser_titre(titre);
}

void Face::poser_titre(const std::string& titre, const std::string& fixe) {
    titre_natif().poser(qs(titre), qs(fixe));
    // The native title may bypass Qt's: a screen reader hears the window by this name.
    canvas_->window()->setAccessibleName(qs(titre));
}

// Does not create the native title, so the answer is an empty string until a title has been
// written.
QString Face::titre() const { return titre_natif_ ? titre_natif_->titre() : QString(); }

TitreNatif& Face::titre_natif() {
    // Made on first use: by then the face sits in its window.
    if (!titre_natif_) titre_natif_ = std::make_unique<TitreNatif>(canvas_->window());
    return *titre_natif_;
}

// Forgets five slots so that `draw` writes them even if their values are unchanged. The note's
// slot is kept, so the note is rewritten only when its text differs.
void Face::on_shown() {
    for (const char* slot : {"title", "clock", "phase", "cycle", "arc"}) {
        if (auto it = cache_.find(slot); it != cache_.end()) cache_.erase(it);
    }
    update_display();
}

void Face::actualiser_langue() {
    // This rereading puts "bouton_demarrer" back on the main button, whatever it showed. The two
    // lines below restore the right caption and accessible name, so they must follow it.
    textes_.relire();
    // The face's own texts are written now rather than at the next command.
    start_btn_label_->setText(qs(t(cle_bouton_)));
    start_btn_->setAccessibleName(start_btn_label_->text());
    // `update_display` leaves the end texts alone once the timer has finished, so they are
    // translated here, with the same office-day variant as before.
    if (moteur_.finished()) afficher_fin(fin_bureau_);
    on_shown();
}

void Face::apply_theme(const Habillage& h, bool reduce_motion) {
    phase_pastille_->set_couleurs(h.pal.bg, h.accent);
    encrer(phase_label_, h.accent);
    canvas_->set_couleurs(h.pal.bg, h.pal.track, h.accent, h.pal.text, h.pal.muted);
    for (std::size_t i = 0; i < legende_.size(); ++i) {
        legende_[i].first->set_couleurs(h.pal.bg, h.couleur(PHASES_LEGENDE[i]));
        encrer(legende_[i].second, h.pal.muted);
    }
    for (auto& [bouton, legende_btn] : boutons_ronds_) {
        // Set before `apply_theme`, so the button already has the motion setting when it takes its
        // colours.
        bouton->reduce_motion = reduce_motion;
        bouton->apply_theme(h.pal, h.accent);
        encrer(legende_btn, h.pal.muted);
    }
    encrer(long_note_, h.pal.muted);
}

}  // namespace korvel
