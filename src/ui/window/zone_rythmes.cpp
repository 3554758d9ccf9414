#include "ui/window/zone_rythmes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "core/moteur.h"
#include "core/rythmes.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/kit/pilule_rythme.h"
#include "ui/kit/polices.h"
#include "ui/kit/rail_rapide.h"
#include "ui/window/outils.h"

namespace korvel {

ZoneRythmes::ZoneRythmes(QWidget* colonne, QWidget* reglages, Reglages& r, const Moteur& moteur, const Habillage& h)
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

    construire_cartes(reglages);
}

void ZoneRythmes::construire_cartes(QWidget* reglages) {
    settings_ = new Card(reglages, h_.pal);
    settings_->setObjectName("settings");
    {
        QVBoxLayout* lignes = settings_->lignes();
        auto* corps = new QWidget(settings_->contenu);
        auto* cb = new QVBoxLayout(corps);
        cb->setContentsMargins(20, 20, 20, 0);
        cb->setSpacing(0);
        settings_titre_ = titre_carte(corps, "settings_titre");
        lier_texte(textes_, settings_titre_, "durees");
        cb->addWidget(settings_titre_);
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
            legende_rail->setFixedWidth(QFontMetrics(legende_rail->font()).averageCharWidth() * 14);
            const Cle<TypeCle::Entier> c = cle;
            auto* rail = new RailRapide(corps, {-5, -1, 1, 5}, [this, c](int pas) { ajuster_duree(c, pas); }, h_.pal,
                                        210, 32, std::string("card"), 12);
            textes_.lier(libelle, [legende_rail, rail](const std::string& s) {
                legende_rail->setText(qs(s));
                rail->setAccessibleName(qs(s));
            });
            rang->addWidget(legende_rail);
            rang->addWidget(rail);
            rang->addStretch(1);
            cb->addLayout(rang);
            durees_lignes_.emplace_back(c, legende_rail, rail);
        }
        cb->addSpacing(16);
        lignes->addWidget(corps);
    }

    favoris_card_ = new Card(reglages, h_.pal);
    favoris_card_->setObjectName("favoris_card");
    {
        QVBoxLayout* lignes = favoris_card_->lignes();
        auto* corps = new QWidget(favoris_card_->contenu);
        auto* cb = new QVBoxLayout(corps);
        cb->setContentsMargins(MARGE_CARTE, 16, MARGE_CARTE, 14);
        cb->setSpacing(0);
        favoris_titre_ = titre_carte(corps, "favoris_titre");
        lier_texte(textes_, favoris_titre_, "mes_rythmes");
        favoris_detail_ = etiquette(corps, texte(10), Qt::AlignLeft);
        favoris_detail_->setWordWrap(true);
        lier_texte(textes_, favoris_detail_, "trois_rythmes_fournis", 340);
        favoris_liste_ = new QWidget(corps);
        favoris_liste_->setObjectName("favoris_liste");
        new QVBoxLayout(favoris_liste_);
        favoris_liste_->layout()->setContentsMargins(0, 0, 0, 0);
        favoris_ajouter_ = new Pilule(corps, "", [this] { enregistrer_favori(); }, h_.pal, "neutre", 10, 28);
        textes_.lier("enregistrer_rythme_actuel", [this](const std::string& s) { favoris_ajouter_->set_texte(s); });
        cb->addWidget(favoris_titre_);
        cb->addSpacing(2);
        cb->addWidget(favoris_detail_);
        cb->addSpacing(8);
        cb->addWidget(favoris_liste_);
        cb->addSpacing(10);
        cb->addWidget(favoris_ajouter_, 0, Qt::AlignLeft);
        lignes->addWidget(corps);
    }
    refresh_durees();
    colorer_favoris();
}

void ZoneRythmes::appliquer_rythme(std::size_t index) {
    if (!korvel::appliquer_rythme(reglages_.modifier(), index)) return;
    reglages_.sauver_bientot();
    emit remise_demandee();
    refresh_rythmes();
}

void ZoneRythmes::enregistrer_favori() {
    if (!korvel::enregistrer_favori(reglages_.modifier(), nom_rythme_enregistre)) return;
    reglages_.sauver_bientot();
    refresh_rythmes();
}

void ZoneRythmes::oublier_favori(std::size_t index) {
    if (!korvel::oublier_favori(reglages_.modifier(), index)) return;
    reglages_.sauver_bientot();
    refresh_rythmes();
}

void ZoneRythmes::renommer_favori(std::size_t index, const std::string& texte_nom) {
    if (!korvel::renommer_favori(reglages_.modifier(), index, texte_nom)) return;
    reglages_.sauver_bientot();
    refresh_pilules();
}

void ZoneRythmes::ajuster_duree(Cle<TypeCle::Entier> cle, int pas) {
    if (!korvel::ajuster_duree(reglages_.modifier(), cle, pas, moteur_.durees_verrouillees())) return;
    reglages_.sauver_bientot();
    if (!moteur_.running()) emit remise_demandee();
    refresh_durees();
    refresh_rapide();
    refresh_rythmes();
}

void ZoneRythmes::ajuster_rapide(int pas) {
    korvel::ajuster_rapide(reglages_.modifier(), moteur_.phase(), pas);
    reglages_.sauver_bientot();
    // A running phase keeps its length; the new one applies when that phase next starts.
    if (!moteur_.running()) emit remise_demandee();
    refresh_rapide();
    refresh_rythmes();
}

void ZoneRythmes::refresh_rapide() {
    rapide_titre_->setText(qs(titre_rapide(moteur_.phase())));
    rapide_rail_->setAccessibleName(rapide_titre_->text());
    rapide_rail_->set_valeur(texte_rail(reglages_.cfg(), duree_de(cible_rapide(moteur_.phase()))));
}

void ZoneRythmes::refresh_rythmes() {
    refresh_pilules();
    refresh_favoris();
    emit hauteur_changee();
}

void ZoneRythmes::refresh_pilules() {
    // The pill that was clicked may still be in its click handler.
    for (PiluleRythme* p : pilules_rythmes_) {
        p->hide();
        p->deleteLater();
    }
    pilules_rythmes_.clear();
    const Config& cfg = reglages_.cfg();
    const auto liste = tous_les_rythmes(cfg);
    const auto actif = rythme_courant(cfg);
    const std::pair<std::string, std::string> couleurs{h_.couleur("work"), h_.couleur("short")};
    std::vector<double> largeurs;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Rythme& r = liste[i];
        const std::string nom = nom_rythme(r);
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
    const auto debuts = rangees_pilules(largeurs, disponible, ECART);
    int y = 0;
    for (std::size_t r = 0; r < debuts.size(); ++r) {
        const std::size_t fin = r + 1 < debuts.size() ? debuts[r + 1] : pilules_rythmes_.size();
        double largeur = 0;
        int hauteur = 0;
        for (std::size_t i = debuts[r]; i < fin; ++i) {
            largeur += largeurs[i] + (i > debuts[r] ? ECART : 0);
            hauteur = std::max(hauteur, pilules_rythmes_[i]->height());
        }
        double x = std::max(0.0, (disponible - largeur) / 2);
        for (std::size_t i = debuts[r]; i < fin; ++i) {
            pilules_rythmes_[i]->move(static_cast<int>(x), y);
            pilules_rythmes_[i]->show();
            x += largeurs[i] + ECART;
        }
        y += hauteur + (r + 1 < debuts.size() ? static_cast<int>(ECART) : 0);
    }
    rythmes_ligne_->setFixedSize(static_cast<int>(disponible), y);
}

void ZoneRythmes::refresh_favoris() {
    auto* pile = static_cast<QVBoxLayout*>(favoris_liste_->layout());
    while (QLayoutItem* item = pile->takeAt(0)) {
        // The "Retirer" pill that asked for this may still be in its click handler.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const auto liste = favoris(reglages_.cfg());
    if (liste.empty()) {
        auto* vide = new QLabel(qs(t("aucun_rythme_enregistre")), favoris_liste_);
        vide->setFont(police(FAMILLES_TEXTE, 11));
        pile->addWidget(vide);
        colorer_favoris();
        return;
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
        auto* rang = new QWidget(favoris_liste_);
        auto* l = new QHBoxLayout(rang);
        l->setContentsMargins(0, 2, 0, 2);
        l->setSpacing(8);
        auto* nom = new QLineEdit(qs(liste[i].nom), rang);
        nom->setFont(police(FAMILLES_TEXTE, 12));
        nom->setFixedWidth(QFontMetrics(nom->font()).averageCharWidth() * 16 + 12);
        nom->setAccessibleName(qs(t("mes_rythmes")));
        // The list stays in place while a name is typed: only the pills follow.
        connect(nom, &QLineEdit::textEdited, this,
                [this, i](const QString& texte_nom) { renommer_favori(i, texte_nom.toStdString()); });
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
    colorer_favoris();
}

void ZoneRythmes::colorer_favoris() {
    for (QLabel* l : favoris_liste_->findChildren<QLabel*>()) encrer(l, h_.pal.muted);
    // Pilule has no meta-object of its own, so findChildren<Pilule*> would match any widget.
    for (QWidget* w : favoris_liste_->findChildren<QWidget*>())
        if (auto* p = dynamic_cast<Pilule*>(w)) p->apply_theme(h_.pal, h_.accent, h_.pal.card);
}

void ZoneRythmes::refresh_durees() {
    const bool verrou = moteur_.durees_verrouillees();
    for (auto& [cle, legende_rail, rail] : durees_lignes_) {
        rail->set_valeur(texte_rail(reglages_.cfg(), cle));
        encrer(legende_rail, verrou ? h_.pal.muted : h_.pal.text);
    }
}

void ZoneRythmes::actualiser_langue() {
    refresh_rapide();
    refresh_durees();
    textes_.relire();
    refresh_rythmes();
    refresh_favoris();
}

void ZoneRythmes::apply_theme(const Habillage& h) {
    h_ = h;
    encrer(rythmes_titre_, h.pal.muted);
    encrer(rapide_titre_, h.pal.muted);
    rapide_rail_->apply_theme(h.pal);
    settings_->apply_theme(h.pal);
    favoris_card_->apply_theme(h.pal);
    encrer(settings_titre_, h.pal.text);
    encrer(favoris_titre_, h.pal.text);
    encrer(favoris_detail_, h.pal.muted);
    favoris_ajouter_->apply_theme(h.pal, h.accent, h.pal.card);
    for (auto& [cle, legende_rail, rail] : durees_lignes_) rail->apply_theme(h.pal);
    refresh_durees();
    colorer_favoris();
    const std::pair<std::string, std::string> couleurs{h.couleur("work"), h.couleur("short")};
    for (PiluleRythme* p : pilules_rythmes_) p->apply_theme(h.pal, h.accent, h.pal.bg, couleurs);
    refresh_rapide();
}

}  // namespace korvel
