/*
 * Shows one row per phase with its colour disc, name, code and a pill that opens a swatch editor
 * shared by the rows. nuancier_phase_ holds the control state: empty means the editor is closed,
 * otherwise it names the phase that a chosen swatch applies to. A choice edits the stored object
 * of colour overrides and emits couleurs_changees. The rows are painted from h_, not from the
 * settings, so they take new colours when apply_theme receives a new Habillage.
 */
#include "ui/window/carte_couleurs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/couleurs.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/nuancier.h"
#include "ui/kit/pastille.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/kit/polices.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

constexpr int MARGE = 20;
constexpr int MARGE_EDITEUR = 14;
constexpr int HAUTEUR_RANGEE = 34;
constexpr int DISQUE = 26;

}  // namespace

CarteCouleurs::CarteCouleurs(QWidget* parent, Reglages& reglages, const Habillage& h)
    : QObject(parent), reglages_(reglages), h_(h) {
    couleurs_card_ = new Card(parent, h.pal);
    couleurs_card_->setObjectName("couleurs_card");
    auto* corps = new QWidget(couleurs_card_->contenu);
    auto* pile = new QVBoxLayout(corps);
    pile->setContentsMargins(MARGE, 20, MARGE, 0);
    pile->setSpacing(0);

    auto* entete = new QHBoxLayout;
    titre_ = titre_carte(corps, "couleurs_titre");
    lier_texte(textes_, titre_, "code_couleur");
    detail_ = etiquette(corps, texte(11), Qt::AlignRight | Qt::AlignVCenter);
    lier_texte(textes_, detail_, "chaque_phase_independante");
    entete->addWidget(titre_);
    entete->addStretch(1);
    entete->addWidget(detail_);
    pile->addLayout(entete);

    for (std::size_t i = 0; i < PHASES.size(); ++i) {
        // The callbacks below run long after this loop turn, so they capture this string by value.
        const std::string phase = PHASES[i];
        auto* ligne = new QWidget(corps);
        ligne->setFixedHeight(HAUTEUR_RANGEE);
        auto* rangee = new QHBoxLayout(ligne);
        rangee->setContentsMargins(0, 0, 0, 0);
        rangee->setSpacing(10);
        // The language callbacks keep this reference. It stays valid because rangees_ is a fixed
        // array inside the object, whereas a growing vector could move its elements.
        Rangee& r = rangees_[i];
        r.point = new Pastille(ligne, DISQUE);
        r.nom = etiquette(ligne, texte(12), Qt::AlignLeft | Qt::AlignVCenter);
        // The name comes from a function instead of a string key, so rereading the bindings calls
        // libelle_phase again in the new language.
        textes_.lier([phase] { return libelle_phase(phase); }, [&r](const std::string& s) { r.nom->setText(qs(s)); });
        r.code = etiquette(ligne, police(FAMILLES_CHIFFRES, 11), Qt::AlignLeft | Qt::AlignVCenter);
        r.modifier = new Pilule(ligne, "", [this, phase] { ouvrir_nuancier(phase); }, h.pal, "neutre", 11, 26);
        r.modifier->setObjectName("modifier_" + QString::fromStdString(phase));
        textes_.lier("modifier", [&r, phase](const std::string& s) {
            r.modifier->set_texte(s);
            // The visible word is the same in each row, so the accessible name adds the phase to
            // tell the pills apart.
            r.modifier->setAccessibleName(qs(s + " " + libelle_phase(phase)));
        });
        rangee->addWidget(r.point, 0, Qt::AlignVCenter);
        rangee->addWidget(r.nom, 0, Qt::AlignVCenter);
        rangee->addWidget(r.code, 0, Qt::AlignVCenter);
        rangee->addStretch(1);
        rangee->addWidget(r.modifier, 0, Qt::AlignVCenter);
        pile->addWidget(ligne);
    }
    pile->addSpacing(4);

    // One editor serves the four phases. Its title, marked swatch and visibility are set by
    // ouvrir_nuancier.
    nuancier_zone_ = new QWidget(corps);
    nuancier_zone_->setObjectName("nuancier_zone");
    auto* editeur = new QVBoxLayout(nuancier_zone_);
    editeur->setContentsMargins(0, 10, 0, 0);
    editeur->setSpacing(0);
    nuancier_titre_ = etiquette(nuancier_zone_, texte(10, "bold"), Qt::AlignLeft);
    nuancier_ = new Nuancier(nuancier_zone_, [this](const std::string& c) { choisir_couleur_phase(c); }, h.pal);
    nuancier_note_ = etiquette(nuancier_zone_, texte(11), Qt::AlignLeft);
    nuancier_note_->setWordWrap(true);
    lier_texte(textes_, nuancier_note_, "encre_choisie_seule", 520);
    origine_ = new Pilule(nuancier_zone_, "", [this] { reprendre_couleur_origine(); }, h.pal, "neutre", 10, 24);
    origine_->setObjectName("couleur_origine");
    textes_.lier("couleur_origine", [this](const std::string& s) { origine_->set_texte(s); });
    auto* cadre_titre = new QWidget(nuancier_zone_);
    auto* ligne_titre = new QHBoxLayout(cadre_titre);
    ligne_titre->setContentsMargins(MARGE_EDITEUR, 8, MARGE_EDITEUR, 4);
    ligne_titre->addWidget(nuancier_titre_, 0, Qt::AlignVCenter);
    ligne_titre->addStretch(1);
    ligne_titre->addWidget(origine_, 0, Qt::AlignVCenter);
    editeur->addWidget(cadre_titre);
    auto* cadre_nuancier = avec_ecart(nuancier_zone_, nuancier_, 0);
    // Replaces the margins of the wrapper's layout so that the swatches line up with the title and
    // the note at 14 pixels on both sides.
    cadre_nuancier->layout()->setContentsMargins(MARGE_EDITEUR, 0, MARGE_EDITEUR, 0);
    editeur->addWidget(cadre_nuancier);
    auto* cadre_note = avec_ecart(nuancier_zone_, nuancier_note_, 4);
    cadre_note->layout()->setContentsMargins(MARGE_EDITEUR, 4, MARGE_EDITEUR, 4);
    editeur->addWidget(cadre_note);
    pile->addWidget(nuancier_zone_);
    // Matches the initial state, where nuancier_phase_ is empty.
    nuancier_zone_->hide();
    // The column has a bottom margin of 0, and this 12-pixel strip takes its place under the rows
    // or under the open editor.
    auto* bas = new QWidget(corps);
    bas->setFixedHeight(12);
    pile->addWidget(bas);
    couleurs_card_->lignes()->addWidget(corps);
    // Comes last because it touches the rows and the editor's widgets, which must all exist by
    // then.
    refresh_code_couleur();
}

// Repaints from h_ and nuancier_phase_ alone, without reading the settings. Callers therefore
// update those two first.
void CarteCouleurs::refresh_code_couleur() {
    for (std::size_t i = 0; i < PHASES.size(); ++i) {
        Rangee& r = rangees_[i];
        const std::string couleur = h_.couleur(PHASES[i]);
        r.point->set_couleurs(h_.pal.card, couleur);
        r.point->set_contour(h_.pal.separator);
        encrer(r.nom, h_.pal.text);
        encrer(r.code, h_.pal.muted);
        r.code->setText(qs(couleur));
        // An empty optional equals no phase, so with the editor closed each pill gets the neutral
        // tone. With it open, just the edited phase's pill is accented.
        r.modifier->set_ton(nuancier_phase_ == PHASES[i] ? "accent" : "neutre");
        r.modifier->apply_theme(h_.pal, h_.accent, h_.pal.card);
    }
    origine_->apply_theme(h_.pal, h_.accent, h_.pal.card);
    encrer(titre_, h_.pal.text);
    encrer(detail_, h_.pal.muted);
    encrer(nuancier_titre_, h_.pal.muted);
    encrer(nuancier_note_, h_.pal.muted);
    nuancier_->apply_theme(h_.pal);
}

// From a closed editor, asking for "work" opens it. Asking for "short" then moves it to that phase
// without closing, and asking for "short" again closes it. The height signal is sent in each case,
// after the zone has been shown or hidden.
void CarteCouleurs::ouvrir_nuancier(const std::string& phase) {
    if (nuancier_phase_ == phase) {
        nuancier_phase_.reset();
        nuancier_zone_->hide();
    } else {
        nuancier_phase_ = phase;
        nuancier_titre_->setText(qs(libelle_phase(phase)));
        // The editor is shared, so the swatch marked for the previous phase has to be replaced by
        // this one's colour.
        nuancier_->marquer(h_.couleur(phase));
        nuancier_zone_->show();
    }
    refresh_code_couleur();
    emit hauteur_changee();
}

// Builds a Json from the stored overrides, changes the edited phase's entry and writes the whole
// object back, so the entries of the other phases survive. A colour that arrives with no phase
// open is dropped.
void CarteCouleurs::choisir_couleur_phase(const std::string& couleur) {
    if (!nuancier_phase_) return;
    Json couleurs(reglages_.cfg().objet(cles::couleurs_phases));
    // The built-in colour depends on the theme, so the comparison uses the light table for "light"
    // and the other table for any other theme.
    const CouleursPhases& fournies = h_.theme == "light" ? PHASE_COLORS_LIGHT() : PHASE_COLORS();
    const auto fournie = fournies.find(*nuancier_phase_);
    // The match is on exact text, so a different letter case counts as a user's colour. Erasing
    // the entry, rather than storing the built-in value, leaves the phase free to follow the
    // theme's own colour.
    if (fournie != fournies.end() && fournie->second == couleur)
        couleurs.erase(*nuancier_phase_);
    else
        couleurs.set(*nuancier_phase_, Json(couleur));
    reglages_.changer(cles::couleurs_phases, std::move(couleurs));
    nuancier_->marquer(couleur);
    emit couleurs_changees();
}

void CarteCouleurs::reprendre_couleur_origine() {
    if (!nuancier_phase_) return;
    Json couleurs(reglages_.cfg().objet(cles::couleurs_phases));
    // Without an override there is nothing to give back, so neither a settings change nor a signal
    // follows.
    if (!couleurs.find(*nuancier_phase_)) return;
    couleurs.erase(*nuancier_phase_);
    reglages_.changer(cles::couleurs_phases, std::move(couleurs));
    nuancier_->marquer(h_.couleur(*nuancier_phase_));
    emit couleurs_changees();
}

// The editor's title depends on the open phase and is not bound in textes_, so it is rewritten by
// hand after the bindings.
void CarteCouleurs::actualiser_langue() {
    textes_.relire();
    if (nuancier_phase_) nuancier_titre_->setText(qs(libelle_phase(*nuancier_phase_)));
}

void CarteCouleurs::apply_theme(const Habillage& h) {
    // Must come first: the marked swatch and refresh_code_couleur both read their colours from h_.
    h_ = h;
    couleurs_card_->apply_theme(h.pal);
    if (nuancier_phase_) nuancier_->marquer(h_.couleur(*nuancier_phase_));
    refresh_code_couleur();
}

}  // namespace korvel
