// Rhythm pills, the quick rail and the duration rails' effects on the timer.
#include <QLabel>

#include "app/korvel.h"
#include "core/rythmes.h"
#include "i18n/strings.h"
#include "ui/kit/peinture.h"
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
    refresh_rythmes();
}

void Korvel::ajuster_duree(const std::string& cle, int pas) {
    if (!korvel::ajuster_duree(cfg, cle, pas, moteur->durees_verrouillees)) return;
    sauver_config();
    if (!moteur->running) moteur->reset();
    refresh_durees();
    refresh_rapide();
    refresh_rythmes();
}

void Korvel::ajuster_rapide(int pas) {
    korvel::ajuster_rapide(cfg, moteur->phase, pas);
    sauver_config();
    // A running phase keeps its length; the new one applies when that phase next starts.
    if (!moteur->running) moteur->reset();
    refresh_rapide();
    refresh_rythmes();
}

void Korvel::refresh_rapide() {
    if (!rapide_rail) return;
    const std::string_view cible = cible_rapide(moteur ? moteur->phase : "work");
    rapide_titre->setText(qs(titre_rapide(moteur ? moteur->phase : "work")));
    rapide_rail->set_valeur(texte_rail(cfg, cible));
}

void Korvel::refresh_rythmes() {
    if (!rythmes_ligne) return;
    for (PiluleRythme* p : pilules_rythmes) delete p;
    pilules_rythmes.clear();
    const auto liste = tous_les_rythmes(cfg);
    const auto actif = rythme_courant(cfg);
    const Palette& pal = palette();
    const std::pair<std::string, std::string> couleurs{couleur_phase(theme_name, "work", &cfg),
                                                       couleur_phase(theme_name, "short", &cfg)};
    std::vector<double> largeurs;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Rythme& r = liste[i];
        auto* p = new PiluleRythme(rythmes_ligne, r.nom.empty() ? t("rythme") : r.nom,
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
    refresh_favoris();
    ajuster_hauteur();
}

void Korvel::refresh_favoris() {}
void Korvel::refresh_durees() {}

}  // namespace korvel
