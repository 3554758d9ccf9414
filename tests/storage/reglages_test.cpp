#include "storage/reglages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        r.changer(cles::work, 60 * i);
        temps.avancer(0.1);
        EXPECT_FALSE(home.existe(".korvel.json")) << "still typing at step " << i;
    }
    EXPECT_TRUE(r.en_attente());
    temps.avancer(Reglages::DELAI_ECRITURE_MS / 1000.0);
    EXPECT_FALSE(r.en_attente());
    EXPECT_EQ(load_config(home.chemin()).entier(cles::work), 300);

    r.changer(cles::dark, true);
    EXPECT_TRUE(r.sauver_maintenant());
    EXPECT_TRUE(load_config(home.chemin()).booleen(cles::dark));
    EXPECT_EQ(temps.en_attente(), 0u) << "nothing left to write later";
}

// Each subscriber hears of its own settings only, once per real change,
// whoever made it, and not after it is gone; one that changes another
// setting from its handler starts a round of its own for that one.
TEST(Reglages, SubscribersHearOfTheirSettings) {
    test::DossierTemporaire home;
    test::FauxTemps temps;
    Reglages r(home.chemin(), temps);
    std::vector<std::string> vus;
    auto glow = r.abonner({cles::glow}, [&] { vus.push_back("glow"); });
    auto taille = r.abonner({cles::overlay_taille, cles::overlay_alpha}, [&] { vus.push_back("taille"); });
    auto menubar = r.abonner({cles::discret_barre}, [&] {
        vus.push_back("discret");
        r.changer(cles::menubar, false);
    });
    auto barre = r.abonner({cles::menubar}, [&] { vus.push_back("menubar"); });

    r.changer(cles::glow, false);
    r.changer(cles::glow, false);  // the same value: nobody is told
    r.changer(cles::voice, false);  // nobody listens
    r.modifier().set(cles::overlay_taille, 150);
    r.modifier().set(cles::overlay_alpha, 50);
    EXPECT_EQ(vus, (std::vector<std::string>{"glow"})) << "changes made in place wait for the save";
    r.sauver_bientot();
    r.changer(cles::discret_barre, true);
    EXPECT_EQ(vus, (std::vector<std::string>{"glow", "taille", "discret", "menubar"}));

    vus.clear();
    glow = Reglages::Abonnement();
    r.changer(cles::glow, true);
    EXPECT_TRUE(vus.empty()) << "an ended subscription hears nothing";
}

}  // namespace
}  // namespace korvel
