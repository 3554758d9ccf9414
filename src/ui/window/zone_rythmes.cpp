/*
 * Shows the saved rhythms as pills and the current phase's length on a quick rail, and turns
 * clicks on them into settings changes. A click edits the settings through a free function of the
 * same name, asks for a save and, where the timer must start again, emits remise_demandee. The
 * subscription made in the constructor redraws both zones when one of its settings keys changes.
 * The pills are never edited: refresh_pilules discards them and builds a new set, using the theme
 * last kept in h_.
 */
#include "ui/window/zone_rythmes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "core/moteur.h"
#include "core/rythmes.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule_rythme.h"
#include "ui/kit/rail_rapide.h"
#include "ui/window/outils.h"

namespace korvel {

ZoneRythmes::ZoneRythmes(QWidget* colonne, Reglages& r, const Moteur& moteur, const Habillage& h)
    : QObject(colonne), reglages_(r), moteur_(moteur), h_(h) {
    rythmes_zone_ = new QWidget(colonne);
    auto* rz = new QVBoxLayout(rythmes_zone_);
    rz->setContentsMargins(0, 0, 0, 0);
    rz->setSpacing(6);
    rythmes_titre_ = etiquette(rythmes_zone_, texte(10));
    lier_texte(textes_, rythmes_titre_, "rythme");
    rythmes_ligne_ = new QWidget(rythmes_zone_);
    rz->addWidget(rythmes_titre_);
    rz->addWidget(rythmes_ligne_);

    rapide_zone_ = new QWidget(colonne);
    auto* rp = new QVBoxLayout(rapide_zone_);
    rp->setContentsMargins(0, 0, 0, 0);
    rp->setSpacing(8);
    rapide_titre_ = etiquette(rapide_zone_, texte(10, "bold"));
    lier_texte(textes_, rapide_titre_, "reglage_rapide_travail");
    rapide_rail_ = new RailRapide(rapide_zone_, {-5, -1, 1, 5}, [this](int pas) { ajuster_rapide(pas); }, h.pal,
                                  LARGEUR_COLONNE_D);
    rapide_rail_->setObjectName("rapide_rail");
    rp->addWidget(rapide_titre_);
    rp->addWidget(rapide_rail_, 0, Qt::AlignHCenter);

    // The settings' rails, a rhythm saved, renamed or removed: the pills and the rail follow.
    abonnement_ = r.abonner({cles::work, cles::short_, cles::long_, cles::cycles, cles::favoris}, [this] {
        refresh_rapide();
        refresh_rythmes();
    });
}

void ZoneRythmes::appliquer_rythme(std::size_t index) {
    // The korvel:: prefix is needed: the member function hides the free one of the same name. When
    // the free function returns false, nothing is saved and the timer is not asked to restart.
    if (!korvel::appliquer_rythme(reglages_.modifier(), index)) return;
    reglages_.sauver_bientot();
    emit remise_demandee();
}

void ZoneRythmes::ajuster_rapide(int pas) {
    korvel::ajuster_rapide(reglages_.modifier(), moteur_.phase(), pas);
    reglages_.sauver_bientot();
    // A running phase keeps its length; the new one applies when that phase next starts.
    if (!moteur_.running()) emit remise_demandee();
}

void ZoneRythmes::refresh_rapide() {
    // Title and value both depend on the engine's phase, while the subscription covers settings
    // only, so this must also be called when the phase changes.
    rapide_titre_->setText(qs(titre_rapide(moteur_.phase())));
    rapide_rail_->setAccessibleName(rapide_titre_->text());
    rapide_rail_->set_valeur(texte_rail(reglages_.cfg(), duree_de(cible_rapide(moteur_.phase()))));
}

void ZoneRythmes::refresh_rythmes() {
    // The pills may now fill more or fewer rows, so whoever fits the window is told.
    // refresh_pilules alone does not send this signal.
    refresh_pilules();
    emit hauteur_changee();
}

void ZoneRythmes::refresh_pilules() {
    // The pill that was clicked may still be in its click handler.
    for (PiluleRythme* p : pilules_rythmes_) {
        // Deletion waits for the event loop, so the old pill is hidden at once to keep it from
        // showing among the new ones.
        p->hide();
        p->deleteLater();
    }
    pilules_rythmes_.clear();
    const Config& cfg = reglages_.cfg();
    // A pill's position in this list is the index it later hands to appliquer_rythme, so the list
    // must not be filtered or sorted here.
    const auto liste = tous_les_rythmes(cfg);
    const auto actif = rythme_courant(cfg);
    const std::pair<std::string, std::string> couleurs{h_.couleur("work"), h_.couleur("short")};
    std::vector<double> largeurs;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Rythme& r = liste[i];
        const std::string nom = nom_rythme(r);
        // A rhythm without a name gets the generic label, and a missing work or short length
        // counts as 60 before conversion. The index is captured by value, since the loop variable
        // is gone by the time of the click.
        auto* p = new PiluleRythme(rythmes_ligne_, nom.empty() ? t("rythme") : nom,
                                   static_cast<int>(minutes_pilule(r.work.value_or(60))),
                                   static_cast<int>(minutes_pilule(r.short_.value_or(60))),
                                   [this, i] { appliquer_rythme(i); }, h_.pal, actif == i ? "accent" : "neutre");
        p->apply_theme(h_.pal, h_.accent, h_.pal.bg, couleurs);
        pilules_rythmes_.push_back(p);
        largeurs.push_back(p->width());
    }
    // Rows flow left to right; each row is centred in the column.
    constexpr double ECART = 6;
    const double disponible = LARGEUR_COLONNE_D;
    // Each entry is the index of the first pill of a row. With five pills and starts {0, 3}, the
    // first row holds pills 0 to 2 and the second 3 and 4, its end taken from the number of pills.
    const auto debuts = rangees_pilules(largeurs, disponible, ECART);
    int y = 0;
    for (std::size_t r = 0; r < debuts.size(); ++r) {
        const std::size_t fin = r + 1 < debuts.size() ? debuts[r + 1] : pilules_rythmes_.size();
        double largeur = 0;
        int hauteur = 0;
        for (std::size_t i = debuts[r]; i < fin; ++i) {
            // The gap counts only between pills: three of 80 make 80 + 86 + 86 = 252. In a column
            // 300 wide, that row would start at x = 24.
            largeur += largeurs[i] + (i > debuts[r] ? ECART : 0);
            hauteur = std::max(hauteur, pilules_rythmes_[i]->height());
        }
        // A row wider than the column starts at the left edge instead of at a negative x.
        double x = std::max(0.0, (disponible - largeur) / 2);
        for (std::size_t i = debuts[r]; i < fin; ++i) {
            pilules_rythmes_[i]->move(static_cast<int>(x), y);
            // Qt does not show a child by itself when it is created under a parent already on
            // screen.
            pilules_rythmes_[i]->show();
            x += largeurs[i] + ECART;
        }
        // No gap follows the last row, so y ends as the exact height: two rows of 30 give 30 + 6 +
        // 30 = 66.
        y += hauteur + (r + 1 < debuts.size() ? static_cast<int>(ECART) : 0);
    }
    rythmes_ligne_->setFixedSize(static_cast<int>(disponible), y);
}

void ZoneRythmes::actualiser_langue() {
    refresh_rapide();
    textes_.relire();
    refresh_rythmes();
}

void ZoneRythmes::apply_theme(const Habillage& h) {
    // Kept for the pills built later by refresh_pilules; those already there are recoloured in
    // place below, without a new layout.
    h_ = h;
    encrer(rythmes_titre_, h.pal.muted);
    encrer(rapide_titre_, h.pal.muted);
    rapide_rail_->apply_theme(h.pal);
    const std::pair<std::string, std::string> couleurs{h.couleur("work"), h.couleur("short")};
    for (PiluleRythme* p : pilules_rythmes_) p->apply_theme(h.pal, h.accent, h.pal.bg, couleurs);
    refresh_rapide();
}

}  // namespace korvel
