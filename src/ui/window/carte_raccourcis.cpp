#include "ui/window/carte_raccourcis.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "i18n/strings.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"
#include "ui/window/outils.h"
#include "ui/window/raccourcis.h"

namespace korvel {

namespace {

constexpr int MARGE = 14;

}  // namespace

CarteRaccourcis::CarteRaccourcis(QWidget* parent, const Habillage& h) : QObject(parent) {
    raccourcis_card_ = new Card(parent, h.pal);
    raccourcis_card_->setObjectName("raccourcis_card");
    auto* corps = new QWidget(raccourcis_card_->contenu);
    auto* pile = new QVBoxLayout(corps);
    pile->setContentsMargins(MARGE, 12, MARGE, 12);
    pile->setSpacing(0);
    titre_ = etiquette(corps, texte(13, "bold"), Qt::AlignLeft);
    titre_->setText(qs(t("raccourcis_clavier")));
    note_ = etiquette(corps, texte(10), Qt::AlignLeft);
    note_->setWordWrap(true);
    note_->setText(qs(t("raccourcis_desc")));
    caler_etiquette(note_, 380);
    pile->addWidget(titre_);
    pile->addSpacing(2);
    pile->addWidget(note_);
    pile->addSpacing(8);
    auto* grille_widget = new QWidget(corps);
    grille_widget->setObjectName("raccourcis_grille");
    auto* grille = new QGridLayout(grille_widget);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(0);
    grille->setColumnStretch(1, 1);
    const QFont police_touche = police(FAMILLES_CHIFFRES, 11, "bold");
    std::vector<std::pair<std::string, std::string>> lignes;
    for (const Raccourci& r : RACCOURCIS()) lignes.emplace_back(t(r.libelle), t(r.description));
    lignes.emplace_back(RACCOURCI_GLOBAL, t(RACCOURCI_GLOBAL_DESC));
    int rang = 0;
    for (const auto& [touche, description] : lignes) {
        auto* l_touche = etiquette(grille_widget, police_touche, Qt::AlignLeft | Qt::AlignVCenter);
        l_touche->setText(qs(touche));
        l_touche->setFixedWidth(QFontMetrics(police_touche).averageCharWidth() * 13);
        l_touche->setContentsMargins(0, 2, 0, 2);
        auto* l_desc = etiquette(grille_widget, texte(11), Qt::AlignLeft | Qt::AlignVCenter);
        l_desc->setText(qs(description));
        grille->addWidget(l_touche, rang, 0);
        grille->addWidget(l_desc, rang, 1);
        touches_.push_back(l_touche);
        descriptions_.push_back(l_desc);
        ++rang;
    }
    pile->addWidget(grille_widget);
    raccourcis_card_->lignes()->addWidget(corps);
}

void CarteRaccourcis::apply_theme(const Habillage& h) {
    raccourcis_card_->apply_theme(h.pal);
    encrer(titre_, h.pal.text);
    encrer(note_, h.pal.muted);
    for (QLabel* l : touches_) encrer(l, h.accent);
    for (QLabel* l : descriptions_) encrer(l, h.pal.text);
}

}  // namespace korvel
