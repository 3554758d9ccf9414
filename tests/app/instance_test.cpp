/*
 * Checks the lock that allows one running program per home folder, and the request file through
 * which a later launch speaks to it. Building a VerrouInstance tries to take the lock and, if it
 * succeeds, writes the process number into .korvel.lock; destroying it frees the lock but leaves
 * the file, which retirer_fichiers() removes. instance_existante() only reads that number and
 * takes nothing. Requests gather in .korvel.show until they are consumed, which empties them. The
 * tests work in temporary folders, so no lock or request passes from one to another.
 */
#include "app/instance.h"

#include <gtest/gtest.h>

#include "platform/processus.h"
#include "support/dossier_temporaire.h"
#include "support/systeme_test.h"

namespace korvel {
namespace {

using test::DossierTemporaire;

using test::pid_mort;

// What a lock file holds decides nothing: only a lock held by a running
// instance stops a start, and the one who starts writes its own number.
TEST(Instance, OnlyAHeldLockStopsAStart) {
    const std::string moi = std::to_string(processus_courant());
    const struct {
        const char* nom;
        std::string contenu;
    } cas[] = {
        {"another live process, a number given again", std::to_string(test::pid_vivant())},
        {"a dead process", std::to_string(pid_mort())},
        {"our own identifier", moi},
        {"garbage", "Korvel\x01\xff"},
        {"empty", ""},
    };
    // Each content gets a folder of its own, since the first lock rewrites the file and would
    // spoil the next case.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire home;
        home.ecrire(".korvel.lock", c.contenu);
        VerrouInstance premier(home.chemin());
        EXPECT_FALSE(premier.autre_instance());
        EXPECT_EQ(home.lire(".korvel.lock"), moi);
        // Both objects live in the same process, so the lock has to work between two holders there
        // too; one that the system grants per process would let the second in.
        VerrouInstance second(home.chemin());
        EXPECT_TRUE(second.autre_instance()) << "while the first one runs";
        second.retirer_fichiers();
        EXPECT_TRUE(home.existe(".korvel.lock")) << "a second launch leaves the lock alone";
    }
    DossierTemporaire home;
    {
        // The inner block ends this holder's life without calling retirer_fichiers(), as when a
        // program stops and leaves its file.
        VerrouInstance premier(home.chemin());
        EXPECT_FALSE(premier.autre_instance());
    }
    VerrouInstance apres(home.chemin());
    EXPECT_FALSE(apres.autre_instance()) << "the lock goes with its holder, its file left behind";
}

// What a launch that only talks to the running instance reads of its lock.
TEST(Instance, TheNumberALaunchReadsInTheLock) {
    // Taken once, so that the written number and the expected one are the same.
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
    // Only a whole positive number, with white space around it at most, that names another live
    // process is returned. The largest 64-bit value can be read as a number and still has to be
    // refused, because no process has it.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire home;
        home.ecrire(".korvel.lock", c.contenu);
        EXPECT_EQ(instance_existante(home.chemin()), c.attendu);
    }
    DossierTemporaire vide;
    // With no lock file at all the answer is the same as for an unusable one.
    EXPECT_EQ(instance_existante(vide.chemin()), std::nullopt);
}

TEST(Instance, LockAndShowRequestFiles) {
    DossierTemporaire home;
    VerrouInstance verrou(home.chemin());
    EXPECT_EQ(home.lire(".korvel.lock"), std::to_string(processus_courant()));
    EXPECT_FALSE(consommer_signal(home.chemin()));
    toucher_signal(home.chemin());
    toucher_signal(home.chemin());
    EXPECT_EQ(home.lire(".korvel.show"), "");
    EXPECT_TRUE(consommer_signal(home.chemin()));
    EXPECT_FALSE(consommer_signal(home.chemin())) << "several requests give one showing";
    toucher_signal(home.chemin());
    // Removes a request still waiting as well as the lock file, so the next start does not find an
    // order meant for this one.
    verrou.retirer_fichiers();
    EXPECT_TRUE(home.fichiers().empty());
    verrou.retirer_fichiers();  // nothing left to remove: no failure
    // verrou still exists here, so this also shows that retirer_fichiers() gives up the lock
    // itself without waiting for the destructor.
    VerrouInstance suivant(home.chemin());
    EXPECT_FALSE(suivant.autre_instance());
}

TEST(Instance, OrdersRideOnTheShowRequest) {
    DossierTemporaire home;
    using Ordres = std::vector<std::string>;
    // Three answers are told apart: nullopt when nobody asked, an empty list for a request to show
    // the window, and a list when orders came with it.
    EXPECT_EQ(consommer_demande(home.chemin()), std::nullopt);
    toucher_signal(home.chemin());
    EXPECT_EQ(consommer_demande(home.chemin()), Ordres{}) << "a plain second launch";
    deposer_ordres(home.chemin(), {"toggle"});
    deposer_ordres(home.chemin(), {"skip", "status"});
    // A plain request after the orders must not wipe them out, and each deposit adds to the
    // earlier ones instead of replacing them.
    toucher_signal(home.chemin());
    EXPECT_EQ(consommer_demande(home.chemin()), (Ordres{"toggle", "skip", "status"})) << "in arrival order";
    EXPECT_EQ(consommer_demande(home.chemin()), std::nullopt);
    EXPECT_TRUE(home.fichiers().empty());
}

}  // namespace
}  // namespace korvel
