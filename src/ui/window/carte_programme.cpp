/*
 * Lays out a title, a detail line, an exercise line and an action pill, then fills them from a
 * single view computed from the catalogue, the settings and the clock. No progress is kept here:
 * refresh_programme works it out again on every call. A press on the pill changes the settings,
 * asks for a save and refreshes. The settings and the programmes are held by reference, so both
 * must outlive the card.
 */
#include "ui/window/carte_programme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "breaks/programmes.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

constexpr int MARGE = 20;
constexpr int LARGEUR_TEXTE = 520;

}  // namespace

CarteProgrammeUi::CarteProgrammeUi(QWidget* parent, Reglages& reglages, const std::vector<Programme>& programmes,
                                   std::function<double()> maintenant, std::string site, const Habillage& h)
    : QObject(parent),
      reglages_(reglages),
      programmes_(programmes),
      maintenant_(std::move(maintenant)),
      site_(std::move(site)),
      h_(h) {
    programme_card_ = new Card(parent, h.pal);
    programme_card_->setObjectName("programme_card");
    auto* corps = new QWidget(programme_card_->contenu);
    auto* pile = new QVBoxLayout(corps);
    pile->setContentsMargins(MARGE, 20, MARGE, 20);
    pile->setSpacing(0);
    titre_ = titre_carte(corps, "programme_titre");
    lier_texte(textes_, titre_, "sept_jours_mieux_pauses");
    detail_ = etiquette(corps, texte(13), Qt::AlignLeft);
    detail_->setWordWrap(true);
    exercice_ = etiquette(corps, texte(12), Qt::AlignLeft);
    exercice_->setWordWrap(true);
    pile->addWidget(titre_);
    pile->addSpacing(10);
    pile->addWidget(detail_);
    pile->addSpacing(6);
    pile->addWidget(exercice_);
    pile->addSpacing(12);
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(10);
    // This label serves only until refresh_programme, at the end of the constructor, puts the
    // view's action in its place.
    action_ = new Pilule(corps, t("commencer"), [this] { basculer_programme(); }, h.pal, "accent", 12, 32);
    action_->setObjectName("programme_action");
    rangee->addWidget(action_, 0, Qt::AlignVCenter);
    // With no site the link is never created and lien_ stays null, which is why apply_theme tests
    // it.
    if (!site_.empty()) {
        lien_ = new LienTexte(corps, [this] { emit lien_demande(site_); }, texte(12), h.pal);
        textes_.lier("voir_site", [this](const std::string& s) { lien_->set_texte(s); });
        rangee->addWidget(lien_, 0, Qt::AlignVCenter);
    }
    rangee->addStretch(1);
    pile->addLayout(rangee);
    programme_card_->lignes()->addWidget(corps);
    // Comes last because it writes to the labels and the pill made above. The hauteur_changee it
    // emits here reaches nobody, since no one can connect before the constructor returns.
    refresh_programme();
}

void CarteProgrammeUi::refresh_programme() {
    const CarteProgramme c = carte_programme(programmes_, reglages_.cfg(), maintenant_());
    programme_card_->setVisible(c.etat != EtatCarte::Masquee);
    detail_->setText(qs(c.detail));
    caler_etiquette(detail_, LARGEUR_TEXTE);
    exercice_->setText(qs(c.exercice));
    // An empty exercise hides its label and skips the fit, but the 6 pixels of spacing above it
    // remain in the layout.
    exercice_->setVisible(!c.exercice.empty());
    if (!c.exercice.empty()) caler_etiquette(exercice_, LARGEUR_TEXTE);
    action_->set_texte(c.action);
    emit hauteur_changee();
}

void CarteProgrammeUi::basculer_programme() {
    // The korvel:: prefix is needed: without it the name finds this method, which takes no
    // arguments. When the function returns false, nothing is saved or redrawn.
    if (!korvel::basculer_programme(programmes_, reglages_.modifier(), maintenant_())) return;
    reglages_.sauver_bientot();
    refresh_programme();
}

void CarteProgrammeUi::actualiser_langue() {
    // The bound texts are just the title and the link; detail, exercise and action come from the
    // view, hence the refresh after it.
    textes_.relire();
    refresh_programme();
}

void CarteProgrammeUi::apply_theme(const Habillage& h) {
    h_ = h;
    programme_card_->apply_theme(h.pal);
    encrer(titre_, h.pal.text);
    encrer(detail_, h.pal.muted);
    encrer(exercice_, h.pal.muted);
    // The action takes the colour of the breaks, not the current accent.
    action_->apply_theme(h.pal, h.couleur("short"), h.pal.card);
    if (lien_) lien_->set_encre(h.pal.muted);
}

}  // namespace korvel
