/*
 * Checks the parts of idle-time measurement that need no running system: the command chosen per
 * system, the reading of ioreg's text, and the subtraction of two 32-bit tick counts. The reader
 * turns nanoseconds into whole seconds and gives no value when it finds no usable number. The
 * inputs are literals, so the results do not depend on the machine.
 */
#include "platform/inactivite.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(Inactivite, CommandPerSystem) {
    EXPECT_EQ(commande_inactivite(Systeme::MacOS), (std::vector<std::string>{"ioreg", "-c", "IOHIDSystem"}));
    EXPECT_TRUE(commande_inactivite(Systeme::Windows).empty()) << "asked through the system's interface";
    EXPECT_TRUE(commande_inactivite(Systeme::Linux).empty()) << "asked through X11 or the desktop's bus";
}

// The shape of what `ioreg -c IOHIDSystem` prints: a tree of objects, each
// with its properties between braces.
constexpr std::string_view IOREG = R"(+-o Root  <class IORegistryEntry, id 0x100000100, retain 14>
  +-o MacBookPro  <class IOPlatformExpertDevice, id 0x10000020f, registered, matched, active, busy 0 (3 ms), retain 40>
    +-o IOResources  <class IOResources, id 0x100000112, registered, matched, active, busy 0 (0 ms), retain 60>
      +-o IOHIDSystem  <class IOHIDSystem, id 0x1000004c1, registered, matched, active, busy 0 (0 ms), retain 21>
      | {
      |   "IOClass" = "IOHIDSystem"
      |   "HIDParameters" = {"HIDKeyRepeat"=83333333,"HIDIdleTime"=<not a number>}
      |   "HIDIdleTime" = 193456789012
      |   "IOProviderClass" = "IOResources"
      | }
)";

// The sample holds the key twice. The one inside HIDParameters comes first and has no number, so
// the reader must pass over it and reach 193456789012 ns, which is 193 s.
TEST(Inactivite, IdleTimeFromIoregOutput) {
    // Covers the limits: 999999999 ns is still 0 s, and the largest signed 64-bit number is read
    // in full. A missing, negative or larger number gives no value, not zero, which would mean
    // that the user is active.
    const struct {
        std::string texte;
        std::optional<std::int64_t> secondes;
    } cas[] = {
        {std::string(IOREG), 193},
        {"  |   \"HIDIdleTime\" = 999999999\n", 0},
        {"  |   \"HIDIdleTime\" = 1000000000\r\n", 1},
        {"\"HIDIdleTime\" = 9223372036854775807", 9223372036},
        {"\"HIDIdleTime\" =", {}},
        {"\"HIDIdleTime\" = -5", {}},
        {"\"HIDIdleTime\" = 99999999999999999999999", {}},
        {"\"IOClass\" = \"IOHIDSystem\"\n", {}},
        {"", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(lire_hid_idle(c.texte), c.secondes);
    }
}

// GetTickCount counts milliseconds since the start in 32 bits: it wraps after
// 2^32 ms, 49.7 days.
TEST(Inactivite, TickCountsAcrossTheWrap) {
    constexpr std::uint64_t JOUR = 86'400'000;
    const struct {
        const char* nom;
        std::uint64_t depuis_demarrage;  // ms
        std::uint32_t inactif;           // ms
    } cas[] = {
        {"one hour up", 3'600'000, 5'000},
        {"thirty days up", 30 * JOUR, 5'000},
        {"fifty days up", 50 * JOUR, 5'000},
        {"the last input before the wrap, now after it", (1ULL << 32) + 3'000, 5'000},
        {"idle since just after the start", 30 * JOUR, static_cast<std::uint32_t>(30 * JOUR - 10)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Both counts are cut to 32 bits, as the system gives them. In the wrap row now is 3,000
        // and the last input 4,294,965,296, and the unsigned difference modulo 2^32 is 5,000. The
        // last row exceeds 2^31, so a signed difference would come out negative.
        const auto maintenant = static_cast<std::uint32_t>(c.depuis_demarrage);
        const auto entree = static_cast<std::uint32_t>(c.depuis_demarrage - c.inactif);
        EXPECT_EQ(ms_depuis_entree(maintenant, entree), c.inactif);
    }
}

}  // namespace
}  // namespace korvel
