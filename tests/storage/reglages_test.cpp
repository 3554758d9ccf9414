#include "storage/reglages.h"

#include <gtest/gtest.h>

#include "storage/fichier_config.h"
#include "support/dossier_temporaire.h"
#include "support/faux_temps.h"

namespace korvel {
namespace {

// A name typed letter by letter, a rail clicked five times: one write, once
// the burst is over; what is pending is written at once when asked.
TEST(Reglages, ABurstOfChangesGivesOneWrite) {
    test::DossierTemporaire home;
    test::FauxTemps temps;
    Reglages r(home.chemin(), temps);
    for (int i = 1; i <= 5; ++i) {
        r.changer("work", 60 * i);
        temps.avancer(0.1);
        EXPECT_FALSE(home.existe(".korvel.json")) << "still typing at step " << i;
    }
    EXPECT_TRUE(r.en_attente());
    temps.avancer(Reglages::DELAI_ECRITURE_MS / 1000.0);
    EXPECT_FALSE(r.en_attente());
    EXPECT_EQ(load_config(home.chemin()).entier("work"), 300);

    r.changer("dark", true);
    EXPECT_TRUE(r.sauver_maintenant());
    EXPECT_TRUE(load_config(home.chemin()).booleen("dark"));
    EXPECT_EQ(temps.en_attente(), 0u) << "nothing left to write later";
}

}  // namespace
}  // namespace korvel
