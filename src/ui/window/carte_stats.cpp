/*
 * Shows a period's figures, a seven-day chart and an optional line on breaks, computed from the
 * journal, the break catalogue and the clock. choisir_periode stores the period and calls
 * refresh_stats, which computes one view and spreads it over the figures, the line and the chart.
 * refresh_semaine and refresh_pause_utile recompute a single part. The journal, the breaks and the
 * clock are held by reference and must outlive the card. The constructor colours the card but
 * reads no entry, so the figures stay at 0 until the first refresh.
 */
#include "ui/window/carte_stats.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "i18n/strings.h"
#include "storage/journal.h"
#include "ui/kit/card.h"
#include "ui/kit/graphique_semaine.h"
#include "ui/kit/icone_stat.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/onglet_texte.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

// The icon name and the caption key of one figure column.
struct Chiffre {
    const char* icone;
    const char* legende;
};
// The order must match the array built in refresh_stats, since the two meet by index alone: entry
// 2 is the breaks taken here, and textes[2] is pauses_prises there.
constexpr std::array<Chiffre, 4> CHIFFRES{{
    {"sessions", "legende_sessions"},
    {"temps", "legende_travail"},
    {"pause", "legende_pauses"},
    {"passee", "legende_passees"},
}};

// Wraps a layout in a widget of its own with the card's side margins. It resets the spacing to 0,
// so a caller that wants another value must set it after this call, as the tabs do with 6 and the
// figures with 10.
QWidget* rangee(QWidget* parent, QBoxLayout* disposition, int haut, int bas) {
    auto* w = new QWidget(parent);
    w->setLayout(disposition);
    disposition->setContentsMargins(CarteStats::MARGE, haut, CarteStats::MARGE, bas);
    disposition->setSpacing(0);
    return w;
}

}  // namespace

CarteStats::CarteStats(QWidget* parent, const Journal& journal, const std::vector<Pause>& pauses,
                       const Horloge& horloge, const Habillage& h)
    : QWidget(parent), journal_(journal), pauses_(pauses), horloge_(horloge), h_(h) {
    setObjectName("carte_stats");
    auto* cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(0, 0, 0, 0);
    stats_card_ = new Card(this, h.pal);
    stats_card_->setObjectName("stats_card");
    cadre->addWidget(stats_card_);
    QWidget* contenu = stats_card_->contenu;
    QVBoxLayout* lignes = stats_card_->lignes();

    auto* tabs = new QHBoxLayout;
    QWidget* ligne_tabs = rangee(contenu, tabs, 12, 0);
    tabs->setSpacing(6);
    const QFont police_tab = texte(11, "bold");
    for (const Periode& p : PERIODES) {
        // An owned copy of the key, captured by value below, because the press handler runs long
        // after the loop.
        const std::string cle(p.cle);
        auto* o = new OngletTexte(
            ligne_tabs, t(p.libelle), [this, cle] { choisir_periode(cle); }, police_tab, h.pal);
        o->setObjectName(qs("periode_" + cle));
        textes_.lier(std::string(p.libelle), [o](const std::string& texte) { o->set_texte(texte); });
        tabs->addWidget(o);
        onglets_.emplace(cle, o);
    }
    tabs->addStretch(1);
    lignes->addWidget(ligne_tabs);

    auto* chiffres = new QHBoxLayout;
    QWidget* ligne_chiffres = rangee(contenu, chiffres, 10, 10);
    chiffres->setSpacing(10);
    for (std::size_t i = 0; i < CHIFFRES.size(); ++i) {
        auto* colonne = new QWidget(ligne_chiffres);
        auto* c = new QVBoxLayout(colonne);
        c->setContentsMargins(0, 0, 0, 0);
        c->setSpacing(0);
        icones_[i] = new IconeStat(colonne, CHIFFRES[i].icone, h.pal.card, h.pal.muted);
        valeurs_[i] = etiquette(colonne, police(FAMILLES_CHIFFRES, 17, "bold"));
        valeurs_[i]->setText(QStringLiteral("0"));
        legendes_[i] = etiquette(colonne, texte(10));
        lier_texte(textes_, legendes_[i], CHIFFRES[i].legende);
        c->addWidget(icones_[i], 0, Qt::AlignHCenter);
        c->addSpacing(4);
        c->addWidget(valeurs_[i]);
        c->addWidget(legendes_[i]);
        chiffres->addWidget(colonne, 1);
    }
    lignes->addWidget(ligne_chiffres);

    semaine_titre_ = etiquette(contenu, texte(11), Qt::AlignLeft);
    semaine_titre_->setObjectName("semaine_titre");
    lier_texte(textes_, semaine_titre_, "sept_derniers_jours");
    auto* titre = new QVBoxLayout;
    lignes->addWidget(rangee(contenu, titre, 10, 4));
    titre->addWidget(semaine_titre_);

    semaine_canvas_ = new GraphiqueSemaine(contenu, h.pal, h.accent);
    semaine_canvas_->setObjectName("semaine_canvas");
    auto* graphique = new QVBoxLayout;
    lignes->addWidget(rangee(contenu, graphique, 0, 6));
    graphique->addWidget(semaine_canvas_);

    export_lien_ = new LienTexte(
        contenu, [this] { emit export_demande(); }, texte(11), h.pal);
    export_lien_->setObjectName("export_lien");
    // Unlike the other links it keeps the arrow: it opens a dialog, not a page.
    export_lien_->setCursor(Qt::ArrowCursor);
    // Set once and not bound to textes_, so that rereading the texts on a language change cannot
    // wipe out an export result shown here. Later texts come through set_texte_export.
    export_lien_->set_texte(t("exporter_journal"));
    auto* lien = new QVBoxLayout;
    lignes->addWidget(rangee(contenu, lien, 0, 12));
    lien->addWidget(export_lien_, 0, Qt::AlignLeft);

    stat_utile_ = etiquette(contenu, texte(10), Qt::AlignLeft);
    stat_utile_->setObjectName("stat_utile");
    stat_utile_->setWordWrap(true);
    auto* utile = new QVBoxLayout;
    QWidget* ligne_utile = rangee(contenu, utile, 0, 10);
    // Adding the label to this layout makes ligne_utile its parent, and montrer_ligne relies on
    // that to hide or show the whole row, margins included.
    utile->addWidget(stat_utile_, 0, Qt::AlignLeft);
    lignes->addWidget(ligne_utile);
    ligne_utile->hide();

    apply_theme(h);
}

void CarteStats::choisir_periode(const std::string& periode) {
    // Checked before anything is stored, so an unknown key leaves both the period and the display
    // as they were.
    if (!est_periode(periode)) return;
    stats_periode_active_ = periode;
    refresh_stats();
}

void CarteStats::refresh_stats() {
    // Figures, line and chart come from one view and one reading of the clock, so they cannot
    // disagree when midnight passes during a refresh.
    const VueStats vue =
        calculer_vue_stats(journal_.historique(), pauses_, stats_periode_active_, horloge_.maintenant());
    const std::array<std::string, 4> textes = {std::to_string(vue.stats.sessions), vue.travail,
                                               std::to_string(vue.stats.pauses_prises),
                                               std::to_string(vue.stats.pauses_sautees)};
    for (std::size_t i = 0; i < textes.size(); ++i) {
        const QString texte = qs(textes[i]);
        // Writes only the figures that changed, sparing the others a needless repaint.
        if (valeurs_[i]->text() != texte) valeurs_[i]->setText(texte);
    }
    colorer_onglets();
    montrer_ligne(vue.ligne);
    semaine_canvas_->montrer(vue.semaine);
}

void CarteStats::actualiser_langue() {
    textes_.relire();
    // The figures' minutes and the line on the best break are written in words.
    refresh_stats();
}

// Takes the colours from h_, so the new theme must already have been stored by apply_theme.
void CarteStats::refresh_semaine() {
    semaine_canvas_->apply_theme(h_.pal, h_.accent);
    semaine_canvas_->montrer(travail_sept_jours(journal_.historique(), horloge_.maintenant()));
}

void CarteStats::refresh_pause_utile() {
    // Read once for the call; the period's figures depend on this time, while pauses_utiles is
    // given the whole history.
    const double maintenant = horloge_.maintenant();
    montrer_ligne(ligne_pause_utile(stats_periode_active_,
                                    stats_periode(journal_.historique(), stats_periode_active_, maintenant),
                                    pauses_utiles(journal_.historique(), pauses_, 1)));
}

void CarteStats::montrer_ligne(const std::string& ligne) {
    const QString texte = qs(ligne);
    // The row built in the constructor, not the card: hiding it removes its bottom margin along
    // with the text.
    QWidget* cadre = stat_utile_->parentWidget();
    // Returns early only if the text is the same and the row is already in the right state, so
    // hauteur_changee is not sent for nothing. isHidden gives the row's own flag, whereas
    // isVisible would also be false while a parent is hidden, for instance when another section is
    // on show.
    if (texte == stat_utile_->text() && cadre->isHidden() == ligne.empty()) return;
    stat_utile_->setText(texte);
    if (!ligne.empty()) caler_etiquette(stat_utile_, LARGEUR_LIGNE);
    cadre->setHidden(ligne.empty());
    emit hauteur_changee();
}

// Repaints every tab from the stored period, so the one left behind loses its accent without being
// remembered.
void CarteStats::colorer_onglets() {
    for (const auto& [cle, onglet] : onglets_) {
        const bool actif = cle == stats_periode_active_;
        onglet->set_selectionne(actif);
        if (actif) {
            onglet->set_couleurs(h_.accent, encre_sur(h_.accent));
        } else {
            onglet->set_couleurs(h_.pal.elevated, h_.pal.muted);
        }
    }
}

void CarteStats::apply_theme(const Habillage& h) {
    // Stored first because colorer_onglets reads h_ and not the argument; in the other order the
    // tabs would keep the previous theme.
    h_ = h;
    stats_card_->apply_theme(h.pal);
    colorer_onglets();
    for (IconeStat* i : icones_) i->apply_couleurs(h.pal.card, h.pal.muted);
    for (QLabel* v : valeurs_) encrer(v, h.pal.text);
    for (QLabel* l : legendes_) encrer(l, h.pal.muted);
    encrer(semaine_titre_, h.pal.text);
    semaine_canvas_->apply_theme(h.pal, h.accent);
    export_lien_->set_encre(h.accent);
    encrer(stat_utile_, h.pal.muted);
}

void CarteStats::set_texte_export(const std::string& texte) { export_lien_->set_texte(texte); }

// Reads back the labels instead of the journal, so it gives what was last displayed: four times
// "0" before the first refresh.
std::array<std::string, 4> CarteStats::valeurs() const {
    std::array<std::string, 4> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = valeurs_[i]->text().toStdString();
    return out;
}

}  // namespace korvel
