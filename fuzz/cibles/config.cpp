// The settings loader and what reads the settings: any file gives a record
// whose typed values the program can use without failing.

#include "breaks/choix.h"
#include "breaks/programmes.h"
#include "cibles/outils_fuzz.h"
#include "core/couleurs.h"
#include "core/rythmes.h"
#include "i18n/libelles.h"
#include "storage/fichier_config.h"

using namespace korvel;

namespace {

// Fixed at 10:13:20 UTC on 9 June 2026, so an input replays identically whatever the real date.
constexpr double MAINTENANT = 1781000000.0;

const std::vector<Programme>& programmes() {
    static const std::vector<Programme> p{{"sept-jours", "Sept jours", {Jour{}, Jour{}}}};
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Config cfg = lire_config(fuzz::texte(data, size));
    // Whatever the file says about this key, it must read true once loaded.
    VERIFIER(cfg.booleen(cles::en_secondes));
    VERIFIER(favoris(cfg).size() <= MAX_FAVORIS);
    // The same index picks the row of DEFAULTS and becomes the IdCle, so the enum and the table
    // must keep the same order.
    for (std::size_t i = 0; i < NB_CLES; ++i) {
        const IdCle id = static_cast<IdCle>(i);
        switch (DEFAULTS()[i].type) {
        case TypeCle::Booleen: cfg.booleen({id}); break;
        // A whole-number key must also be readable as a real.
        case TypeCle::Entier:
            cfg.entier({id});
            cfg.nombre(Cle<TypeCle::Entier>{id});
            break;
        case TypeCle::Nombre: cfg.nombre(Cle<TypeCle::Nombre>{id}); break;
        case TypeCle::Texte: cfg.texte({id}); break;
        case TypeCle::Liste: cfg.liste({id}); break;
        case TypeCle::Objet: cfg.objet({id}); break;
        }
    }

    const auto rythmes = tous_les_rythmes(cfg);
    rythme_courant(cfg);
    for (const Cle<TypeCle::Entier> cle : {cles::work, cles::short_, cles::long_, cles::cycles}) {
        texte_rail(cfg, cle);
        for (int pas : {-1, +1}) {
            // Both steps start from the loaded settings, so the -1 does not cancel the +1.
            Config copie = cfg;
            VERIFIER(ajuster_duree(copie, cle, pas, false));
            const Bornes* b = BORNES_DUREE.pour(cle);
            // Durations are stored in seconds but bounded in minutes: 1500 gives 25 to compare
            // with min and max. The cycle count is compared as it is. Each of the four keys needs
            // its entry in BORNES_DUREE, since b is used without a null test.
            const std::int64_t n = copie.entier(cle) / (cle == IdCle::cycles ? 1 : 60);
            VERIFIER(n >= b->min && n <= b->max);
            ajuster_rapide(copie, nom_cle(cle), pas);
        }
    }
    for (std::size_t i = 0; i < rythmes.size(); ++i) {
        Config copie = cfg;
        appliquer_rythme(copie, i);
        minutes_pilule(rythmes[i].work.value_or(0));
    }
    Config copie = cfg;
    // Adding to a list that the file already filled must not push it past MAX_FAVORIS.
    enregistrer_favori(copie, nom_rythme_enregistre);
    VERIFIER(favoris(copie).size() <= MAX_FAVORIS);
    renommer_favori(copie, 0, " nom ");
    oublier_favori(copie, 0);

    for (std::string_view theme : {"dark", "light"})
        for (std::string_view phase : {"work", "short", "long", "dej"}) couleur_phase(theme, phase, &cfg);
    demander_etat(cfg, 300, 5);
    jour_programme(programmes(), cfg, MAINTENANT);
    carte_programme(programmes(), cfg, MAINTENANT);
    // Drops the favourite edits above, so the programme is toggled from the settings as loaded.
    copie = cfg;
    basculer_programme(programmes(), copie, MAINTENANT);
    return 0;
}
