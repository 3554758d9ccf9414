// Rhythm pills, the quick rail and the duration rails' effects on the timer.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/korvel.h"
#include "core/rythmes.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/kit/polices.h"
#include "ui/kit/pilule_rythme.h"
#include "ui/kit/rail_rapide.h"

namespace korvel {

void Korvel::appliquer_rythme(std::size_t index) {
    if (!korvel::appliquer_rythme(cfg, index)) return;
    sauver_config();
    moteur->reset();
    refresh_rythmes();
}

void Korvel::enregistrer_favori() {
    if (!korvel::enregistrer_favori(cfg)) return;
    sauver_config();
    refresh_rythmes();
}

void Korvel::oublier_favori(std::size_t index) {
    if (!korvel::oublier_favori(cfg, index)) return;
    sauver_config();
    refresh_rythmes();
}

void Korvel::renommer_favori(std::size_t index, const std::string& texte) {
    if (!korvel::renommer_favori(cfg, index, texte)) return;
    sauver_config();
    refresh_pilules();
}

void Korvel::ajuster_duree(const std::string& cle, int pas) {
    if (!korvel::ajuster_duree(cfg, cle, pas, moteur->durees_verrouillees())) return;
    sauver_config();
    if (!moteur->running()) moteur->reset();
    refresh_durees();
    refresh_rapide();
    refresh_rythmes();
}

void Korvel::ajuster_rapide(int pas) {
    korvel::ajuster_rapide(cfg, moteur->phase(), pas);
    sauver_config();
    // A running phase keeps its length; the new one applies when that phase next starts.
    if (!moteur->running()) moteur->reset();
    refresh_rapide();
    refresh_rythmes();
}

void Korvel::refresh_rapide() {
    if (!rapide_rail) return;
    const std::string_view cible = cible_rapide(moteur ? moteur->phase() : "work");
    rapide_titre->setText(qs(titre_rapide(moteur ? moteur->phase() : "work")));
    rapide_rail->set_valeur(texte_rail(cfg, cible));
}

void Korvel::refresh_rythmes() {
    refresh_pilules();
    refresh_favoris();
    ajuster_hauteur();
}

void Korvel::refresh_pilules() {
    if (!rythmes_ligne) return;
    // The pill that was clicked may still be in its click handler.
    for (PiluleRythme* p : pilules_rythmes) {
        p->hide();
        p->deleteLater();
    }
    pilules_rythmes.clear();
    const auto liste = tous_les_rythmes(cfg);
    const auto actif = rythme_courant(cfg);
    const Palette& pal = palette();
    const std::pair<std::string, std::string> couleurs{couleur_phase(theme_name, "work", &cfg),
                                                       couleur_phase(theme_name, "short", &cfg)};
    std::vector<double> largeurs;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Rythme& r = liste[i];
        const std::string nom = nom_rythme(r);
        auto* p = new PiluleRythme(rythmes_ligne, nom.empty() ? t("rythme") : nom,
                                   static_cast<int>(minutes_pilule(r.work.value_or(60))),
                                   static_cast<int>(minutes_pilule(r.short_.value_or(60))),
                                   [this, i] { appliquer_rythme(i); }, pal, actif == i ? "accent" : "neutre");
        p->apply_theme(pal, accent(), pal.bg, couleurs);
        pilules_rythmes.push_back(p);
        largeurs.push_back(p->width());
    }
    // Rows flow left to right; each row is centred in the column.
    constexpr double ECART = 6;
    const double disponible = LARGEUR_COLONNE_D;
    const auto debuts = rangees_pilules(largeurs, disponible, ECART);
    int y = 0;
    for (std::size_t r = 0; r < debuts.size(); ++r) {
        const std::size_t fin = r + 1 < debuts.size() ? debuts[r + 1] : pilules_rythmes.size();
        double largeur = 0;
        int hauteur = 0;
        for (std::size_t i = debuts[r]; i < fin; ++i) {
            largeur += largeurs[i] + (i > debuts[r] ? ECART : 0);
            hauteur = std::max(hauteur, pilules_rythmes[i]->height());
        }
        double x = std::max(0.0, (disponible - largeur) / 2);
        for (std::size_t i = debuts[r]; i < fin; ++i) {
            pilules_rythmes[i]->move(static_cast<int>(x), y);
            pilules_rythmes[i]->show();
            x += largeurs[i] + ECART;
        }
        y += hauteur + (r + 1 < debuts.size() ? static_cast<int>(ECART) : 0);
    }
    rythmes_ligne->setFixedSize(static_cast<int>(disponible), y);
}

void Korvel::refresh_favoris() {
    if (!favoris_liste) return;
    auto* pile = static_cast<QVBoxLayout*>(favoris_liste->layout());
    while (QLayoutItem* item = pile->takeAt(0)) {
        // The "Retirer" pill that asked for this may still be in its click handler.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const Palette& pal = palette();
    const auto liste = favoris(cfg);
    if (liste.empty()) {
        auto* vide = new QLabel(qs(t("aucun_rythme_enregistre")), favoris_liste);
        vide->setFont(police(FAMILLES_TEXTE, 11));
        pile->addWidget(vide);
        colorer_favoris();
        return;
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
        auto* rang = new QWidget(favoris_liste);
        auto* l = new QHBoxLayout(rang);
        l->setContentsMargins(0, 2, 0, 2);
        l->setSpacing(8);
        auto* nom = new QLineEdit(qs(liste[i].nom), rang);
        nom->setFont(police(FAMILLES_TEXTE, 12));
        nom->setFixedWidth(QFontMetrics(nom->font()).averageCharWidth() * 16 + 12);
        nom->setAccessibleName(qs(t("mes_rythmes")));
        // The list stays in place while a name is typed: only the pills follow.
        connect(nom, &QLineEdit::textEdited, this, [this, i](const QString& texte) {
            if (!korvel::renommer_favori(cfg, i, texte.toStdString())) return;
            sauver_config();
            refresh_pilules();
        });
        auto* minutes = new QLabel(qs(t("min_par_min", {{"work", minutes_pilule(liste[i].work.value_or(60))},
                                                         {"short", minutes_pilule(liste[i].short_.value_or(60))}})),
                                   rang);
        minutes->setFont(police(FAMILLES_TEXTE, 11));
        auto* retirer = new Pilule(rang, t("retirer"), [this, i] { oublier_favori(i); }, pal, "discret", 10, 26);
        l->addWidget(nom);
        l->addWidget(minutes);
        l->addStretch(1);
        l->addWidget(retirer);
        pile->addWidget(rang);
    }
    colorer_favoris();
}

void Korvel::colorer_favoris() {
    if (!favoris_liste) return;
    const Palette& pal = palette();
    const std::string acc = accent();
    for (QLabel* l : favoris_liste->findChildren<QLabel*>()) encrer(l, pal.muted);
    // Pilule has no meta-object of its own, so findChildren<Pilule*> would match any widget.
    for (QWidget* w : favoris_liste->findChildren<QWidget*>())
        if (auto* p = dynamic_cast<Pilule*>(w)) p->apply_theme(pal, acc, pal.card);
}

void Korvel::refresh_durees() {
    const Palette& pal = palette();
    const bool verrou = moteur && moteur->durees_verrouillees();
    for (auto& [cle, legende_rail, rail] : durees_lignes) {
        rail->set_valeur(texte_rail(cfg, cle));
        encrer(legende_rail, verrou ? pal.muted : pal.text);
    }
}

}  // namespace korvel
