/*
 * Checks the readers of text printed by system tools, then the choice of a screen and of an icon
 * file. The tests pass literal text and rectangles, so no tool is started and no display is
 * needed. A reader given empty or unexpected text falls back to an empty name, an empty list or
 * false. The microphone check leans the other way in one case: a stream from an unlisted source
 * counts as a microphone.
 */
#include "platform/sorties_outils.h"

#include <gtest/gtest.h>

#include "platform/ecrans.h"

namespace korvel {
namespace {

using Noms = std::vector<std::string>;

TEST(SortiesOutils, FrontApplicationName) {
    struct Cas {
        std::string sortie;
        std::string nom;
    };
    // The name is the quoted text after the equals sign, put in lower case; what follows the
    // closing quote is ignored. Without a complete pair of quotes the result is empty.
    const Cas cas[] = {
        {"\"LSDisplayName\"=\"zoom.us\"\n", "zoom.us"},
        {"\"LSDisplayName\"=\"Microsoft Teams\"", "microsoft teams"},
        {"\"name\"=\"Safari\" extra", "safari"},
        {"", ""},
        {"no quote here", ""},
        {"one \" quote", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sortie);
        EXPECT_EQ(nom_lsappinfo(c.sortie), c.nom);
    }
}

TEST(SortiesOutils, FrenchVoicesOfSay) {
    // The name is what stands before the language code and may itself hold spaces and brackets.
    // Just fr_FR and fr_CA are kept, in the order printed; the second Thomas and the line without
    // a name are dropped.
    const std::string sortie =
        "Alex                en_US    # Most people recognize me by my voice.\n"
        "Amélie              fr_CA    # Bonjour, je m’appelle Amélie.\n"
        "Thomas              fr_FR    # Bonjour, je m’appelle Thomas.\n"
        "Grandma (French (France)) fr_FR    # Bonjour.\n"
        "Thomas              fr_FR    # again\n"
        "Eddy                fr_BE    # not France nor Canada\n"
        "   fr_FR    # a line without a name\n";
    EXPECT_EQ(voix_say(sortie), (Noms{"Amélie", "Thomas", "Grandma (French (France))"}));
    EXPECT_TRUE(voix_say("").empty());
}

TEST(SortiesOutils, FrenchVoicesOfTheSpeechService) {
    // Here the language must be "fr" or begin with "fr-", so "fry" and "lfn" are refused, while
    // fr-BE is accepted, unlike in the list from say. The heading, the row with a variant and the
    // repeated voice are left out.
    const std::string sortie =
        "                     NAME                 LANGUAGE                  VARIANT\n"
        "                Afrikaans                       af                     none\n"
        "         French (Belgium)                    fr-BE                     none\n"
        "    French (Belgium)+Adam                    fr-BE                     Adam\n"
        "          French (France)                    fr-FR                     none\n"
        "       Lingua Franca Nova                      lfn                     none\n"
        "                 pico-fr                       fr                     none\n"
        "          French (France)                    fr-FR                     none\n"
        "                   Friese                      fry                     none\n";
    EXPECT_EQ(voix_spd(sortie), (Noms{"French (Belgium)", "French (France)", "pico-fr"}));
    EXPECT_TRUE(voix_spd("Failed to connect to Speech Dispatcher").empty());
}

TEST(SortiesOutils, ReduceMotionPreference) {
    // Surrounding blanks are ignored, but the rest must be exactly "1": "10" is a no, as is an
    // error message.
    for (auto [sortie, oui] : {std::pair{"1\n", true}, {"0\n", false}, {"", false}, {" 1 ", true}, {"10", false},
                               {"The domain/default pair does not exist", false}})
        EXPECT_EQ(reduire_defaults(sortie), oui) << sortie;
}

// Recording streams as pactl prints them, in the C locale.
std::string flux(const std::string& source, const std::string& programme, bool suspendu = false) {
    // Only the source number, the corked state and the program vary; these are what the cases
    // below turn on.
    return "Source Output #7\n\tDriver: protocol-native.c\n\tSource: " + source +
           "\n\tSource Latency: 0 usec\n\tCorked: " + (suspendu ? "yes" : "no") +
           "\n\tProperties:\n\t\tapplication.name = \"X\"\n\t\tapplication.process.binary = \"" + programme + "\"\n";
}

TEST(SortiesOutils, MicrophoneInUse) {
    // The first column is the number that a stream refers to. Source 0 is a monitor, which carries
    // what the speakers play, and source 1 is a real input.
    const std::string sources =
        "0\talsa_output.pci-0000_00_1f.3.analog-stereo.monitor\tPipeWire\ts32le 2ch 48000Hz\tSUSPENDED\n"
        "1\talsa_input.pci-0000_00_1f.3.analog-stereo\tPipeWire\ts32le 2ch 48000Hz\tRUNNING\n";
    struct Cas {
        const char* quoi;
        std::string flux;
        bool micro;
    };
    // A stream counts when it is not corked, does not come from a monitor and does not belong to a
    // level meter. One such stream is enough: in the row with several, obs on source 0 is passed
    // over and chromium on source 1 decides.
    const Cas cas[] = {
        {"no stream", "", false},
        {"a call records the microphone", flux("1", "zoom"), true},
        {"a recorder of the speakers", flux("0", "obs"), false},
        {"a level meter", flux("1", "pavucontrol"), false},
        {"a paused recording", flux("1", "firefox", true), false},
        {"one of several", flux("0", "obs") + "\n" + flux("1", "chromium"), true},
        {"a source the list does not know", flux("9", "teams"), true},
    };
    for (const auto& c : cas) EXPECT_EQ(micro_en_usage(c.flux, sources), c.micro) << c.quoi;
}

TEST(Ecrans, ThePointPicksItsScreen) {
    // Two screens side by side, the right one lower and taller.
    const std::vector<Rect> ecrans = {{0, 0, 1920, 1080}, {1920, -200, 1200, 1920}};
    struct Cas {
        int x, y;
        Rect attendu;
    };
    // What a point outside all screens gets: the size passed as the last two arguments, placed at
    // the origin.
    const Rect defaut{0, 0, 800, 600};
    // Left and top edges belong to a screen, right and bottom ones do not. The right screen spans
    // x from 1920 to 3119 and y from -200 to 1719, so (3119, 1719) is its last pixel and (2000,
    // 1720) is just below it.
    const Cas cas[] = {
        {0, 0, ecrans[0]},
        {1919, 1079, ecrans[0]},
        {1920, 500, ecrans[1]},  // the shared edge belongs to the screen on the right
        {1920, -200, ecrans[1]},
        {3119, 1719, ecrans[1]},
        {3120, 0, defaut},  // right edge excluded
        {100, 1080, defaut},  // bottom edge excluded
        {-1, 10, defaut},
        {2000, 1720, defaut},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(ecran_contenant(ecrans, c.x, c.y, 800, 600), c.attendu);
    }
    EXPECT_EQ(ecran_contenant({}, 5, 5, 800, 600), defaut);
    // The right edge, 2147483000 + 2000, does not fit in a 32-bit int. Comparing the offset,
    // 2147483600 - 2147483000 = 600, with the width gives the answer without that sum.
    EXPECT_EQ(ecran_contenant({{2147483000, 0, 2000, 100}}, 2147483600, 5, 1, 1), (Rect{2147483000, 0, 2000, 100}))
        << "a screen at the end of the range does not overflow";
}

TEST(Ecrans, WindowIconPerSystem) {
    // Only the path is built: "/r" need not exist.
    EXPECT_EQ(fichier_icone(Systeme::Windows, "/r"), std::filesystem::path("/r/icone/Korvel.ico"));
    EXPECT_EQ(fichier_icone(Systeme::MacOS, "/r"), std::filesystem::path("/r/icone/korvel-128.png"));
    EXPECT_EQ(fichier_icone(Systeme::Linux, "/r"), std::filesystem::path("/r/icone/korvel-128.png"));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST(SortiesOutils, DoNotDisturbAnswers) {
    // The second argument is the value that means "do not disturb", as desktops store it in
    // opposite senses. The answer must equal it once blanks are trimmed, so an empty reply or an
    // error message is a no.
    EXPECT_TRUE(ne_pas_deranger_lu("false\n", "false")) << "GNOME: no banners";
    EXPECT_FALSE(ne_pas_deranger_lu("true\n", "false"));
    EXPECT_TRUE(ne_pas_deranger_lu(" true \n", "true")) << "Xfce";
    EXPECT_FALSE(ne_pas_deranger_lu("", "true")) << "a key the desktop does not have";
    EXPECT_FALSE(ne_pas_deranger_lu("No such key 'do-not-disturb'\n", "true"));
}

}  // namespace
}  // namespace korvel
