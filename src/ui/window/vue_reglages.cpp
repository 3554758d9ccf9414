/*
 * Builds the settings cards once and shows one section of them at a time. Each card goes through
 * ajouter_carte, which wraps it in a frame with its gap and records section, frame and card in
 * cartes_; montrer_groupe, tenir_hauteur and cartes all work from that list. A click on a tab
 * comes back through the callback to montrer_groupe, which shows or hides the frames. The cards'
 * signals are relayed by signals of the view itself. Section keys tie tabs and cards together, so
 * a card's key must be one of those in GROUPES.
 */
#include "ui/window/vue_reglages.h"

#include <QVBoxLayout>

#include <algorithm>

#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/onglets_reglages.h"
#include "ui/kit/peinture.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/carte_aide.h"
#include "ui/window/carte_bureau.h"
#include "ui/window/carte_collection.h"
#include "ui/window/carte_couleurs.h"
#include "ui/window/carte_durees.h"
#include "ui/window/carte_favoris.h"
#include "ui/window/carte_overlay.h"
#include "ui/window/carte_programme.h"
#include "ui/window/carte_raccourcis.h"
#include "ui/window/carte_stats.h"
#include "ui/window/carte_voix.h"
#include "ui/window/cartes_options.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

// The two gaps add up for the first card of a section: 16 above the zone and 12 above the card put
// it 28 below the tab bar, since the layouts' own spacing is 0.
constexpr int ECART_ZONE = 16;
constexpr int ECART_CARTE = 12;

OngletsReglages::Sections sections() {
    OngletsReglages::Sections s;
    // The key stays the same in every language; only the label goes through t(), so callbacks and
    // comparisons never depend on translated text.
    for (const auto& [cle, libelle] : VueReglages::GROUPES()) s.emplace_back(cle, t(libelle));
    return s;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The order here is the order of the tabs, and tenir_hauteur measures only the
// sections listed here.
const std::vector<std::pair<std::string, std::string>>& VueReglages::GROUPES() {
    static const std::vector<std::pair<std::string, std::string>> groupes{
        {"minuteur", "onglet_minuteur"}, {"pauses", "onglet_pauses"},         {"apparence", "onglet_apparence"},
        {"alertes", "onglet_alertes"},   {"raccourcis", "onglet_raccourcis"}, {"suivi", "onglet_suivi"},
    };
    return groupes;
}

VueReglages::VueReglages(QWidget* parent, Reglages& reglages, const Moteur& moteur, BureauUi& bureau,
                         const ContexteReglages& contexte, const Habillage& h)
    : QWidget(parent) {
    setObjectName("reglages");
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    // The callback holds this view by pointer, which is sound because the tab bar is its child and
    // does not outlive it.
    onglets_reglages_ = new OngletsReglages(
        this, sections(), [this](const std::string& cle) { montrer_groupe(cle); }, h.pal, LARGEUR_CONTENU);
    onglets_reglages_->setObjectName("onglets_reglages");
    onglets_reglages_->setAccessibleName(qs(t("sections_reglages")));
    pile->addWidget(onglets_reglages_);
    zone_reglages_ = new QWidget(this);
    zone_reglages_->setObjectName("zone_reglages");
    auto* zone = new QVBoxLayout(zone_reglages_);
    zone->setContentsMargins(0, 0, 0, 0);
    zone->setSpacing(0);
    pile->addWidget(avec_ecart(this, zone_reglages_, ECART_ZONE));
    // A shorter section leaves the rest of the view's height empty below it.
    pile->addStretch(1);

    // The timer: durations, saved rhythms, the office day.
    durees_ = new CarteDurees(zone_reglages_, reglages, moteur, h);
    ajouter_carte("minuteur", durees_->carte());
    connect(durees_, &CarteDurees::remise_demandee, this, &VueReglages::remise_demandee);
    favoris_ = new CarteFavoris(zone_reglages_, reglages, h);
    ajouter_carte("minuteur", favoris_->carte());
    connect(favoris_, &CarteFavoris::hauteur_changee, this, &VueReglages::hauteur_changee);
    // Must exist before the alerts section below, which places this card's switch among the
    // options.
    bureau_ = new CarteBureau(zone_reglages_, reglages, bureau, h);
    ajouter_carte("minuteur", bureau_->carte());
    connect(bureau_, &CarteBureau::hauteur_changee, this, &VueReglages::hauteur_changee);

    // The breaks: the maker's collection (only with its site), the programme.
    if (!contexte.site.empty()) {
        // Without a site, collection_ stays null; the language and theme methods test it for that
        // reason.
        collection_ = new CarteCollection(zone_reglages_, contexte.site, h);
        ajouter_carte("pauses", collection_->carte());
        connect(collection_, &CarteCollection::lien_demande, this, &VueReglages::lien_demande);
    }
    // contexte.programmes is dereferenced here, so the caller must have set it: its default is
    // null.
    programme_ = new CarteProgrammeUi(zone_reglages_, reglages, *contexte.programmes, contexte.maintenant,
                                      contexte.site, h);
    ajouter_carte("pauses", programme_->carte());
    connect(programme_, &CarteProgrammeUi::lien_demande, this, &VueReglages::lien_demande);
    connect(programme_, &CarteProgrammeUi::hauteur_changee, this, &VueReglages::hauteur_changee);

    // The look: the floating timer with the theme and the language, the phases' colours.
    overlay_ = new CarteOverlay(zone_reglages_, reglages, h);
    ajouter_carte("apparence", overlay_->carte());
    couleurs_ = new CarteCouleurs(zone_reglages_, reglages, h);
    ajouter_carte("apparence", couleurs_->carte());
    connect(couleurs_, &CarteCouleurs::hauteur_changee, this, &VueReglages::hauteur_changee);

    // The alerts: the options by group, then the voice.
    options_ = new CartesOptions(zone_reglages_, reglages, h);
    for (Card* c : options_->cartes()) ajouter_carte("alertes", c);
    // The switch is made by the office-day card of the timer section but handed to the options
    // under its settings key, so one widget is shared by two card classes.
    options_->ajouter_switch(cles::bureau, bureau_->bureau_switch());
    voix_ = new CarteVoixReglages(zone_reglages_, h);
    ajouter_carte("alertes", voix_->carte());
    connect(voix_, &CarteVoixReglages::hauteur_changee, this, &VueReglages::hauteur_changee);

    // The keys, and where to ask for help.
    raccourcis_ = new CarteRaccourcis(zone_reglages_, h);
    ajouter_carte("raccourcis", raccourcis_->carte());
    aide_ = new CarteAide(zone_reglages_, contexte.courriel, contexte.site, h);
    ajouter_carte("raccourcis", aide_->carte());
    connect(aide_, &CarteAide::lien_demande, this, &VueReglages::lien_demande);

    // The frames already follow groupe_actif_, which starts as "minuteur"; this call also marks
    // the matching tab, and must wait until every card above is placed.
    montrer_groupe(groupe_actif_);
}

VueReglages::~VueReglages() = default;

void VueReglages::ajouter_carte(const std::string& groupe, QWidget* carte) {
    // The frame, not the card, is what sections show and hide. That leaves the card's own hidden
    // flag free to say that the card has nothing to show.
    QWidget* cadre = avec_ecart(zone_reglages_, carte, ECART_CARTE);
    zone_reglages_->layout()->addWidget(cadre);
    cartes_.push_back({groupe, cadre, carte});
    cadre->setVisible(groupe == groupe_actif_ && !carte->isHidden());
}

void VueReglages::placer_stats(CarteStats* carte) {
    // Null until this call, hence the tests on stats_ in actualiser_langue and apply_theme. A card
    // placed while another section is active stays out of sight until its tab is chosen.
    stats_ = carte;
    carte->setParent(zone_reglages_);
    ajouter_carte("suivi", carte);
    connect(carte, &CarteStats::hauteur_changee, this, &VueReglages::hauteur_changee);
}

void VueReglages::montrer_groupe(const std::string& groupe) {
    // Kept for ajouter_carte, tenir_hauteur and the language change, which all need to know which
    // section is on show.
    groupe_actif_ = groupe;
    // A card that hid itself (a programme catalogue left empty) leaves no gap.
    for (const Place& p : cartes_) p.cadre->setVisible(p.groupe == groupe && !p.carte->isHidden());
    onglets_reglages_->marquer(groupe);
    // Sent even when the section was already the active one, as happens on a language change.
    emit groupe_montre();
}

bool VueReglages::tenir_hauteur(int plafond) {
    // Layouts with wrapped text have a height that depends on their width, so they are asked for
    // it at the content width; the others give their plain size hint.
    const auto hauteur = [](QLayout* l, int largeur) {
        return l->hasHeightForWidth() ? l->totalHeightForWidth(largeur) : l->totalSizeHint().height();
    };
    // Cards out of sight do not lay themselves out again when their texts
    // change: they are measured afresh.
    for (const Place& p : cartes_)
        if (p.cadre->isHidden())
            for (QWidget* w : p.cadre->findChildren<QWidget*>()) w->updateGeometry();
    // The loop adds up each section's frames, gaps included, and keeps the tallest sum and that of
    // the section on show. Say the view now needs 360, of which 300 is the shown section, and the
    // tallest is 520: 360 - 300 + 520 gives 580, or 500 if plafond is 500.
    int la_plus_haute = 0;
    int montree = 0;
    for (const auto& [groupe, cle] : GROUPES()) {
        int h = 0;
        for (const Place& p : cartes_)
            if (p.groupe == groupe && !p.carte->isHidden()) h += hauteur(p.cadre->layout(), LARGEUR_CONTENU);
        la_plus_haute = std::max(la_plus_haute, h);
        if (groupe == groupe_actif_) montree = h;
    }
    // The tabs and the gap below them, as the section shown is laid out now.
    const int tenue = std::min(plafond, hauteur(layout(), LARGEUR_CONTENU) - montree + la_plus_haute);
    // With nothing to change, the minimum is left alone and false tells the caller that no new fit
    // of the window is needed.
    if (minimumHeight() == tenue) return false;
    setMinimumHeight(std::max(0, tenue));
    return true;
}

std::vector<QWidget*> VueReglages::cartes(const std::string& groupe) const {
    std::vector<QWidget*> out;
    // isVisibleTo asks whether the frame would show if this view did, so the list is right even
    // while the settings are closed. A section that is not the active one gives an empty list.
    for (const Place& p : cartes_)
        if (p.groupe == groupe && p.cadre->isVisibleTo(this)) out.push_back(p.carte);
    return out;
}

void VueReglages::actualiser_langue() {
    for (const auto& [cle, libelle] : GROUPES()) onglets_reglages_->renommer(cle, t(libelle));
    onglets_reglages_->setAccessibleName(qs(t("sections_reglages")));
    // Passing the stored key keeps the user on the same section and marks its tab again after the
    // renaming.
    montrer_groupe(groupe_actif_);
    durees_->actualiser_langue();
    favoris_->actualiser_langue();
    overlay_->actualiser_langue();
    options_->actualiser_langue();
    voix_->actualiser_langue();
    couleurs_->actualiser_langue();
    if (collection_) collection_->actualiser_langue();
    programme_->actualiser_langue();
    bureau_->actualiser_langue();
    raccourcis_->actualiser_langue();
    aide_->actualiser_langue();
    if (stats_) stats_->actualiser_langue();
}

void VueReglages::apply_theme(const Habillage& h) {
    onglets_reglages_->apply_theme(h.pal);
    durees_->apply_theme(h);
    favoris_->apply_theme(h);
    bureau_->apply_theme(h);
    if (collection_) collection_->apply_theme(h);
    programme_->apply_theme(h);
    overlay_->apply_theme(h);
    couleurs_->apply_theme(h);
    options_->apply_theme(h);
    voix_->apply_theme(h);
    raccourcis_->apply_theme(h);
    aide_->apply_theme(h);
    if (stats_) stats_->apply_theme(h);
}

}  // namespace korvel
