#include "ui/window/bureau_ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/bureau.h"
#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/badge.h"
#include "ui/kit/card.h"
#include "ui/kit/fond_arrondi.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/kit/switch.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

constexpr int HAUTEUR_RANG = 40;
constexpr int ECART_NOM = 18;
constexpr int LARGEUR_BANDEAU_TEXTE = 280;

}  // namespace

BureauUi::BureauUi(QWidget* colonne, Reglages& reglages, const Moteur& moteur, const Habillage& h)
    : QObject(colonne), reglages_(reglages), moteur_(moteur), h_(h) {
    bureau_row_ = new FondArrondi(colonne, LARGEUR_COLONNE_D, HAUTEUR_RANG, 12, h.pal);
    bureau_row_->setObjectName("bureau_row");
    bureau_badge_ = new Badge(bureau_row_, h.pal);
    bureau_badge_->setObjectName("bureau_badge");
    bureau_badge_->move(10, 9);
    bureau_nom_ = etiquette(bureau_row_, texte(12), Qt::AlignLeft | Qt::AlignVCenter);
    bureau_nom_->setObjectName("bureau_nom");
    bureau_nom_->move(72, 11);
    bureau_switch_ = new Switch(
        bureau_row_, actif(), [this](bool etat) { on_switch_bureau(etat); }, h.pal, accent_ou_defaut(h));
    bureau_switch_->setObjectName("bureau_switch");
    bureau_switch_->move(LARGEUR_COLONNE_D - 53, 7);
    switches_.push_back(bureau_switch_);
    textes_.lier("journee_bureau", [this](const std::string& s) {
        bureau_nom_->setText(qs(s));
        bureau_nom_->adjustSize();
        bureau_switch_->setAccessibleName(qs(s));
    });

    bureau_bandeau_ = new Card(colonne, h.pal);
    bureau_bandeau_->setObjectName("bureau_bandeau");
    auto* corps = new QWidget(bureau_bandeau_->contenu);
    auto* cb = new QVBoxLayout(corps);
    cb->setContentsMargins(12, 10, 12, 0);
    cb->setSpacing(0);
    bandeau_titre_ = etiquette(corps, texte(12, "bold"), Qt::AlignLeft);
    lier_texte(textes_, bandeau_titre_, "journee_bureau_active");
    bandeau_texte_ = etiquette(corps, texte(10), Qt::AlignLeft);
    bandeau_texte_->setWordWrap(true);
    lier_texte(textes_, bandeau_texte_, "journee_bureau_bandeau", LARGEUR_BANDEAU_TEXTE);
    cb->addWidget(bandeau_titre_);
    cb->addSpacing(2);
    cb->addWidget(bandeau_texte_);
    cb->addSpacing(8);
    bureau_bandeau_->lignes()->addWidget(corps);

    auto* rang = new QWidget(bureau_bandeau_->contenu);
    auto* rl = new QHBoxLayout(rang);
    rl->setContentsMargins(12, 0, 12, 10);
    rl->setSpacing(8);
    bandeau_horaires_ = new Pilule(
        rang, "", [this] { ouvrir_horaires_bureau(); }, h.pal, "accent", 10, 26);
    bandeau_horaires_->setObjectName("bureau_bandeau_horaires");
    bandeau_lien_ = new Pilule(
        rang, "", [this] { quitter_mode_bureau(); }, h.pal, "neutre", 10, 26);
    bandeau_lien_->setObjectName("bureau_bandeau_lien");
    textes_.lier("modifier_horaires", [this](const std::string& s) { bandeau_horaires_->set_texte(s); });
    textes_.lier("revenir_minuteur_libre", [this](const std::string& s) { bandeau_lien_->set_texte(s); });
    rl->addWidget(bandeau_horaires_);
    rl->addWidget(bandeau_lien_);
    rl->addStretch(1);
    bureau_bandeau_->lignes()->addWidget(rang);

    apply_theme(h);
}

bool BureauUi::actif() const { return reglages_.cfg().booleen(cles::bureau); }

void BureauUi::set_elements_libres(std::vector<QWidget*> libres, QWidget* note) {
    libres_ = std::move(libres);
    note_ = note;
}

void BureauUi::ajouter_switch(Switch* s) {
    switches_.push_back(s);
    s->set(actif());
}

void BureauUi::on_switch_bureau(bool etat) {
    reglages_.changer(cles::bureau, etat);
    montre_bureau();
    // The plan or the free timer starts afresh; a started phase is written
    // with the new mode.
    emit remise_demandee();
    refresh_bandeau_bureau();
    peindre_badge_bureau();
    for (Switch* s : switches_) s->set(etat);
}

void BureauUi::montre_bureau() { emit champs_bureau_montres(actif()); }

void BureauUi::quitter_mode_bureau() { on_switch_bureau(false); }

void BureauUi::ouvrir_horaires_bureau() { emit horaires_demandes(); }

void BureauUi::refresh_bandeau_bureau() {
    const bool on = actif();
    for (QWidget* w : libres_) cadre_de(w)->setVisible(!on);
    if (note_) cadre_de(note_)->setVisible(!on);
    cadre_de(bureau_bandeau_)->setVisible(on);
    bureau_switch_->set(on);
    emit hauteur_changee();
}

void BureauUi::peindre_badge_bureau() {
    const bool on = actif();
    bureau_badge_->apply_theme(h_.pal);
    bureau_badge_->set(t(on ? "actif" : "inactif"), on ? h_.couleur("dej") : h_.pal.muted);
    bureau_nom_->move(bureau_badge_->width() + ECART_NOM, 11);
}

void BureauUi::on_bureau_changed(IdCle cle, const std::string& texte_champ) {
    const EffetChamp effet = korvel::on_bureau_changed(reglages_.modifier(), cle, texte_champ, moteur_.running(),
                                                       moteur_.horloge().maintenant());
    if (effet == EffetChamp::Ignore) return;
    reglages_.sauver_bientot();
    if (effet == EffetChamp::Remise) emit remise_demandee();
}

void BureauUi::actualiser_langue() {
    textes_.relire();
    peindre_badge_bureau();
}

void BureauUi::apply_theme(const Habillage& h) {
    h_ = h;
    bureau_row_->set_couleurs(h.pal.bg, h.pal.card);
    encrer(bureau_nom_, h.pal.text);
    bureau_switch_->apply_theme(h.pal, accent_ou_defaut(h));
    bureau_bandeau_->apply_theme(h.pal);
    encrer(bandeau_titre_, h.couleur("dej"));
    encrer(bandeau_texte_, h.pal.muted);
    bandeau_horaires_->apply_theme(h.pal, h.accent, h.pal.card);
    bandeau_lien_->apply_theme(h.pal, h.accent, h.pal.card);
    peindre_badge_bureau();
}

}  // namespace korvel
