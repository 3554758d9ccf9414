#include "ui/window/carte_accueil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

struct Page {
    const char* titre;
    const char* texte;
};
// The card's content is one pixel in from its edges, the text 14 further.
constexpr int MARGE_TEXTE = 14;
constexpr int LARGEUR_TEXTE = LARGEUR_CONTENU - 2 - 2 * MARGE_TEXTE;

constexpr std::array<Page, CarteAccueil::NB_PAGES> ACCUEIL{{
    {"accueil_1_titre", "accueil_1_texte"},
    {"accueil_2_titre", "accueil_2_texte"},
    {"accueil_3_titre", "accueil_3_texte"},
}};

}  // namespace

CarteAccueil::CarteAccueil(QWidget* parent, Reglages& reglages, const Habillage& h)
    : QWidget(parent), reglages_(reglages) {
    auto* cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(0, ECART, 0, 0);
    cadre->setSpacing(0);

    accueil_card_ = new Card(this, h.pal);
    accueil_card_->setObjectName("accueil_card");
    QVBoxLayout* lignes = accueil_card_->lignes();
    accueil_titre_ = etiquette(accueil_card_->contenu, texte(13, "bold"), Qt::AlignLeft);
    accueil_texte_ = etiquette(accueil_card_->contenu, texte(11), Qt::AlignLeft);
    accueil_texte_->setWordWrap(true);
    accueil_texte_->setObjectName("accueil_texte");
    auto* titre_cadre = new QWidget(accueil_card_->contenu);
    auto* tl = new QVBoxLayout(titre_cadre);
    tl->setContentsMargins(MARGE_TEXTE, 12, MARGE_TEXTE, 4);
    tl->addWidget(accueil_titre_);
    tl->addWidget(accueil_texte_);
    lignes->addWidget(titre_cadre);

    auto* ligne = new QWidget(accueil_card_->contenu);
    auto* ll = new QHBoxLayout(ligne);
    ll->setContentsMargins(MARGE_TEXTE, 10, MARGE_TEXTE, 12);
    ll->setSpacing(0);
    accueil_etape_label_ = etiquette(ligne, texte(10), Qt::AlignLeft | Qt::AlignVCenter);
    accueil_etape_label_->setObjectName("accueil_etape_label");
    accueil_passer_ = new Pilule(ligne, t("bouton_passer"), [this] { accueil_fermer(); }, h.pal, "discret", 10);
    accueil_suite_ = new Pilule(ligne, t("bouton_suivant"), [this] { accueil_avancer(); }, h.pal, "accent");
    accueil_passer_->setObjectName("accueil_passer");
    accueil_suite_->setObjectName("accueil_suite");
    ll->addWidget(accueil_etape_label_, 0, Qt::AlignVCenter);
    ll->addStretch(1);
    ll->addWidget(accueil_passer_, 0, Qt::AlignVCenter);
    ll->addSpacing(6);
    ll->addWidget(accueil_suite_, 0, Qt::AlignVCenter);
    lignes->addWidget(ligne);
    cadre->addWidget(accueil_card_);
    hide();
}

void CarteAccueil::montrer_accueil() {
    if (reglages_.cfg().booleen(cles::accueil_vu)) return;
    etape_ = 0;
    show();
    refresh_accueil();
}

void CarteAccueil::refresh_accueil() {
    const Page& page = ACCUEIL[static_cast<std::size_t>(etape_)];
    accueil_titre_->setText(qs(t(page.titre)));
    accueil_texte_->setText(qs(t(page.texte)));
    // Lines wrap at the card's inner width: the card spans the content's width.
    caler_etiquette(accueil_texte_, LARGEUR_TEXTE);
    accueil_etape_label_->setText(qs(t("accueil_etape", {{"n", etape_ + 1}, {"total", NB_PAGES}})));
    const bool derniere = etape_ + 1 == NB_PAGES;
    accueil_suite_->set_texte(t(derniere ? "cest_parti" : "bouton_suivant"));
    accueil_passer_->set_texte(t("bouton_passer"));
    emit hauteur_changee();
}

void CarteAccueil::accueil_avancer() {
    if (etape_ + 1 >= NB_PAGES) {
        accueil_fermer();
        return;
    }
    ++etape_;
    refresh_accueil();
}

void CarteAccueil::accueil_fermer() {
    reglages_.changer(cles::accueil_vu, true);
    hide();
    emit hauteur_changee();
}

void CarteAccueil::apply_theme(const Habillage& h) {
    accueil_card_->apply_theme(h.pal);
    encrer(accueil_titre_, h.pal.text);
    encrer(accueil_texte_, h.pal.muted);
    encrer(accueil_etape_label_, h.pal.muted);
    accueil_suite_->apply_theme(h.pal, h.accent, h.pal.card);
    accueil_passer_->apply_theme(h.pal, h.accent, h.pal.card);
}

}  // namespace korvel
