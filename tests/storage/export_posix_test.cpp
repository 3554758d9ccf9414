// Export targets only a POSIX system has: named pipes and devices.
#include "storage/export.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/journal.h"
#include "support/dossier_temporaire.h"

namespace korvel {
namespace {

using test::DossierTemporaire;

const std::vector<EntreeJournal> EXEMPLE = {EntreeJournal::depuis_json(*parse_json(
    R"({"date": "2026-06-09", "debut": "10:13:20", "fin": "10:38:20", "type": "work", "duree_prevue": 1500, )"
    R"("duree_reelle": 1500, "terminee": true, "sautee": false, "mode": "classique"})"))};

// Only a regular file is written: a named pipe without a reader would hold
// the window for ever, one with a reader or a device would swallow the export
// that the link then reports as saved.
TEST(Export, RefusesWhatIsNoRegularFile) {
    DossierTemporaire dossier;
    const auto tube = dossier / "tube.csv";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    const int lecteur = ::open(tube.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lecteur, 0);
    EXPECT_FALSE(exporter_journal(EXEMPLE, tube)) << "a pipe with a reader";
    char tampon[16];
    EXPECT_LE(::read(lecteur, tampon, sizeof tampon), 0) << "nothing went into the pipe";
    ::close(lecteur);
    EXPECT_FALSE(exporter_journal(EXEMPLE, tube)) << "a pipe without a reader";
    EXPECT_TRUE(std::filesystem::is_fifo(tube));
    EXPECT_FALSE(exporter_journal(EXEMPLE, "/dev/null"));
    std::filesystem::create_symlink("/dev/null", dossier / "lien.json");
    EXPECT_FALSE(exporter_journal(EXEMPLE, dossier / "lien.json"));
    std::filesystem::create_directory(dossier / "dossier.csv");
    EXPECT_FALSE(exporter_journal(EXEMPLE, dossier / "dossier.csv"));
}

}  // namespace
}  // namespace korvel
