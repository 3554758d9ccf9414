#include "ui/window/carte_aide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/identite.h"
#include "i18n/strings.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

constexpr int MARGE = MARGE_CARTE;

}  // namespace

std::string adresse_courte(std::string_view adresse) {
    for (std::string_view debut : {"https://", "http://"})
        if (adresse.starts_with(debut)) adresse.remove_prefix(debut.size());
    if (adresse.starts_with("www.")) adresse.remove_prefix(4);
    if (adresse.ends_with('/')) adresse.remove_suffix(1);
    return std::string(adresse);
}

CarteAide::CarteAide(QWidget* parent, std::string courriel, std::string site, const Habillage& h)
    : QObject(parent), courriel_(std::move(courriel)), site_(std::move(site)) {
    aide_card_ = new Card(parent, h.pal);
    aide_card_->setObjectName("aide_card");
    auto* corps = new QWidget(aide_card_->contenu);
    auto* pile = new QVBoxLayout(corps);
    pile->setContentsMargins(MARGE, 12, MARGE, 12);
    pile->setSpacing(0);
    titre_ = titre_carte(corps, "aide_titre");
    lier_texte(textes_, titre_, "assistance");
    note_ = etiquette(corps, texte(10), Qt::AlignLeft);
    note_->setWordWrap(true);
    lier_texte(textes_, note_, "aide_note", 380);
    note_->setObjectName("aide_note");
    pile->addWidget(titre_);
    pile->addSpacing(2);
    pile->addWidget(note_);
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(8);
    if (!courriel_.empty()) {
        courriel_pilule_ = new Pilule(corps, courriel_, [this] { emit lien_demande("mailto:" + courriel_); }, h.pal,
                                      "accent", 10, 28);
        rangee->addWidget(courriel_pilule_);
    }
    if (!site_.empty()) {
        site_pilule_ = new Pilule(corps, adresse_courte(site_), [this] { emit lien_demande(site_); }, h.pal, "neutre",
                                  10, 28);
        rangee->addWidget(site_pilule_);
    }
    // A build without the maker's addresses keeps the note and the version.
    if (courriel_pilule_ || site_pilule_) {
        rangee->addStretch(1);
        pile->addSpacing(8);
        pile->addLayout(rangee);
    } else {
        delete rangee;
    }
    pile->addSpacing(12);
    version_ = etiquette(corps, texte(10), Qt::AlignLeft);
    version_->setObjectName("aide_version");
    version_->setText(qs(std::string(APP_NAME) + " " + VERSION));
    pile->addWidget(version_);
    aide_card_->lignes()->addWidget(corps);
}

void CarteAide::apply_theme(const Habillage& h) {
    aide_card_->apply_theme(h.pal);
    encrer(titre_, h.pal.text);
    encrer(note_, h.pal.muted);
    encrer(version_, h.pal.muted);
    for (Pilule* p : {courriel_pilule_, site_pilule_})
        if (p) p->apply_theme(h.pal, h.accent, h.pal.card);
}

}  // namespace korvel
