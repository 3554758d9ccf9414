#include "app/instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/dossier_temporaire.h"

namespace korvel {
namespace {

using test::DossierTemporaire;

long pid_mort() {
    const pid_t enfant = fork();
    if (enfant == 0) _exit(0);
    int status = 0;
    waitpid(enfant, &status, 0);
    return enfant;
}

// What a lock file holds decides nothing: only a lock held by a running
// instance stops a start, and the one who starts writes its own number.
TEST(Instance, OnlyAHeldLockStopsAStart) {
    const std::string moi = std::to_string(getpid());
    const struct {
        const char* nom;
        std::string contenu;
    } cas[] = {
        {"another live process, a number given again", std::to_string(getppid())},
        {"a dead process", std::to_string(pid_mort())},
        {"our own identifier", moi},
        {"garbage", "Korvel\x01\xff"},
        {"empty", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire home;
        home.ecrire(".korvel.lock", c.contenu);
        VerrouInstance premier(home.chemin());
        EXPECT_FALSE(premier.autre_instance());
        EXPECT_EQ(home.lire(".korvel.lock"), moi);
        VerrouInstance second(home.chemin());
        EXPECT_TRUE(second.autre_instance()) << "while the first one runs";
        second.retirer_fichiers();
        EXPECT_TRUE(home.existe(".korvel.lock")) << "a second launch leaves the lock alone";
    }
    DossierTemporaire home;
    {
        VerrouInstance premier(home.chemin());
        EXPECT_FALSE(premier.autre_instance());
    }
    VerrouInstance apres(home.chemin());
    EXPECT_FALSE(apres.autre_instance()) << "the lock goes with its holder, its file left behind";
}

TEST(Instance, LockAndShowRequestFiles) {
    DossierTemporaire home;
    VerrouInstance verrou(home.chemin());
    EXPECT_EQ(home.lire(".korvel.lock"), std::to_string(getpid()));
    EXPECT_FALSE(consommer_signal(home.chemin()));
    toucher_signal(home.chemin());
    toucher_signal(home.chemin());
    EXPECT_EQ(home.lire(".korvel.show"), "");
    EXPECT_TRUE(consommer_signal(home.chemin()));
    EXPECT_FALSE(consommer_signal(home.chemin())) << "several requests give one showing";
    toucher_signal(home.chemin());
    verrou.retirer_fichiers();
    EXPECT_TRUE(home.fichiers().empty());
    verrou.retirer_fichiers();  // nothing left to remove: no failure
    VerrouInstance suivant(home.chemin());
    EXPECT_FALSE(suivant.autre_instance());
}

}  // namespace
}  // namespace korvel
