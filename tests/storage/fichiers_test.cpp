#include "storage/fichiers.h"

#include <gtest/gtest.h>

#include "support/dossier_temporaire.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

fs::perms droits(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }

// The user's files keep what the user gave them: their permissions, and the
// symbolic link of a dotfile kept elsewhere.
TEST(Fichiers, AtomicWriteKeepsPermissionsAndLinks) {
    DossierTemporaire home;
    ASSERT_TRUE(ecrire_atomique(home / ".korvel.json", "{}"));
    EXPECT_EQ(droits(home / ".korvel.json"), fs::perms::owner_read | fs::perms::owner_write)
        << "a new file holds personal notes: the user's alone";

    fs::permissions(home / ".korvel.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ecrire_atomique(home / ".korvel.json", "{\"a\": 1}"));
    EXPECT_EQ(droits(home / ".korvel.json"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    DossierTemporaire depot;
    depot.ecrire("korvel.json", "{}");
    fs::create_symlink(depot / "korvel.json", home / ".lien.json");
    fs::create_directory(depot / "sous");
    fs::create_symlink(fs::path("..") / "korvel.json", depot / "sous" / "relatif.json");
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

}  // namespace
}  // namespace korvel
