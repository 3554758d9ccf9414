#include "ui/window/fenetre_principale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "core/identite.h"
#include "i18n/libelles.h"
#include "storage/reglages.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/carte_accueil.h"
#include "ui/window/entete.h"
#include "ui/window/face.h"
#include "ui/window/intention.h"
#include "ui/window/outils.h"
#include "ui/window/vue_accueil.h"
#include "ui/window/zone_rythmes.h"

namespace korvel {

FenetrePrincipale::FenetrePrincipale(Reglages& reglages, const Moteur& moteur, Planificateur& planificateur)
    : reglages_(reglages), moteur_(moteur), planificateur_(planificateur) {
    setWindowTitle(APP_NAME);
    setAutoFillBackground(true);
    const Habillage h = habillage();
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(MARGE_FENETRE, 20, MARGE_FENETRE, 20);
    pile->setSpacing(0);
    // The window's height follows its content; the width never changes.
    pile->setSizeConstraint(QLayout::SetNoConstraint);

    entete_ = new Entete(this, h);
    pile->addWidget(entete_);
    reglages_vue_ = new QWidget(this);
    reglages_vue_->setObjectName("reglages");
    vue_accueil_ = new VueAccueil(this, reglages_vue_, reglages, moteur, h);
    pile->addWidget(vue_accueil_);
    pile->addWidget(avec_ecart(this, reglages_vue_, 14));
    cadre_de(reglages_vue_)->hide();
    pile->addStretch(1);

    ZoneRythmes& rythmes = vue_accueil_->rythmes();
    Face& face = vue_accueil_->face();
    connect(entete_, &Entete::reduire_demande, this, &FenetrePrincipale::reduire_demande);
    connect(entete_, &Entete::quitter_demande, this, &FenetrePrincipale::quitter_demande);
    connect(entete_, &Entete::reglages_demandes, this, [this] { emit raccourci(ActionClavier::BasculerReglages); });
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
    // A click outside the intention field hands the keys back to the window.
    qApp->installEventFilter(this);
}

FenetrePrincipale::~FenetrePrincipale() {
    qApp->removeEventFilter(this);
    if (_ajust_en_attente) planificateur_.annuler(*_ajust_en_attente);
}

Habillage FenetrePrincipale::habillage() const {
    Habillage h;
    h.theme = reglages_.cfg().booleen("dark") ? "dark" : "light";
    h.pal = palette_du_theme(h.theme);
    h.cfg = &reglages_.cfg();
    h.accent = h.couleur(moteur_.phase());
    return h;
}

void FenetrePrincipale::apply_theme() {
    const Habillage h = habillage();
    encrer(this, h.pal.text, h.pal.bg);
    entete_->apply_theme(h);
    vue_accueil_->apply_theme(h, reduce_motion);
    emit theme_applique(h);
}

void FenetrePrincipale::toggle_theme() {
    reglages_.changer("dark", !reglages_.cfg().booleen("dark"));
    apply_theme();
}

void FenetrePrincipale::ajuster_hauteur() {
    if (_ajust_en_attente) return;
    _ajust_en_attente = planificateur_.apres(0, [this] { _ajuster_maintenant(); });
}

void FenetrePrincipale::_ajuster_maintenant() {
    _ajust_en_attente.reset();
    QLayout* l = layout();
    // A change deep in nested layouts climbs one level per pass of posted
    // layout requests, and the levels above keep the sizes they cached: every
    // cache is dropped, so that the height is what the widgets ask for now.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->isHidden()) w->updateGeometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    l->activate();
    const int hauteur = l->hasHeightForWidth() ? l->totalHeightForWidth(LARGEUR_FENETRE) : l->totalSizeHint().height();
    ++ajustements_;
    setFixedSize(LARGEUR_FENETRE, hauteur);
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
void FenetrePrincipale::refresh_durees() { vue_accueil_->rythmes().refresh_durees(); }
std::string FenetrePrincipale::intention_texte() const { return vue_accueil_->intention().intention_texte(); }

void FenetrePrincipale::first_paint() {
    if (isVisible()) {
        hide();
        QCoreApplication::processEvents();
        show();
        raise();
    }
    vider_cache_affichage();
    update_display();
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
    }
    on_shown();
}

void FenetrePrincipale::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit fermeture_demandee();
}

void FenetrePrincipale::keyPressEvent(QKeyEvent* event) {
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!event->isAutoRepeat() && mods == Qt::NoModifier) {
        for (const auto& r : RACCOURCIS()) {
            if (std::find(r.touches.begin(), r.touches.end(), event->key()) == r.touches.end()) continue;
            agir(r.action);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void FenetrePrincipale::agir(ActionClavier action) {
    switch (action) {
    case ActionClavier::Toggle: emit toggle_demande(); break;
    case ActionClavier::Reset: emit reset_demande(); break;
    case ActionClavier::Skip: emit skip_demande(); break;
    case ActionClavier::BasculerTheme: toggle_theme(); break;
    default: emit raccourci(action); break;
    }
}

bool FenetrePrincipale::eventFilter(QObject* objet, QEvent* event) {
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

}  // namespace korvel
