/*
 * Sets a title, a pill with a voice name and a listening pill on one row, above a line of help.
 * The pills choose and play nothing themselves: they emit signals, and the answer comes back
 * through montrer_voix. Until its first call the name and the help follow the bound texts; from
 * then on they show what the caller gave.
 */
#include "ui/window/carte_voix.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "i18n/strings.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

constexpr int MARGE = MARGE_CARTE;

}  // namespace

CarteVoixReglages::CarteVoixReglages(QWidget* parent, const Habillage& h) : QObject(parent) {
    voix_card_ = new Card(parent, h.pal);
    voix_card_->setObjectName("voix_card");
    auto* corps = new QWidget(voix_card_->contenu);
    auto* pile = new QVBoxLayout(corps);
    pile->setContentsMargins(MARGE, 12, MARGE, 12);
    pile->setSpacing(12);
    auto* ligne = new QHBoxLayout;
    ligne->setSpacing(0);
    titre_ = titre_carte(corps, "voix_titre");
    lier_texte(textes_, titre_, "voix");
    voix_nom_ = new Pilule(corps, "", [this] { emit voix_suivante_demandee(); }, h.pal, "neutre", 11, 28);
    voix_nom_->setObjectName("voix_nom");
    voix_ecouter_ = new Pilule(corps, "", [this] { emit essai_demande(); }, h.pal, "discret", 10, 28);
    textes_.lier("ecouter", [this](const std::string& s) { voix_ecouter_->set_texte(s); });
    voix_ecouter_->setObjectName("voix_ecouter");
    ligne->addWidget(titre_);
    ligne->addStretch(1);
    ligne->addWidget(voix_nom_);
    ligne->addSpacing(8);
    ligne->addWidget(voix_ecouter_);
    pile->addLayout(ligne);
    aide_ = etiquette(corps, texte(10), Qt::AlignLeft);
    aide_->setWordWrap(true);
    // Until the voices are known, the system's voice and the general hint.
    textes_.lier("voix_du_systeme", [this](const std::string& s) {
        // The test is made at each reading, not at binding time, so a language change after
        // montrer_voix leaves the chosen voice's name in place.
        if (!voix_montrees_) voix_nom_->set_texte(s);
    });
    textes_.lier("cliquer_nom_changer_voix", [this](const std::string& s) {
        if (voix_montrees_) return;
        aide_->setText(qs(s));
        caler_etiquette(aide_, 340);
    });
    pile->addWidget(aide_);
    voix_card_->lignes()->addWidget(corps);
}

void CarteVoixReglages::montrer_voix(const std::string& nom, const std::string& aide) {
    // Never set back to false, so the default texts do not return. The name and help are kept as
    // given, already worded, and a language change reaches them only through another call to this
    // method.
    voix_montrees_ = true;
    voix_nom_->set_texte(nom);
    aide_->setText(qs(aide));
    caler_etiquette(aide_, 340);
    // The voices are found after start-up: the help may take a line more.
    emit hauteur_changee();
}

void CarteVoixReglages::apply_theme(const Habillage& h) {
    voix_card_->apply_theme(h.pal);
    encrer(titre_, h.pal.text);
    encrer(aide_, h.pal.muted);
    // Both pills get the same colours here; what sets them apart is the style given at
    // construction, "neutre" or "discret".
    voix_nom_->apply_theme(h.pal, h.accent, h.pal.card);
    voix_ecouter_->apply_theme(h.pal, h.accent, h.pal.card);
}

}  // namespace korvel
