// What only Windows does to the user's files, its clocks and its idle time,
// run as Windows code (under Wine on a Linux machine).
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/horloge_continue.h"
#include "platform/inactivite_systeme.h"
#include "platform/temps_local.h"
#include "storage/fichiers.h"
#include "support/dossier_temporaire.h"

namespace korvel {
namespace {

using test::DossierTemporaire;

DWORD attributs(const std::filesystem::path& p) { return GetFileAttributesW(p.c_str()); }

// A settings file the user hid stays hidden, and one the user made
// read-only is left as it is; neither leaves a temporary behind.
TEST(FichiersWindows, AReplacedFileKeepsItsAttributes) {
    DossierTemporaire home;
    const auto chemin = home / ".korvel.json";
    ASSERT_TRUE(ecrire_atomique(chemin, "{}"));
    ASSERT_TRUE(SetFileAttributesW(chemin.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(ecrire_atomique(chemin, "{\"a\": 1}"));
    EXPECT_EQ(home.lire(".korvel.json"), "{\"a\": 1}");
    EXPECT_TRUE(attributs(chemin) & FILE_ATTRIBUTE_HIDDEN) << "a plain move would have dropped it";

    ASSERT_TRUE(SetFileAttributesW(chemin.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(ecrire_atomique(chemin, "{\"b\": 2}"));
    EXPECT_EQ(home.lire(".korvel.json"), "{\"a\": 1}");
    EXPECT_TRUE(attributs(chemin) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(home.fichiers(), std::vector<std::string>{".korvel.json"});
    SetFileAttributesW(chemin.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Another program reading the file without letting it be replaced (an
// editor, a backup tool): the save fails whole and succeeds once it lets go.
TEST(FichiersWindows, AFileHeldOpenIsReplacedOnceReleased) {
    DossierTemporaire home;
    const auto chemin = home / ".korvel_historique.json";
    ASSERT_TRUE(ecrire_atomique(chemin, "[]"));
    HANDLE lecteur = CreateFileW(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lecteur, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(ecrire_atomique(chemin, "[1]"));
    CloseHandle(lecteur);
    EXPECT_EQ(home.lire(".korvel_historique.json"), "[]");
    EXPECT_EQ(home.fichiers(), std::vector<std::string>{".korvel_historique.json"}) << "no temporary left behind";
    ASSERT_TRUE(ecrire_atomique(chemin, "[1]"));
    EXPECT_EQ(home.lire(".korvel_historique.json"), "[1]");
}

// The continuous clock runs at the pace of the system's tick count.
TEST(HorlogeWindows, TheContinuousClockFollowsTheTickCount) {
    const ULONGLONG t0 = GetTickCount64();
    const double c0 = secondes_continues();
    Sleep(300);
    const double ecoule = secondes_continues() - c0;
    const double attendu = static_cast<double>(GetTickCount64() - t0) / 1000.0;
    EXPECT_GT(c0, 0.0);
    EXPECT_NEAR(ecoule, attendu, 0.05);
}

// Without TZ, the local calendar is the system's zone, as Windows itself
// converts the same instants.
TEST(HorlogeWindows, LocalTimeIsTheSystemsZone) {
    changer_fuseau(nullptr);
    for (const std::time_t instant : {std::time_t{1767960000}, std::time_t{1781000000}}) {
        SCOPED_TRACE(instant);
        std::tm tm{};
        ASSERT_TRUE(temps_local(instant, tm));
        // 100 ns steps since 1601.
        const ULONGLONG t = (static_cast<ULONGLONG>(instant) + 11644473600ULL) * 10000000ULL;
        const FILETIME ft{static_cast<DWORD>(t), static_cast<DWORD>(t >> 32)};
        SYSTEMTIME utc{}, local{};
        ASSERT_TRUE(FileTimeToSystemTime(&ft, &utc));
        ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local));
        EXPECT_EQ(tm.tm_year + 1900, local.wYear);
        EXPECT_EQ(tm.tm_mon + 1, local.wMonth);
        EXPECT_EQ(tm.tm_mday, local.wDay);
        EXPECT_EQ(tm.tm_hour, local.wHour);
        EXPECT_EQ(tm.tm_min, local.wMinute);
    }
}

// The system's own idle time answers at once, in whole seconds.
TEST(InactiviteWindows, TheSystemAnswersAtOnce) {
    auto source = source_inactivite_systeme();
    ASSERT_TRUE(source);
    std::optional<std::optional<std::int64_t>> reponse;
    source->secondes_inactivite([&](std::optional<std::int64_t> s) { reponse = s; });
    ASSERT_TRUE(reponse) << "no event loop to wait for";
    ASSERT_TRUE(*reponse);
    EXPECT_GE(**reponse, 0);
}

}  // namespace
}  // namespace korvel
