#include "app/instance.h"

#include <gtest/gtest.h>

#include "platform/processus.h"
#include "support/dossier_temporaire.h"
#include "support/systeme_test.h"

namespace korvel {
namespace {

using test::DossierTemporaire;
using test::pid_mort;

TEST(Instance, LockContents) {
    const long vivant = test::pid_vivant();
    const struct {
        const char* nom;
        std::string contenu;
        std::optional<long> attendu;
    } cas[] = {
        {"another live process", std::to_string(vivant), vivant},
        {"white space around", " \n" + std::to_string(vivant) + "\n", vivant},
        {"dead process", std::to_string(pid_mort()), std::nullopt},
        {"our own identifier", std::to_string(processus_courant()), std::nullopt},
        {"empty", "", std::nullopt},
        {"garbage", "Korvel\x01\xff", std::nullopt},
        {"negative", "-1", std::nullopt},
        {"zero", "0", std::nullopt},
        {"huge", "99999999999999999999999999", std::nullopt},
        {"beyond process ids", "9223372036854775807", std::nullopt},
        {"number then text", "12 34", std::nullopt},
        {"plus sign", "+12", std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire home;
        home.ecrire(".korvel.lock", c.contenu);
        EXPECT_EQ(instance_existante(home.chemin()), c.attendu);
    }
    DossierTemporaire vide;
    EXPECT_EQ(instance_existante(vide.chemin()), std::nullopt);
}

TEST(Instance, LockAndShowRequestFiles) {
    DossierTemporaire home;
    ecrire_verrou(home.chemin());
    EXPECT_EQ(home.lire(".korvel.lock"), std::to_string(processus_courant()));
    EXPECT_FALSE(consommer_signal(home.chemin()));
    toucher_signal(home.chemin());
    toucher_signal(home.chemin());
    EXPECT_EQ(home.lire(".korvel.show"), "");
    EXPECT_TRUE(consommer_signal(home.chemin()));
    EXPECT_FALSE(consommer_signal(home.chemin())) << "several requests give one showing";
    toucher_signal(home.chemin());
    retirer_fichiers_instance(home.chemin());
    EXPECT_TRUE(home.fichiers().empty());
    retirer_fichiers_instance(home.chemin());  // nothing left to remove: no failure
}

TEST(Instance, OrdersRideOnTheShowRequest) {
    DossierTemporaire home;
    using Ordres = std::vector<std::string>;
    EXPECT_EQ(consommer_demande(home.chemin()), std::nullopt);
    toucher_signal(home.chemin());
    EXPECT_EQ(consommer_demande(home.chemin()), Ordres{}) << "a plain second launch";
    deposer_ordres(home.chemin(), {"toggle"});
    deposer_ordres(home.chemin(), {"skip", "status"});
    toucher_signal(home.chemin());
    EXPECT_EQ(consommer_demande(home.chemin()), (Ordres{"toggle", "skip", "status"})) << "in arrival order";
    EXPECT_EQ(consommer_demande(home.chemin()), std::nullopt);
    EXPECT_TRUE(home.fichiers().empty());
}

}  // namespace
}  // namespace korvel
