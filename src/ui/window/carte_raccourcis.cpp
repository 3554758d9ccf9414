/*
 * Builds a two-column grid, keys on the left and descriptions on the right, from the window's
 * shortcut table plus one system-wide entry. Key labels and descriptions are bound to textes_, so
 * a language change rereads them without rebuilding the grid. The labels are also kept in two
 * lists, which apply_theme walks to colour them.
 */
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

constexpr int MARGE = MARGE_CARTE;

}  // namespace

CarteRaccourcis::CarteRaccourcis(QWidget* parent, const Habillage& h) : QObject(parent) {
    raccourcis_card_ = new Card(parent, h.pal);
    raccourcis_card_->setObjectName("raccourcis_card");
    auto* corps = new QWidget(raccourcis_card_->contenu);
    auto* pile = new QVBoxLayout(corps);
    pile->setContentsMargins(MARGE, 12, MARGE, 12);
    pile->setSpacing(0);
    titre_ = titre_carte(corps, "raccourcis_titre");
    lier_texte(textes_, titre_, "raccourcis_clavier");
    note_ = etiquette(corps, texte(10), Qt::AlignLeft);
    note_->setWordWrap(true);
    lier_texte(textes_, note_, "raccourcis_desc", 380);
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
    // A key's label is a string key, or, for the system-wide one, the same in both languages.
    std::vector<std::pair<std::function<std::string()>, const char*>> lignes;
    // The capture copies the label's key instead of referring to r, because the function outlives
    // this loop. It calls t each time it runs, so it gives the text of the language then in force.
    for (const Raccourci& r : RACCOURCIS()) lignes.emplace_back([c = r.libelle] { return t(c); }, r.description);
    // Added last, so it takes the bottom row: with 5 window shortcuts in rows 0 to 4, it lands in
    // row 5.
    lignes.emplace_back([] { return std::string(RACCOURCI_GLOBAL); }, RACCOURCI_GLOBAL_DESC);
    int rang = 0;
    for (const auto& [touche, description] : lignes) {
        auto* l_touche = etiquette(grille_widget, police_touche, Qt::AlignLeft | Qt::AlignVCenter);
        // Binds a function where the descriptions bind a string key, so fixed and translated key
        // names go through the same path. The label pointer is captured by value, as the local
        // variable ends with each turn.
        textes_.lier(touche, [l_touche](const std::string& s) { l_touche->setText(qs(s)); });
        // A fixed width of 13 average characters, 91 pixels if the average is 7, lines up the
        // descriptions whatever the key. A longer label does not widen the column.
        l_touche->setFixedWidth(QFontMetrics(police_touche).averageCharWidth() * 13);
        l_touche->setContentsMargins(0, 2, 0, 2);
        auto* l_desc = etiquette(grille_widget, texte(11), Qt::AlignLeft | Qt::AlignVCenter);
        lier_texte(textes_, l_desc, description);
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
