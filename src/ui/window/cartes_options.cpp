/*
 * Builds the cards from a fixed table of groups, then keeps their switches and the settings in
 * step. A press reaches the switch, whose callback stores the new value through `reglages_`; the
 * change comes back by subscription, and `refresh_toggles` sets the switches from the stored
 * configuration. The map `switches_`, from setting to switch, ties the parts together: rows press
 * through it, refresh and theme walk it, and the subscription takes its keys from it. Since the
 * subscription holds the keys known when it was made, it is renewed whenever a switch is added.
 */
#include "ui/window/cartes_options.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/switch.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

constexpr int MARGE = 20;
constexpr int LARGEUR_DETAIL = 460;
constexpr int ECART_SWITCH = 14;

// A row whose press anywhere flips its switch, as a press on the switch does.
class LigneOption : public QWidget {
public:
    // Takes the pointer by reference because the row exists before its switch: the switch is built
    // as a child of the row, so the pointer is still null here.
    LigneOption(QWidget* parent, Switch*& sw) : QWidget(parent), sw_(sw) {}

protected:
    // The base handler is not called, so the event stays accepted and a press stops at the row,
    // whichever button it was.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && sw_) sw_->activer_accessible();
    }

private:
    // Refers to a value inside a `std::map`, which stays where it is when other keys are inserted.
    // A container that moves its elements would leave earlier rows with a dangling reference.
    Switch*& sw_;
};

}  // namespace

// The order of this table is the order on screen, for the cards and for the rows within them. It
// is built on the first call and shared from then on.
const std::vector<CartesOptions::Groupe>& CartesOptions::GROUPES() {
    static const std::vector<Groupe> groupes{
        {"grp_session",
         {{cles::voice, "opt_voice_titre", "opt_voice_detail"},
          {cles::strict, "opt_strict_titre", "opt_strict_detail"},
          {cles::demander_etat, "opt_demander_etat_titre", "opt_demander_etat_detail"},
          {cles::absences, "opt_absences_titre", "opt_absences_detail"},
          {cles::hydratation, "opt_hydratation_titre", "opt_hydratation_detail"}}},
        {"grp_ecran",
         {{cles::awake, "opt_awake_titre", "opt_awake_detail"},
          {cles::overlay, "opt_overlay_titre", "opt_overlay_detail"},
          {cles::glow, "opt_glow_titre", "opt_glow_detail"},
          {cles::discret_barre, "opt_discret_barre_titre", "opt_discret_barre_detail"}}},
        {"grp_discretion",
         {{cles::silence_appel, "opt_silence_appel_titre", "opt_silence_appel_detail"},
          {cles::discret_plein_ecran, "opt_discret_plein_ecran_titre", "opt_discret_plein_ecran_detail"},
          {cles::raccourci_global, "opt_raccourci_global_titre", "opt_raccourci_global_detail"}}},
    };
    return groupes;
}

CartesOptions::CartesOptions(QWidget* parent, Reglages& reglages, const Habillage& h)
    : QObject(parent), reglages_(reglages) {
    for (const Groupe& g : GROUPES()) {
        auto* carte = new Card(parent, h.pal);
        // Named after the string key, such as "grp_session", so the name does not change with the
        // language.
        carte->setObjectName(g.titre);
        auto* corps = new QWidget(carte->contenu);
        auto* pile = new QVBoxLayout(corps);
        pile->setContentsMargins(MARGE, 11, MARGE, 0);
        pile->setSpacing(0);
        auto* titre_groupe = etiquette(corps, texte(10, "bold"), Qt::AlignLeft);
        lier_texte(textes_, titre_groupe, g.titre);
        pile->addWidget(titre_groupe);
        titres_groupes_.push_back(titre_groupe);
        for (const Option& option : g.options) {
            const Cle<TypeCle::Booleen> cle = option.cle;
            // The row reaches its switch through the map, filled just below.
            Switch*& sw = switches_[cle];
            auto* ligne = new LigneOption(corps, sw);
            auto* rangee = new QHBoxLayout(ligne);
            rangee->setContentsMargins(0, 4, 0, 0);
            rangee->setSpacing(ECART_SWITCH);
            auto* bloc = new QWidget(ligne);
            // Mouse events over the title and the detail go to the row beneath, which is where the
            // press is handled.
            bloc->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* textes = new QVBoxLayout(bloc);
            textes->setContentsMargins(0, 0, 0, 0);
            textes->setSpacing(0);
            auto* titre = etiquette(bloc, texte(12), Qt::AlignLeft);

            auto* detail = etiquette(bloc, texte(11), Qt::AlignLeft);
            detail->setWordWrap(true);
            lier_texte(textes_, detail, option.detail, LARGEUR_DETAIL);
            textes->addWidget(titre);
            textes->addWidget(detail);
            rangee->addWidget(bloc, 1);
            // Assigning through the reference fills the map entry and, by the same stroke, the
            // pointer the row reads.
            sw = new Switch(ligne, reglages_.cfg().booleen(cle), [this, cle](bool etat) { reglages_.changer(cle, etat); },
                            h.pal, accent_ou_defaut(h));
            sw->setObjectName(QStringLiteral("switch_") + qs(nom_cle(cle)));
            // Bound here and not beside the detail because the binding also takes the switch,
            // which did not exist until now.
            lier_legende(textes_, titre, option.titre, sw);
            rangee->addWidget(sw, 0, Qt::AlignVCenter);
            pile->addWidget(ligne);
            titres_.push_back(titre);
            details_.push_back(detail);
        }
        pile->addSpacing(7);
        carte->lignes()->addWidget(corps);
        cartes_.push_back(carte);
    }
    // Comes after the loops, when the map holds the key of each option in the table.
    suivre();
}

// Uses `find` rather than `[]`, which would insert a null entry for an unknown setting. The caller
// gets null in that case.
Switch* CartesOptions::switch_de(IdCle cle) const {
    const auto it = switches_.find(cle);
    return it == switches_.end() ? nullptr : it->second;
}

// A switch already held under this setting is replaced in the map. The new one is not set or
// coloured here: that waits for the next refresh and the next theme.
void CartesOptions::ajouter_switch(Cle<TypeCle::Booleen> cle, Switch* s) {
    switches_[cle] = s;
    suivre();
}

// The callback does not look at which setting changed; it sets the whole map again.
void CartesOptions::suivre() {
    std::vector<IdCle> suivies;
    for (const auto& [cle, sw] : switches_) suivies.push_back(cle);
    abonnement_ = reglages_.abonner(suivies, [this] { refresh_toggles(); });
}

// Leaves the switch alone: it stores the opposite of the current value, and the switch follows
// through the subscription.
void CartesOptions::toggle_option(Cle<TypeCle::Booleen> cle) { reglages_.changer(cle, !reglages_.cfg().booleen(cle)); }

// The map's keys have lost their type and are taken here as booleans, so a setting of another type
// must not enter the map. The parameter type of `ajouter_switch` keeps to that.
void CartesOptions::refresh_toggles() {
    for (const auto& [cle, sw] : switches_)
        if (sw) sw->set(reglages_.cfg().booleen(Cle<TypeCle::Booleen>{cle}));
}

void CartesOptions::apply_theme(const Habillage& h) {
    for (Card* c : cartes_) c->apply_theme(h.pal);
    for (QLabel* l : titres_groupes_) encrer(l, h.pal.muted);
    for (QLabel* l : titres_) encrer(l, h.pal.text);
    for (QLabel* l : details_) encrer(l, h.pal.muted);
    for (auto& [cle, sw] : switches_)
        if (sw) sw->apply_theme(h.pal, accent_ou_defaut(h));
}

}  // namespace korvel
