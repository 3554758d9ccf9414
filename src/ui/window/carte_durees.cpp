/*
 * Lays out one stepping rail per duration, plus one for the cycle count, and keeps them in step
 * with the settings. A click goes through ajuster_duree, which changes the configuration,
 * schedules a save and asks for a timer reset if nothing is running. The rails are not rewritten
 * there: a subscription to the four keys calls refresh_durees, so changes made elsewhere take the
 * same path.
 */
#include "ui/window/carte_durees.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "core/moteur.h"
#include "core/rythmes.h"
#include "i18n/libelles.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/rail_rapide.h"
#include "ui/window/outils.h"

namespace korvel {

CarteDurees::CarteDurees(QWidget* parent, Reglages& reglages, const Moteur& moteur, const Habillage& h)
    : QObject(parent), reglages_(reglages), moteur_(moteur), h_(h) {
    carte_ = new Card(parent, h.pal);
    carte_->setObjectName("settings");
    QVBoxLayout* lignes = carte_->lignes();
    auto* corps = new QWidget(carte_->contenu);
    auto* cb = new QVBoxLayout(corps);
    cb->setContentsMargins(20, 20, 20, 0);
    cb->setSpacing(0);
    titre_ = titre_carte(corps, "settings_titre");
    lier_texte(textes_, titre_, "durees");
    cb->addWidget(titre_);
    cb->addSpacing(4);
    const std::pair<Cle<TypeCle::Entier>, const char*> rangs[] = {{cles::work, "phase_travail"},
                                                                  {cles::short_, "phase_pause"},
                                                                  {cles::long_, "phase_pause_longue"},
                                                                  {cles::cycles, "cycles"}};
    for (const auto& [cle, libelle] : rangs) {
        cb->addSpacing(8);
        auto* rang = new QHBoxLayout;
        rang->setSpacing(0);
        auto* legende_rail = etiquette(corps, texte(12), Qt::AlignLeft | Qt::AlignVCenter);
        // A common width of 14 average characters makes the rails start at the same x, whatever
        // the length of each caption.
        legende_rail->setFixedWidth(QFontMetrics(legende_rail->font()).averageCharWidth() * 14);
        // The rail's callback outlives the local table, so it holds its own copy of the key.
        const Cle<TypeCle::Entier> c = cle;
        auto* rail = new RailRapide(corps, {-5, -1, 1, 5}, [this, c](int pas) { ajuster_duree(c, pas); }, h.pal, 210,
                                    32, std::string("card"), 12);
        textes_.lier(libelle, [legende_rail, rail](const std::string& s) {
            legende_rail->setText(qs(s));
            rail->setAccessibleName(qs(s));
        });
        rang->addWidget(legende_rail);
        rang->addWidget(rail);
        rang->addStretch(1);
        cb->addLayout(rang);
        lignes_.emplace_back(c, legende_rail, rail);
    }
    cb->addSpacing(16);
    lignes->addWidget(corps);
    refresh_durees();
    // A rhythm applied from the home view, the quick rail: the rails follow.
    abonnement_ =
        reglages.abonner({cles::work, cles::short_, cles::long_, cles::cycles}, [this] { refresh_durees(); });
}

void CarteDurees::ajuster_duree(Cle<TypeCle::Entier> cle, int pas) {
    // The korvel:: prefix is required, since the member of the same name hides the free function.
    // The engine's lock is passed along, and a false result ends the step with no save and no
    // signal.
    if (!korvel::ajuster_duree(reglages_.modifier(), cle, pas, moteur_.durees_verrouillees())) return;
    reglages_.sauver_bientot();
    // While the timer runs, the new number is saved but no reset is requested, so the current run
    // is not interrupted from here.
    if (!moteur_.running()) emit remise_demandee();
}

void CarteDurees::refresh_durees() {
    const bool verrou = moteur_.durees_verrouillees();
    for (auto& [cle, legende_rail, rail] : lignes_) {
        rail->set_valeur(texte_rail(reglages_.cfg(), cle));
        encrer(legende_rail, verrou ? h_.pal.muted : h_.pal.text);
    }
}

void CarteDurees::actualiser_langue() {
    // The rails' values are set outside textes_, so rereading the bindings alone would not rewrite
    // them.
    refresh_durees();
    textes_.relire();
}

void CarteDurees::apply_theme(const Habillage& h) {
    // Stored before the refresh, which takes the caption ink from h_.
    h_ = h;
    carte_->apply_theme(h.pal);
    encrer(titre_, h.pal.text);
    for (auto& [cle, legende_rail, rail] : lignes_) rail->apply_theme(h.pal);
    refresh_durees();
}

}  // namespace korvel
