/*
 * Lists the saved rhythms as editable rows and offers a pill that saves the current one. Each
 * action calls the korvel function of the same name on the configuration, then schedules a save if
 * something changed. The list is rebuilt by the subscription to the favourites key, not by the
 * actions themselves. Renaming is the exception: renommage_ holds the rebuild back so that the
 * field being typed in is not destroyed.
 */
#include "ui/window/carte_favoris.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/rythmes.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/kit/polices.h"
#include "ui/window/outils.h"

namespace korvel {

CarteFavoris::CarteFavoris(QWidget* parent, Reglages& reglages, const Habillage& h)
    : QObject(parent), reglages_(reglages), h_(h) {
    carte_ = new Card(parent, h.pal);
    carte_->setObjectName("favoris_card");
    QVBoxLayout* lignes = carte_->lignes();
    auto* corps = new QWidget(carte_->contenu);
    auto* cb = new QVBoxLayout(corps);
    cb->setContentsMargins(MARGE_CARTE, 16, MARGE_CARTE, 14);
    cb->setSpacing(0);
    titre_ = titre_carte(corps, "favoris_titre");
    lier_texte(textes_, titre_, "mes_rythmes");
    detail_ = etiquette(corps, texte(10), Qt::AlignLeft);
    detail_->setWordWrap(true);
    lier_texte(textes_, detail_, "trois_rythmes_fournis", 340);
    liste_ = new QWidget(corps);
    liste_->setObjectName("favoris_liste");
    // The layout is installed on liste_ and kept in no member. refresh_favoris fetches it back and
    // casts it to QVBoxLayout, so the type here and the cast there must agree.
    new QVBoxLayout(liste_);
    liste_->layout()->setContentsMargins(0, 0, 0, 0);
    ajouter_ = new Pilule(corps, "", [this] { enregistrer_favori(); }, h.pal, "neutre", 10, 28);
    textes_.lier("enregistrer_rythme_actuel", [this](const std::string& s) { ajouter_->set_texte(s); });
    cb->addWidget(titre_);
    cb->addSpacing(2);
    cb->addWidget(detail_);
    cb->addSpacing(8);
    cb->addWidget(liste_);
    cb->addSpacing(10);
    cb->addWidget(ajouter_, 0, Qt::AlignLeft);
    lignes->addWidget(corps);
    refresh_favoris();
    abonnement_ = reglages.abonner({cles::favoris}, [this] {
        // A rename changes neither the number of rows nor their height, so the height signal is
        // skipped along with the rebuild.
        if (renommage_) return;
        refresh_favoris();
        emit hauteur_changee();
    });
}

void CarteFavoris::enregistrer_favori() {
    // The prefix reaches the free function, which the member would otherwise hide.
    // nom_rythme_enregistre is handed over to supply the name. A false result means that nothing
    // needs saving.
    if (!korvel::enregistrer_favori(reglages_.modifier(), nom_rythme_enregistre)) return;
    reglages_.sauver_bientot();
}

// The index is the row's position when the list was last built. Removing an entry shifts those
// after it, and the rebuild that follows gives the remaining rows fresh indexes.
void CarteFavoris::oublier_favori(std::size_t index) {
    if (!korvel::oublier_favori(reglages_.modifier(), index)) return;
    reglages_.sauver_bientot();
}

// Runs at each edit of the field, so a five-letter name typed key by key comes through here five
// times.
void CarteFavoris::renommer_favori(std::size_t index, const std::string& texte_nom) {
    if (!korvel::renommer_favori(reglages_.modifier(), index, texte_nom)) return;
    // The list stays in place while a name is typed: only the pills follow.
    renommage_ = true;
    // The flag covers this call alone: it holds back the notifications delivered during it, and
    // later ones rebuild the rows as usual.
    reglages_.sauver_bientot();
    renommage_ = false;
}

void CarteFavoris::refresh_favoris() {
    auto* pile = static_cast<QVBoxLayout*>(liste_->layout());
    // takeAt hands over the layout item but not its widget, so the two are released separately.
    while (QLayoutItem* item = pile->takeAt(0)) {
        // The "Retirer" pill that asked for this may still be in its click handler.
        if (QWidget* w = item->widget()) {
            // Deletion waits for the event loop, and hiding the row at once keeps it from showing
            // beside its replacement.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const auto liste = favoris(reglages_.cfg());
    if (liste.empty()) {
        auto* vide = new QLabel(qs(t("aucun_rythme_enregistre")), liste_);
        vide->setFont(police(FAMILLES_TEXTE, 11));
        pile->addWidget(vide);
        // The early return would otherwise leave the placeholder label without the theme's ink.
        colorer();
        return;
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
        auto* rang = new QWidget(liste_);
        auto* l = new QHBoxLayout(rang);
        l->setContentsMargins(0, 2, 0, 2);
        l->setSpacing(8);
        auto* nom = new QLineEdit(qs(liste[i].nom), rang);
        nom->setFont(police(FAMILLES_TEXTE, 12));
        nom->setFixedWidth(QFontMetrics(nom->font()).averageCharWidth() * 16 + 12);
        nom->setAccessibleName(qs(t("mes_rythmes")));
        // textEdited fires for the user's typing and not for text set by code, so filling the
        // field never counts as a rename.
        connect(nom, &QLineEdit::textEdited, this,
                [this, i](const QString& texte_nom) { renommer_favori(i, texte_nom.toStdString()); });
        // A rhythm that lacks a work or short value passes 60 to minutes_pilule in its place.
        auto* minutes = new QLabel(qs(t("min_par_min", {{"work", minutes_pilule(liste[i].work.value_or(60))},
                                                         {"short", minutes_pilule(liste[i].short_.value_or(60))}})),
                                   rang);
        minutes->setFont(police(FAMILLES_TEXTE, 11));
        auto* retirer = new Pilule(rang, t("retirer"), [this, i] { oublier_favori(i); }, h_.pal, "discret", 10, 26);
        l->addWidget(nom);
        l->addWidget(minutes);
        l->addStretch(1);
        l->addWidget(retirer);
        pile->addWidget(rang);
    }
    colorer();
}

// The search is recursive, so it reaches labels and pills nested in the rows. Rows awaiting
// deletion are still children of liste_ and are recoloured too.
void CarteFavoris::colorer() {
    for (QLabel* l : liste_->findChildren<QLabel*>()) encrer(l, h_.pal.muted);
    // Pilule has no meta-object of its own, so findChildren<Pilule*> would match any widget.
    for (QWidget* w : liste_->findChildren<QWidget*>())
        if (auto* p = dynamic_cast<Pilule*>(w)) p->apply_theme(h_.pal, h_.accent, h_.pal.card);
}

void CarteFavoris::actualiser_langue() {
    textes_.relire();
    // The rows take their words straight from t() when they are built, outside textes_, so a new
    // language needs new rows.
    refresh_favoris();
}

void CarteFavoris::apply_theme(const Habillage& h) {
    h_ = h;
    carte_->apply_theme(h.pal);
    encrer(titre_, h.pal.text);
    encrer(detail_, h.pal.muted);
    ajouter_->apply_theme(h.pal, h.accent, h.pal.card);
    colorer();
}

}  // namespace korvel
