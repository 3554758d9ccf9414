/*
 * Builds the home view's widget tree and passes theme and language changes on to its parts. The
 * constructor makes the two column widgets first, then the parts, which are handed those columns,
 * and last the column layouts that put the parts' widgets in order. Showing and hiding act on the
 * frame that wraps both columns, so montrer_colonnes and colonnes_visibles both reach it through
 * cadre_de.
 */
#include "ui/window/vue_accueil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/cadran.h"
#include "ui/kit/peinture.h"
#include "ui/kit/card.h"
#include "ui/kit/fond_arrondi.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/carte_accueil.h"
#include "ui/window/face.h"
#include "ui/window/intention.h"
#include "ui/window/outils.h"
#include "ui/window/zone_rythmes.h"

namespace korvel {

VueAccueil::VueAccueil(QWidget* parent, Reglages& r, const Moteur& moteur, const Habillage& h)
    : QWidget(parent), reglages_(r) {
    setObjectName("vue_accueil");
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);

    accueil_ = new CarteAccueil(this, r, h);
    pile->addWidget(accueil_);

    colonnes_ = new QWidget(this);
    auto* deux = new QHBoxLayout(colonnes_);
    deux->setContentsMargins(0, 0, 0, 0);
    deux->setSpacing(ECART_COLONNES);
    colonne_g_ = new QWidget(colonnes_);
    colonne_d_ = new QWidget(colonnes_);
    // Neither column gets narrower than its width, whatever it shows.
    colonne_g_->setMinimumWidth(LARGEUR_COLONNE_G);
    colonne_d_->setMinimumWidth(LARGEUR_COLONNE_D);
    deux->addWidget(colonne_g_, 0, Qt::AlignTop);
    deux->addWidget(colonne_d_, 0, Qt::AlignTop);
    pile->addWidget(avec_ecart(this, colonnes_, 14, Qt::AlignHCenter));

    // The columns have no layout yet: the order on screen comes from the addWidget calls below,
    // not from the order of creation. Face takes both columns because its widgets are spread over
    // both: phase line, canvas and legend on the left, buttons and long note on the right.
    face_ = new Face(colonne_g_, colonne_d_, moteur, r.cfg(), h);
    intention_ = new Intention(colonne_d_, colonne_g_, h);
    rythmes_ = new ZoneRythmes(colonne_d_, r, moteur, h);

    auto* gauche = new QVBoxLayout(colonne_g_);
    gauche->setContentsMargins(0, 0, 0, 0);
    gauche->setSpacing(0);
    gauche->addWidget(face_->ligne_phase(), 0, Qt::AlignHCenter);
    gauche->addSpacing(12);
    gauche->addWidget(face_->canvas(), 0, Qt::AlignHCenter);
    gauche->addWidget(avec_ecart(colonne_g_, face_->legende_ligne(), 12, Qt::AlignHCenter));
    gauche->addWidget(intention_->cadre_rappel());

    auto* droite = new QVBoxLayout(colonne_d_);
    droite->setContentsMargins(0, 0, 0, 0);
    droite->setSpacing(0);
    droite->addWidget(intention_->zone());
    droite->addWidget(avec_ecart(colonne_d_, face_->buttons(), 18, Qt::AlignHCenter));
    droite->addWidget(avec_ecart(colonne_d_, rythmes_->rythmes_zone(), 18));
    droite->addWidget(avec_ecart(colonne_d_, rythmes_->rapide_zone(), 18));

    bureau_ = new BureauUi(colonne_d_, r, moteur, h);
    droite->addWidget(avec_ecart(colonne_d_, bureau_->bureau_row(), 18));
    droite->addWidget(avec_ecart(colonne_d_, bureau_->bureau_bandeau(), 14));
    // Under the office-day row, centred in the column whose rhythms it describes.
    droite->addWidget(avec_ecart(colonne_d_, face_->long_note(), 2));
    // These widgets belong to other parts, so this call has to follow the creation of rythmes_ and
    // face_. The refresh comes after it, once the office-day part knows them.
    bureau_->set_elements_libres({rythmes_->rythmes_zone(), rythmes_->rapide_zone()}, face_->long_note());
    bureau_->refresh_bandeau_bureau();
}

void VueAccueil::actualiser_langue() {
    accueil_->actualiser_langue();
    face_->actualiser_langue();
    intention_->actualiser_langue();
    bureau_->actualiser_langue();
    rythmes_->actualiser_langue();
}

void VueAccueil::poser_panneau(QWidget* panneau) {
    // The view becomes the Qt parent and so deletes the panel with itself. layout() is the
    // vertical pile of the constructor, which puts the panel last, below the columns.
    panneau->setParent(this);
    layout()->addWidget(panneau);
}

void VueAccueil::montrer_colonnes(bool visibles) {
    // The frame is switched, not colonnes_ itself, so that the gap above the columns goes away
    // with them.
    cadre_de(colonnes_)->setVisible(visibles);
    if (visibles) bureau_->refresh_bandeau_bureau();
}

// isHidden reads the frame's own flag, so the answer holds while the whole view is off screen;
// isVisible would then be false in either case.
bool VueAccueil::colonnes_visibles() const { return !cadre_de(colonnes_)->isHidden(); }

void VueAccueil::apply_theme(const Habillage& h, bool reduce_motion) {
    face_->apply_theme(h, reduce_motion);
    intention_->apply_theme(h);
    rythmes_->apply_theme(h);
    bureau_->apply_theme(h);
    accueil_->apply_theme(h);
}

}  // namespace korvel
