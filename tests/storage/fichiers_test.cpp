/*
 * Exercises the shared file layer on a real temporary folder: atomic replacement, bounded reading
 * and the clean-up of leftover temporaries. Writing goes through a temporary file beside the
 * target, so several tests end by listing the folder to prove that nothing stays behind. The
 * clean-up is reached through the Journal constructor and load_config rather than called directly.
 */
#include "storage/fichiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include "platform/processus.h"
#include "storage/fichier_config.h"
#include "storage/journal.h"
#include "support/dossier_temporaire.h"
#include "support/systeme_test.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// fs::status follows links, so for a link these are the rights of the file it leads to.
fs::perms droits(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }

// The user's files keep what the user gave them: their permissions, and the
// symbolic link of a dotfile kept elsewhere.
TEST(Fichiers, AtomicWriteKeepsPermissionsAndLinks) {
    if (!test::FICHIERS_POSIX) GTEST_SKIP() << "no permission bits nor links to keep";
    DossierTemporaire home;
    ASSERT_TRUE(ecrire_atomique(home / ".korvel.json", "{}"));
    EXPECT_EQ(droits(home / ".korvel.json"), fs::perms::owner_read | fs::perms::owner_write)
        << "a new file holds personal notes: the user's alone";

    // Rights that differ from those of a new file: a replacement that forgot to copy them would
    // fall back to owner only and fail the next check.
    fs::permissions(home / ".korvel.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ecrire_atomique(home / ".korvel.json", "{\"a\": 1}"));
    EXPECT_EQ(droits(home / ".korvel.json"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A second folder stands for the place where the dotfiles are really kept, so that a temporary
    // left beside the target would be seen there.
    DossierTemporaire depot;
    depot.ecrire("korvel.json", "{}");
    fs::create_symlink(depot / "korvel.json", home / ".lien.json");
    fs::create_directory(depot / "sous");
    // A relative target counts from the folder that holds the link: "../korvel.json" inside "sous"
    // is depot's korvel.json. Resolved from home or the working directory, it would miss.
    fs::create_symlink(fs::path("..") / "korvel.json", depot / "sous" / "relatif.json");
    // Two links in a row, .chaine.json to relatif.json to korvel.json: following just one step
    // would replace the inner link with a file.
    fs::create_symlink(depot / "sous" / "relatif.json", home / ".chaine.json");
    const struct {
        const char* lien;
        const char* contenu;
    } cas[] = {{".lien.json", "{\"b\": 2}"}, {".chaine.json", "{\"c\": 3}"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lien);
        ASSERT_TRUE(ecrire_atomique(home / c.lien, c.contenu));
        EXPECT_TRUE(fs::is_symlink(home / c.lien)) << "the link stays a link";
        EXPECT_EQ(depot.lire("korvel.json"), c.contenu) << "the file it points to gets the text";
    }
    EXPECT_EQ(depot.fichiers(), (std::vector<std::string>{"korvel.json", "sous"})) << "no temporary left behind";
}

// A pipe would block the start for ever and a device would be read without
// end: only regular files are read, and only they are replaced.
TEST(Fichiers, OnlyRegularFilesAreReadOrReplaced) {
    if (!test::FICHIERS_POSIX) GTEST_SKIP() << "no pipes nor devices in the file system";
    DossierTemporaire home;
    fs::create_directory(home / "dossier");
    ASSERT_TRUE(test::creer_tube(home / "tube"));
    fs::create_symlink("/dev/zero", home / "zero");
    fs::create_symlink("/dev/null", home / "null");
    // The link itself is harmless; what it leads to decides, so the type must be checked after
    // following it.
    fs::create_symlink(home / "tube", home / "vers_tube");
    for (const char* nom : {"dossier", "tube", "zero", "null", "vers_tube"}) {
        SCOPED_TRACE(nom);
        EXPECT_FALSE(lire_fichier(home / nom));
        EXPECT_FALSE(ecrire_atomique(home / nom, "{}"));
    }
    EXPECT_TRUE(fs::is_fifo(home / "tube")) << "left as it was";
    EXPECT_TRUE(fs::is_directory(home / "dossier"));
    EXPECT_EQ(home.fichiers(), (std::vector<std::string>{"dossier", "null", "tube", "vers_tube", "zero"}))
        << "no temporary left behind";
}

// A kill during a save leaves the writer's temporary file: the next start
// removes those whose process is gone, through the journal and the settings.
TEST(Fichiers, TemporariesOfAGoneWriterAreRemovedAtStart) {
    // The number in a temporary's name is its writer's process id, and whether that process still
    // runs decides if the file may go.
    const std::string mort = std::to_string(test::pid_mort());
    const std::string vivant = std::to_string(test::pid_vivant());
    const std::string moi = std::to_string(processus_courant());

    DossierTemporaire home;
    // Three of these go: the two of the dead process and the one with this process's own id,
    // although it is running. The living writer's file stays, as do "12ab", which is no number,
    // the name without a number, and autre.json, which is neither of the two files.
    for (const std::string nom : {".korvel_historique.json." + mort + ".tmp", ".korvel.json." + mort + ".tmp",
                                  ".korvel_historique.json." + moi + ".tmp", ".korvel.json." + vivant + ".tmp",
                                  std::string(".korvel.json.12ab.tmp"), std::string(".korvel.json.tmp"), "autre.json." + mort + ".tmp"})
        home.ecrire(nom, "{");
    // The leading 1 gives the folder a name of its own, as the same name with the plain id is
    // already taken by a file.
    fs::create_directory(home / (".korvel_historique.json.1" + mort + ".tmp"));
    Journal journal(home.chemin());
    load_config(home.chemin());
    std::vector<std::string> restent{".korvel.json." + vivant + ".tmp", ".korvel.json.12ab.tmp", ".korvel.json.tmp",
                                     ".korvel_historique.json.1" + mort + ".tmp", "autre.json." + mort + ".tmp"};
    // The order depends on the digits of the ids, so it can't be written down in advance.
    std::sort(restent.begin(), restent.end());
    EXPECT_EQ(home.fichiers(), restent);
}

TEST(Fichiers, AFileAboveTheLimitIsNotRead) {
    DossierTemporaire home;
    home.ecrire("grand", std::string(1000, 'x'));
    // The limit is inclusive: 1000 bytes pass a limit of 1000. One byte more than allowed gives
    // nothing at all, not a shortened text.
    EXPECT_EQ(lire_fichier(home / "grand", 1000)->size(), 1000u);
    EXPECT_FALSE(lire_fichier(home / "grand", 999));
}

}  // namespace
}  // namespace korvel
