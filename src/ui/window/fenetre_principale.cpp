#include "ui/window/fenetre_principale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "core/identite.h"
#include "i18n/libelles.h"
#include "storage/reglages.h"
#include "ui/kit/peinture.h"
#include "ui/kit/switch.h"
#include "ui/kit/widget_kit.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/carte_accueil.h"
#include "ui/window/carte_bureau.h"
#include "ui/window/carte_couleurs.h"
#include "ui/window/carte_durees.h"
#include "ui/window/carte_overlay.h"
#include "ui/window/carte_voix.h"
#include "ui/window/entete.h"
#include "ui/window/face.h"
#include "ui/window/intention.h"
#include "ui/window/outils.h"
#include "ui/window/vue_accueil.h"
#include "ui/window/zone_rythmes.h"

namespace korvel {

namespace {

// Deeper than any nesting of the window's elements.
constexpr int TOURS_MISE_EN_PAGE = 32;
// Sooner than any system's delay before a held key repeats (100 ms at the
// quickest a desktop offers, 250 ms on Windows).
constexpr quint64 REPETITION_AU_PLUS_TOT_MS = 80;
// The gap between the header and the settings view.
constexpr int ECART_REGLAGES = 14;

}  // namespace

FenetrePrincipale::FenetrePrincipale(Reglages& reglages, const Moteur& moteur, Planificateur& planificateur,
                                     const ContexteReglages& contexte)
    : reglages_(reglages), moteur_(moteur), planificateur_(planificateur) {
    setWindowTitle(APP_NAME);
    setAutoFillBackground(true);
    const Habillage h = habillage();
    auto* pile = new QVBoxLayout(this);
    // The side margins are the header's, the view's and the actions' own:
    // the view's scroll bar, when there is one, lies in the right margin.
    pile->setContentsMargins(0, 20, 0, 20);
    pile->setSpacing(0);
    // The window's height follows its content; the width never changes.
    pile->setSizeConstraint(QLayout::SetNoConstraint);

    auto* haut = new QWidget(this);
    auto* lh = new QVBoxLayout(haut);
    lh->setContentsMargins(MARGE_FENETRE, 0, MARGE_FENETRE, 0);
    entete_ = new Entete(haut, h);
    lh->addWidget(entete_);
    pile->addWidget(haut);

    defilement_ = new QScrollArea(this);
    defilement_->setObjectName("defilement");
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setWidgetResizable(true);
    defilement_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilement_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The wheel and the keys move the view; the frame itself is no stop for Tab.
    defilement_->setFocusPolicy(Qt::NoFocus);
    corps_ = new QWidget(defilement_);
    corps_->setObjectName("corps");
    auto* lc = new QVBoxLayout(corps_);
    lc->setContentsMargins(MARGE_FENETRE, 0, MARGE_FENETRE, 0);
    lc->setSpacing(0);
    vue_accueil_ = new VueAccueil(corps_, reglages, moteur, h);
    lc->addWidget(vue_accueil_);
    reglages_vue_ = new VueReglages(corps_, reglages, moteur, vue_accueil_->bureau(), contexte, h);
    lc->addWidget(avec_ecart(corps_, reglages_vue_, ECART_REGLAGES));
    cadre_de(reglages_vue_)->hide();
    lc->addStretch(1);
    defilement_->setWidget(corps_);
    pile->addWidget(defilement_);

    pied_ = new QWidget(this);
    pied_->setObjectName("pied");
    auto* lp = new QVBoxLayout(pied_);
    lp->setContentsMargins(MARGE_FENETRE, 0, MARGE_FENETRE, 0);
    lp->setSpacing(0);
    pile->addWidget(pied_);
    pile->addStretch(1);
    // Whatever takes the keyboard stays in sight, arrows included.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* w) {
        if (w && corps_->isAncestorOf(w)) defilement_->ensureWidgetVisible(w, 0, 12);
    });

    ZoneRythmes& rythmes = vue_accueil_->rythmes();
    Face& face = vue_accueil_->face();
    connect(entete_, &Entete::reduire_demande, this, &FenetrePrincipale::reduire_demande);
    connect(entete_, &Entete::quitter_demande, this, &FenetrePrincipale::quitter_demande);
    connect(entete_, &Entete::reglages_demandes, this, &FenetrePrincipale::basculer_reglages);
    connect(reglages_vue_, &VueReglages::hauteur_changee, this, &FenetrePrincipale::ajuster_hauteur);
    connect(reglages_vue_, &VueReglages::remise_demandee, this, &FenetrePrincipale::reset_demande);
    connect(reglages_vue_, &VueReglages::groupe_montre, this, [this] {
        if (reglages_ouverts()) forcer_repeinture();
    });
    connect(&vue_accueil_->bureau(), &BureauUi::horaires_demandes, this, &FenetrePrincipale::ouvrir_horaires_bureau);
    connect(&reglages_vue_->bureau(), &CarteBureau::clavier_rendu, this, [this] { setFocus(Qt::OtherFocusReason); });
    connect(&reglages_vue_->couleurs(), &CarteCouleurs::couleurs_changees, this, &FenetrePrincipale::apply_theme);
    connect(&reglages_vue_->voix(), &CarteVoixReglages::voix_suivante_demandee, this,
            &FenetrePrincipale::voix_suivante_demandee);
    connect(&reglages_vue_->voix(), &CarteVoixReglages::essai_demande, this, &FenetrePrincipale::essai_voix_demande);
    connect(reglages_vue_, &VueReglages::lien_demande, this, &FenetrePrincipale::lien_demande);
    connect(&reglages_vue_->overlay(), &CarteOverlay::ramener_demande, this,
            &FenetrePrincipale::ramener_minuteur_demande);
    connect(&reglages_vue_->overlay(), &CarteOverlay::theme_demande, this, &FenetrePrincipale::toggle_theme);
    connect(&reglages_vue_->overlay(), &CarteOverlay::langue_demandee, this, &FenetrePrincipale::langue_demandee);
    connect(&face, &Face::toggle_demande, this, &FenetrePrincipale::toggle_demande);
    connect(&face, &Face::reset_demande, this, &FenetrePrincipale::reset_demande);
    connect(&face, &Face::skip_demande, this, &FenetrePrincipale::skip_demande);
    connect(&rythmes, &ZoneRythmes::remise_demandee, this, &FenetrePrincipale::reset_demande);
    connect(&rythmes, &ZoneRythmes::hauteur_changee, this, &FenetrePrincipale::ajuster_hauteur);
    connect(&vue_accueil_->bureau(), &BureauUi::remise_demandee, this, &FenetrePrincipale::reset_demande);
    connect(&vue_accueil_->bureau(), &BureauUi::hauteur_changee, this, &FenetrePrincipale::ajuster_hauteur);
    connect(&vue_accueil_->accueil(), &CarteAccueil::hauteur_changee, this, &FenetrePrincipale::ajuster_hauteur);
    Intention& intention = vue_accueil_->intention();
    connect(&intention, &Intention::hauteur_changee, this, &FenetrePrincipale::ajuster_hauteur);
    connect(&intention, &Intention::clavier_rendu, this, [this] { setFocus(Qt::OtherFocusReason); });

    rythmes.refresh_rythmes();
    rythmes.refresh_rapide();
    setFixedWidth(LARGEUR_FENETRE);
    setFocusPolicy(Qt::StrongFocus);
    // The window holds the keys until Tab gives them to a control: when it
    // comes forward, Qt hands the focus back to whoever had it last.
    setFocus(Qt::OtherFocusReason);
    // A click outside the intention field hands the keys back to the window.
    qApp->installEventFilter(this);
}

FenetrePrincipale::~FenetrePrincipale() {
    qApp->removeEventFilter(this);
    if (ajustement_en_attente_) planificateur_.annuler(*ajustement_en_attente_);
}

Habillage FenetrePrincipale::habillage() const {
    Habillage h;
    h.theme = reglages_.cfg().booleen(cles::dark) ? "dark" : "light";
    h.pal = palette_du_theme(h.theme);
    h.cfg = &reglages_.cfg();
    h.accent = h.couleur(moteur_.phase());
    return h;
}

void FenetrePrincipale::apply_theme() {
    const Habillage h = habillage();
    encrer(this, h.pal.text, h.pal.bg);
    encrer(defilement_->viewport(), h.pal.text, h.pal.bg);
    encrer(corps_, h.pal.text, h.pal.bg);
    // The scroll bar, when there is one, in the theme's colours rather than the style's.
    QPalette barre = defilement_->verticalScrollBar()->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Light, QPalette::Midlight})
        barre.setColor(role, qcouleur(h.pal.bg));
    for (auto role : {QPalette::Button, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        barre.setColor(role, qcouleur(h.pal.elevated));
    defilement_->verticalScrollBar()->setPalette(barre);
    WidgetKit::poser_couleurs_focus(this, h.accent, h.pal.bg);
    entete_->apply_theme(h);
    vue_accueil_->apply_theme(h, reduce_motion);
    reglages_vue_->apply_theme(h);
    emit theme_applique(h);
}

void FenetrePrincipale::set_reduce_motion(bool reduire) {
    reduce_motion = reduire;
    // Every switch, the settings' too, jumps rather than slides when the system asks.
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* s = dynamic_cast<Switch*>(w)) s->reduce_motion = reduire;
}

void FenetrePrincipale::actualiser_langue() {
    entete_->actualiser_langue();
    vue_accueil_->actualiser_langue();
    reglages_vue_->actualiser_langue();
    apply_theme();
    // New texts, new widths and heights.
    forcer_repeinture();
}

void FenetrePrincipale::toggle_theme() {
    reglages_.changer(cles::dark, !reglages_.cfg().booleen(cles::dark));
    apply_theme();
}

void FenetrePrincipale::ajuster_hauteur() {
    if (ajustement_en_attente_) return;
    ajustement_en_attente_ = planificateur_.apres(0, [this] { ajuster_maintenant(); });
}

void FenetrePrincipale::ajuster_maintenant() {
    ajustement_en_attente_.reset();
    QLayout* l = layout();
    // Shown and hidden elements, and text grown deep in a card, reach the top
    // layout through posted layout requests, one level of nesting per round:
    // a request handled posts the next one up, which the same round leaves
    // for later. Rounds go on until one handles none.
    const auto mettre_en_page = [this] {
        for (int tour = 0; tour < TOURS_MISE_EN_PAGE; ++tour) {
            const int avant = requetes_mise_en_page_;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (requetes_mise_en_page_ == avant) break;
        }
    };
    mettre_en_page();
    // Everything but the view: the margins, the header, the break's actions.
    const int autour = l->contentsMargins().top() + l->contentsMargins().bottom() +
                       entete_->parentWidget()->sizeHint().height() +
                       (pied_->isVisibleTo(this) ? pied_->sizeHint().height() : 0);
    const int place = std::max(0, hauteur_disponible() - autour);
    // The settings keep one height whichever section is shown, within the screen.
    if (reglages_ouverts() && reglages_vue_->tenir_hauteur(place - ECART_REGLAGES)) mettre_en_page();
    QLayout* lc = corps_->layout();
    lc->activate();
    const int vue = lc->hasHeightForWidth() ? lc->totalHeightForWidth(LARGEUR_FENETRE) : lc->totalSizeHint().height();
    const bool defile = vue > place;
    defilement_->setVerticalScrollBarPolicy(defile ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The scroll bar takes its width from the right margin, not from the content.
    const int barre = defile ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, defilement_) : 0;
    lc->setContentsMargins(MARGE_FENETRE, 0, std::max(0, MARGE_FENETRE - barre), 0);
    defilement_->setFixedHeight(defile ? place : vue);
    l->activate();
    const int hauteur = l->hasHeightForWidth() ? l->totalHeightForWidth(LARGEUR_FENETRE) : l->totalSizeHint().height();
    ++ajustements_;
    setFixedSize(LARGEUR_FENETRE, hauteur);
}

int FenetrePrincipale::hauteur_disponible() const {
    if (hauteur_disponible_) return *hauteur_disponible_;
    const QScreen* ecran = screen();
    if (!ecran) return QWIDGETSIZE_MAX;
    // The frame the window manager adds, once the window has one.
    const int cadre = isVisible() ? std::max(0, frameGeometry().height() - geometry().height()) : 0;
    return ecran->availableGeometry().height() - cadre;
}

void FenetrePrincipale::set_hauteur_disponible(std::optional<int> hauteur) {
    hauteur_disponible_ = hauteur;
    ajuster_hauteur();
}

bool FenetrePrincipale::defile() const { return defilement_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; }

void FenetrePrincipale::poser_panneau(QWidget* panneau, QWidget* actions) {
    vue_accueil_->poser_panneau(panneau);
    if (!actions) return;
    actions->setParent(pied_);
    pied_->layout()->addWidget(actions);
}

void FenetrePrincipale::suivre_ecran(QScreen* ecran) {
    if (ecran == ecran_suivi_) return;
    if (ecran_suivi_) disconnect(ecran_suivi_, nullptr, this, nullptr);
    ecran_suivi_ = ecran;
    if (ecran) {
        connect(ecran, &QScreen::availableGeometryChanged, this, &FenetrePrincipale::ajuster_hauteur);
        connect(ecran, &QScreen::logicalDotsPerInchChanged, this, &FenetrePrincipale::ajuster_hauteur);
    }
    ajuster_hauteur();
}

void FenetrePrincipale::update_display() {
    vue_accueil_->face().update_display();
    // The clock is not on screen during a break: the header carries it,
    // while the window shows it (on_shown catches up).
    if (panneau_ouvert_ && windowHandle() && windowHandle()->isExposed()) maj_entete();
}

void FenetrePrincipale::set_panneau_ouvert(bool ouvert) {
    panneau_ouvert_ = ouvert;
    vue_accueil_->montrer_colonnes(!ouvert);
    maj_entete();
    update();
    ajuster_hauteur();
}

void FenetrePrincipale::maj_entete() {
    entete_->maj_entete(panneau_ouvert_ ? libelle_phase(moteur_.phase()) + " · " + vue_accueil_->face().clock_text()
                                        : std::string());
}
void FenetrePrincipale::vider_cache_affichage() { vue_accueil_->face().vider_cache_affichage(); }

void FenetrePrincipale::set_bouton_principal(Glyphe glyphe, std::string_view cle) {
    vue_accueil_->face().set_bouton_principal(glyphe, cle);
}

void FenetrePrincipale::afficher_fin(bool bureau) { vue_accueil_->face().afficher_fin(bureau); }
void FenetrePrincipale::set_titre(const std::string& titre) { vue_accueil_->face().set_titre(titre); }
void FenetrePrincipale::refresh_durees() { reglages_vue_->durees().refresh_durees(); }
std::string FenetrePrincipale::intention_texte() const { return vue_accueil_->intention().intention_texte(); }

bool FenetrePrincipale::reglages_ouverts() const { return !cadre_de(reglages_vue_)->isHidden(); }

void FenetrePrincipale::montrer_reglages() {
    if (reglages_ouverts()) return;
    vue_accueil_->hide();
    pied_->hide();
    cadre_de(reglages_vue_)->show();
    entete_->set_reglages_ouverts(true);
    forcer_repeinture();
}

void FenetrePrincipale::cacher_reglages() {
    if (!reglages_ouverts()) return;
    cadre_de(reglages_vue_)->hide();
    vue_accueil_->show();
    pied_->show();
    entete_->set_reglages_ouverts(false);
    forcer_repeinture();
}

void FenetrePrincipale::basculer_reglages() {
    if (reglages_ouverts())
        cacher_reglages();
    else
        montrer_reglages();
}

void FenetrePrincipale::forcer_repeinture() {
    // Qt repaints what was laid out again; the window takes its new height at once.
    ajuster_maintenant();
    update();
}

void FenetrePrincipale::ouvrir_horaires_bureau() {
    montrer_reglages();
    reglages_vue_->montrer_groupe("minuteur");
    reglages_vue_->bureau().focaliser_arrivee();
}

void FenetrePrincipale::first_paint() {
    vider_cache_affichage();
    update_display();
    // Painted in place: hidden and shown again, the window would blink, a
    // window manager might place it anew and a key typed meanwhile be lost.
    if (isVisible()) {
        repaint();
        raise();
    }
}

void FenetrePrincipale::on_shown() {
    vue_accueil_->face().on_shown();
    if (panneau_ouvert_) maj_entete();
}

void FenetrePrincipale::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The native window exists from the first show: its exposure tells when it is really on screen.
    if (QWindow* natif = windowHandle(); natif && !expose_suivie_) {
        natif->installEventFilter(this);
        expose_suivie_ = true;
        connect(natif, &QWindow::screenChanged, this, &FenetrePrincipale::suivre_ecran);
        suivre_ecran(natif->screen());
    }
    on_shown();
}

void FenetrePrincipale::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit fermeture_demandee();
}

bool FenetrePrincipale::repetition(const QKeyEvent& event) const {
    if (!event.isAutoRepeat()) return false;
    // X11 has no repeat flag: Qt takes a release followed at once by a press
    // of the same key at the same time for a held key. Two presses that piled
    // up while the window was busy (opening the break panel on a loaded
    // machine), or that a tool sent without a time, look just the same. A
    // held key repeats only after the system's delay: sooner than that, the
    // press is one of its own.
    if (event.key() != touche_) return true;
    const quint64 t = event.timestamp();
    const quint64 ecart = t > touche_instant_ ? t - touche_instant_ : touche_instant_ - t;
    return ecart >= REPETITION_AU_PLUS_TOT_MS;
}

void FenetrePrincipale::keyPressEvent(QKeyEvent* event) {
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::NoModifier && !repetition(*event)) {
        for (const auto& r : RACCOURCIS()) {
            if (std::find(r.touches.begin(), r.touches.end(), event->key()) == r.touches.end()) continue;
            touche_ = event->key();
            touche_instant_ = event->timestamp();
            agir(r.action);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

std::vector<QWidget*> FenetrePrincipale::ordre_de_lecture() const {
    struct Place {
        QWidget* w;
        QRect r;
    };
    std::vector<Place> places;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(this) || !w->isEnabled() || w->window() != this)
            continue;
        places.push_back({w, QRect(w->mapTo(this, QPoint(0, 0)), w->size())});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.r.top() < b.r.top(); });
    // A line gathers what stands beside its first element: a middle within
    // its height. The round buttons, aligned on their bottoms, make one line.
    std::vector<QWidget*> ordre;
    for (std::size_t debut = 0; debut < places.size();) {
        const QRect tete = places[debut].r;
        std::size_t fin = debut + 1;
        while (fin < places.size() && places[fin].r.center().y() <= tete.bottom()) ++fin;
        std::stable_sort(places.begin() + static_cast<std::ptrdiff_t>(debut),
                         places.begin() + static_cast<std::ptrdiff_t>(fin),
                         [](const Place& a, const Place& b) { return a.r.left() < b.r.left(); });
        for (std::size_t i = debut; i < fin; ++i) ordre.push_back(places[i].w);
        debut = fin;
    }
    return ordre;
}

bool FenetrePrincipale::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> ordre = ordre_de_lecture();
    if (ordre.empty()) return false;
    QWidget* courant = focusWidget();
    if (courant && courant != this && !courant->isVisible()) {
        // The control went away with what it stood in: the keys go back to
        // the window, whose single letters then act again.
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const auto ici = std::find(ordre.begin(), ordre.end(), courant);
    QWidget* cible = nullptr;
    if (ici == ordre.end())
        cible = next ? ordre.front() : ordre.back();
    else if (next)
        cible = std::next(ici) == ordre.end() ? ordre.front() : *std::next(ici);
    else
        cible = ici == ordre.begin() ? ordre.back() : *std::prev(ici);
    cible->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FenetrePrincipale::agir(ActionClavier action) {
    switch (action) {
    case ActionClavier::Toggle: emit toggle_demande(); break;
    case ActionClavier::Reset: emit reset_demande(); break;
    case ActionClavier::Skip: emit skip_demande(); break;
    case ActionClavier::BasculerTheme: toggle_theme(); break;
    case ActionClavier::BasculerReglages: basculer_reglages(); break;
    case ActionClavier::CacherReglages: cacher_reglages(); break;
    default: emit raccourci(action); break;
    }
}

bool FenetrePrincipale::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        ++requetes_mise_en_page_;
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        auto* w = qobject_cast<QWidget*>(objet);
        if (!w || w->window() != this) return false;
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
            clavier_ = w == this ? nullptr : w;
        } else if (w != this && w != clavier_) {
            // Coming forward, Qt hands the focus to the first control when it
            // cannot tell who had it: the keys go back to the window, once
            // Qt is done.
            QMetaObject::invokeMethod(
                this,
                [this, w = QPointer<QWidget>(w)] {
                    if (w && w->hasFocus() && w != clavier_) setFocus(Qt::ActiveWindowFocusReason);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    if (event->type() == QEvent::Expose && objet == windowHandle()) {
        // Back on screen after being minimised or unmapped: show what changed meanwhile.
        const bool expose = windowHandle()->isExposed();
        if (expose && !exposee_) on_shown();
        exposee_ = expose;
        return false;
    }
    QLineEdit* champ = vue_accueil_->intention().champ();
    if (event->type() == QEvent::MouseButtonPress && champ->hasFocus()) {
        auto* w = qobject_cast<QWidget*>(objet);
        if (w && w != champ && w->window() == this && !champ->isAncestorOf(w)) setFocus(Qt::MouseFocusReason);
    }
    return false;
}

std::string FenetrePrincipale::clock_text() const { return vue_accueil_->face().clock_text(); }

CarteVoix& FenetrePrincipale::carte_voix() const { return reglages_vue_->voix(); }

void FenetrePrincipale::montrer_accueil() { vue_accueil_->accueil().montrer_accueil(); }

void FenetrePrincipale::placer_stats(CarteStats* carte) { reglages_vue_->placer_stats(carte); }

void FenetrePrincipale::poser_panneau(QWidget* panneau) { vue_accueil_->poser_panneau(panneau); }

void FenetrePrincipale::activer_champs_bureau(bool actifs) { reglages_vue_->bureau().activer_champs(actifs); }

}  // namespace korvel
