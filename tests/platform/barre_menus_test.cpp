/*
 * Checks the menu bar item through plain functions and values, with no real menu bar on screen.
 * States built by etat() feed the tests of the title, the first entry's text and the icon, while
 * the anchor tests work on numeric frames and points. The FileBarre tests follow an order from its
 * text in ajouter, through the wake-up callback given to the constructor, to the function that
 * pomper_barre calls with it. A wake-up is due only for the first order after a drain, and a quit
 * closes the queue for good. The icon path test alone touches the disk, in temporary folders.
 */
#include "platform/barre_menus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <thread>

#include "support/dossier_temporaire.h"

namespace korvel {
namespace {

TEST(OrdresBarre, EveryMenuEntryAppendsAnOrderTheQueueKnows) {
    // The set holds the orders already met: insert returns false in its second member for a
    // repeated one, so two entries doing the same thing fail here.
    std::set<std::string_view> vus;
    for (const auto& e : ENTREES_MENU) {
        SCOPED_TRACE(std::string(e.membre));
        EXPECT_TRUE(ordre_barre(e.ordre).has_value());
        EXPECT_TRUE(vus.insert(e.ordre).second) << "two entries with one order";
    }
    // The click on the item itself is the seventh.
    EXPECT_EQ(ordre_barre("basculer_fenetre"), OrdreBarre::BasculerFenetre);
    EXPECT_EQ(ordre_barre("quitter"), OrdreBarre::Quitter);
    // The match is exact: an empty text, a capital letter, a trailing space or an unknown word
    // gives no order rather than the nearest one.
    for (std::string_view inconnu : {"", "Quitter", "quitter ", "ouvrir"}) EXPECT_FALSE(ordre_barre(inconnu));
    // Separators before "Ramener le minuteur ici" and "Quitter", and "Quitter" last.
    EXPECT_EQ(ENTREES_MENU.back().ordre, "quitter");
    // Two booleans are compared, so this fails for a missing separator as well as for an extra one
    // before another entry.
    for (const auto& e : ENTREES_MENU) EXPECT_EQ(e.separateur_avant, e.ordre == "ramener" || e.ordre == "quitter");
}

// Phase and colours are fixed so that a test names only what it varies. The three channels of the
// background differ, which lets the title test catch two swapped ones.
EtatBarre etat(std::string clock, bool running = false, bool finished = false, double secondes = 0) {
    EtatBarre e;
    e.clock = std::move(clock);
    e.phase = "work";
    e.running = running;
    e.finished = finished;
    e.secondes = secondes;
    e.couleur = "#cc3712";
    e.encre = "#ffffff";
    return e;
}

TEST(TitreBarre, LogoOrColouredDot) {
    const TitreBarre logo = titre_barre(etat("24:59", true), true);
    EXPECT_EQ(logo.texte, " 24:59");
    // With the logo there is no dot to colour, so its length is 0, yet the text keeps its leading
    // space.
    EXPECT_EQ(logo.octets_point, 0u);

    const TitreBarre point = titre_barre(etat("24:59", true), false);
    EXPECT_EQ(point.texte, "\u25CF 24:59");
    // The length counts bytes, not characters: the dot takes three in UTF-8, so a count of 1 would
    // cut it in the middle.
    EXPECT_EQ(point.texte.substr(0, point.octets_point), "\u25CF");
    EXPECT_FALSE(point.gris);
    // Two hex digits become a share of 255: cc is 204, and 204 / 255 gives 0.8.
    EXPECT_DOUBLE_EQ(point.rouge, 0xcc / 255.0);
    EXPECT_DOUBLE_EQ(point.vert, 0x37 / 255.0);
    EXPECT_DOUBLE_EQ(point.bleu, 0x12 / 255.0);

    // A finished series: its last clock text with a grey dot.
    const TitreBarre fini = titre_barre(etat("00:00", false, true), false);
    EXPECT_EQ(fini.texte, "\u25CF 00:00");
    EXPECT_TRUE(fini.gris);

    // A colour a hand-edited file broke counts as black rather than failing.
    EtatBarre casse = etat("01:00");
    casse.couleur = "rouge";
    const TitreBarre noir = titre_barre(casse, false);
    EXPECT_EQ(noir.rouge + noir.vert + noir.bleu, 0.0);
}

TEST(TitreBarre, FirstEntryReadsPauseOnlyWhileRunning) {
    const TextesMenu textes{"Démarrer", "Pause", {}};
    EXPECT_EQ(texte_bascule(textes, etat("10:00", false)), "Démarrer");
    EXPECT_EQ(texte_bascule(textes, etat("10:00", true)), "Pause");
    // Finished wins over running: when both flags are set the entry offers a start, not a pause.
    EXPECT_EQ(texte_bascule(textes, etat("00:00", true, true)), "Démarrer");
}

TEST(TitreBarre, RebuiltOnlyWhenClockPhaseOrFlagsChange) {
    EtatBarre a = etat("24:59", true);
    EtatBarre b = a;
    // The tooltip and the seconds stay out of the compared tuple, because the seconds move far
    // more often than the text that the title shows.
    b.infobulle = "another title";
    b.secondes = 1498.2;
    EXPECT_EQ(tuple_titre(a), tuple_titre(b));
    for (auto changer : std::vector<std::function<void(EtatBarre&)>>{
             [](EtatBarre& e) { e.clock = "24:58"; }, [](EtatBarre& e) { e.phase = "short"; },
             [](EtatBarre& e) { e.running = false; }, [](EtatBarre& e) { e.finished = true; }}) {
        // Starting again from a copy of the first state ties the difference to one field; changes
        // that piled up could hide a field left out of the tuple.
        EtatBarre c = a;
        changer(c);
        EXPECT_NE(tuple_titre(a), tuple_titre(c));
    }
}

// Minutes are rounded up, so 61 s reads 2 and 0 appears only when no time is left. Past 99 minutes
// the text turns to hours rounded to the nearest: 149 min is 2.48 h and gives 2h, 150 min is 2.5 h
// and gives 3h. Negative, NaN and infinite values read 0, and a huge value stays a bounded number
// of hours.
TEST(IconeBarre, RemainingMinutesRoundedUp) {
    const struct {
        double secondes;
        const char* texte;
    } cas[] = {
        {0, "0"},        {0.4, "1"},       {59, "1"},         {60, "1"},
        {61, "2"},       {1499, "25"},     {1500, "25"},      {99 * 60, "99"},
        {99 * 60 + 1, "2h"}, {149 * 60, "2h"}, {150 * 60, "3h"}, {-5, "0"},
        {NAN, "0"},      {INFINITY, "0"},  {1e300, "277778h"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.secondes);
        EXPECT_EQ(texte_icone(etat("", true, false, c.secondes)), c.texte);
    }
    EXPECT_EQ(texte_icone(etat("00:00", false, true, 0)), "") << "a finished series shows no number";
}

// A phase of 3 min 5 s, second by second: the icon's picture changes at
// 3:00, 2:00, 1:00 and 0:00 and nowhere else, whatever the tooltip does.
TEST(IconeBarre, RedrawnOnceAMinuteWhileTheClockCountsDown) {
    std::vector<double> changements;
    std::optional<CleIcone> avant;
    for (int s = 185; s >= 0; --s) {
        const CleIcone cle = cle_icone(etat("", true, false, s));
        // The first pass has no earlier key, so 185 is not counted as a change. At 180 the rounded
        // minutes go from 4 (181 s) to 3, which records 180; the last change comes at 0, from 1 to
        // 0.
        if (avant && *avant != cle) changements.push_back(s);
        avant = cle;
    }
    EXPECT_EQ(changements, (std::vector<double>{180, 120, 60, 0}));

    // A new phase or colour redraws it at once, a pause does not.
    EtatBarre e = etat("", true, false, 300);
    EtatBarre pause = e;
    pause.running = false;
    EXPECT_EQ(cle_icone(e), cle_icone(pause));
    EtatBarre autre = e;
    autre.couleur = "#0a7d5b";
    EXPECT_NE(cle_icone(e), cle_icone(autre));
}

TEST(AncrageBarre, UnderTheMiddleOfTheItem) {
    // Native frames count y upwards and the anchor counts down from the top. The item's middle is
    // 1000 + 60 / 2 = 1030, and its lower edge lies 900 - 876 = 24 below the top.
    const std::vector<CadreNatif> un_ecran = {{0, 0, 1440, 900}};
    // An item 60 points wide at the top of the screen, 24 points tall.
    EXPECT_EQ(ancrage({1000, 876, 60, 24}, un_ecran), (Point{1030, 24}));
    // Counted from the top of the highest screen: an item 24 points below it.
    const std::vector<CadreNatif> deux_ecrans = {{0, 0, 1440, 900}, {1440, -300, 1080, 1920}};
    // The second screen reaches -300 + 1920 = 1620, higher than the first one's 900, so the
    // distance is 1620 - 1596 = 24.
    EXPECT_EQ(ancrage({1000, 1596, 60, 24}, deux_ecrans), (Point{1030, 24}));
    EXPECT_FALSE(ancrage({1000, 876, 60, 24}, deux_ecrans)) << "744 points from the top";
    // Too narrow, or not near the top: no anchor.
    EXPECT_FALSE(ancrage({1000, 876, 3.9, 24}, un_ecran));
    EXPECT_FALSE(ancrage({1000, 900, 60, 24}, un_ecran)) << "anchor y of 0";
    EXPECT_FALSE(ancrage({1000, 700, 60, 24}, un_ecran)) << "anchor y of 200";
    // 900 - 701 = 199 is accepted while 200 and 0 are refused, so both limits are exclusive.
    EXPECT_TRUE(ancrage({1000, 701, 60, 24}, un_ecran));
    // Without a screen there is no top to measure from, hence no anchor.
    EXPECT_FALSE(ancrage({1000, 876, 60, 24}, {}));
}

// The expected x values follow from a window 680 wide with a margin of 8: 1000 - 340 = 660 when
// centred, at most 1440 - 688 = 752, at least 8. On a screen 690 wide the right limit would be 2,
// and the left margin wins. Halves go to the even number: 660.5 gives 660 and 661.5 gives 662.
TEST(AncrageBarre, TheWindowComesOutOfTheItemAndStaysOnScreen) {
    const struct {
        const char* cas;
        Point ancre;
        int hauteur, demandee, largeur_ecran, hauteur_ecran;
        PositionFenetre attendu;
    } cas[] = {
        {"centred under the item", {1000, 24}, 600, 610, 1440, 900, {660, 30}},
        {"near the right edge", {1420, 24}, 600, 600, 1440, 900, {1440 - 688, 30}},
        {"near the left edge", {20, 24}, 600, 600, 1440, 900, {8, 30}},
        {"a screen narrower than 696", {300, 24}, 600, 600, 690, 900, {8, 30}},
        {"halves to even", {1000.5, 24.5}, 600, 600, 1440, 900, {660, 30}},
        {"and the other way", {1001.5, 25.5}, 600, 600, 1440, 900, {662, 32}},
        {"a window taller than the room below", {1000, 24}, 880, 600, 1440, 900, {660, 12}},
        {"taller than the screen", {1000, 24}, 500, 1000, 1440, 900, {660, 0}},
        {"no height yet", {1000, 24}, 0, 0, 1440, 900, {660, 30}},
    };
    // The y is the anchor plus 6, so 24 gives 30, unless the window would pass the bottom margin:
    // 900 - 880 - 8 = 12. The larger of the two heights counts, which is why 500 with 1000
    // requested ends at 0, the lowest y allowed.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        EXPECT_EQ(position_sous_la_barre(c.ancre, c.hauteur, c.demandee, c.largeur_ecran, c.hauteur_ecran), c.attendu);
    }
}

TEST(FileBarre, OrdersRunInArrivalOrderAfterOneWakeUp) {
    int reveils = 0;
    FileBarre file([&] { ++reveils; });
    std::vector<OrdreBarre> faits;
    auto executer = [&](OrdreBarre o) { faits.push_back(o); };

    file.ajouter("basculer");
    // An unknown text is dropped without an error and without disturbing the orders around it.
    file.ajouter("inconnu");
    file.ajouter("passer");
    EXPECT_EQ(reveils, 1) << "one posted call for a burst";
    // The result says whether a quit was run, so a drain without one returns false.
    EXPECT_FALSE(file.pomper_barre(executer));
    EXPECT_EQ(faits, (std::vector{OrdreBarre::Basculer, OrdreBarre::Passer}));
    EXPECT_EQ(file.en_attente(), 0u);
    EXPECT_FALSE(file.pomper_barre(executer)) << "an empty queue runs nothing";
    EXPECT_EQ(faits.size(), 2u);

    file.ajouter("remettre");
    EXPECT_EQ(reveils, 2) << "the next order after a drain wakes the loop again";
}

TEST(FileBarre, AFailingOrderLeavesTheOthersToRun) {
    FileBarre file([] {});
    std::vector<OrdreBarre> faits;
    for (const char* o : {"basculer", "remettre", "fenetre"}) file.ajouter(o);
    // The exception must be caught inside pomper_barre, order by order; if it escaped, the two
    // orders after the failing one would be lost.
    file.pomper_barre([&](OrdreBarre o) {
        faits.push_back(o);
        if (o == OrdreBarre::Basculer) throw std::runtime_error("the engine failed");
    });
    EXPECT_EQ(faits, (std::vector{OrdreBarre::Basculer, OrdreBarre::Remettre, OrdreBarre::Fenetre}));
}

TEST(FileBarre, NothingRunsAfterQuit) {
    int reveils = 0;
    FileBarre file([&] { ++reveils; });
    std::vector<OrdreBarre> faits;
    for (const char* o : {"passer", "quitter", "basculer", "fenetre"}) file.ajouter(o);
    // The quit itself is run, then the rest of the same batch is dropped, and true tells the
    // caller to stop.
    EXPECT_TRUE(file.pomper_barre([&](OrdreBarre o) { faits.push_back(o); }));
    EXPECT_EQ(faits, (std::vector{OrdreBarre::Passer, OrdreBarre::Quitter}));
    file.ajouter("basculer");
    EXPECT_EQ(file.en_attente(), 0u) << "the program is closing";
    EXPECT_EQ(reveils, 1);
}

// AppKit's callbacks may come from elsewhere than the event loop: every
// order arrives, each thread's in its own order, with one wake-up per drain.
TEST(FileBarre, OrdersFromOtherThreadsAllArrive) {
    // The counter is atomic because the wake-up can run on an adding thread, while the counts of
    // executed orders below are touched only by the thread that drains.
    std::atomic<int> reveils = 0;
    FileBarre file([&] { ++reveils; });
    std::vector<std::thread> fils;
    for (int f = 0; f < 4; ++f)
        fils.emplace_back([&file, f] {
            for (int i = 0; i < 500; ++i) file.ajouter(f % 2 ? "passer" : "remettre");
        });
    int passes = 0, remises = 0;
    auto executer = [&](OrdreBarre o) { (o == OrdreBarre::Passer ? passes : remises)++; };
    // Two threads send 500 of one order and two send 500 of the other, 2000 in all. Draining
    // overlaps with adding, and a lost order would keep this loop from ending.
    while (passes + remises < 2000) {
        const int avant = reveils;
        file.pomper_barre(executer);
        if (passes + remises < 2000 && reveils == avant) std::this_thread::yield();
    }
    for (auto& t : fils) t.join();
    // With the threads joined nothing more can arrive, so this last drain would bring out an order
    // queued twice and push a total above 1000.
    file.pomper_barre(executer);
    EXPECT_EQ(passes, 1000);
    EXPECT_EQ(remises, 1000);
    // How many wake-ups occur depends on how the threads interleave, so only the lower bound can
    // be checked.
    EXPECT_GE(reveils, 1);
}

TEST(CheminIconeBarre, ResourcesFolderFirstThenItsIconFolder) {
    test::DossierTemporaire d;
    EXPECT_FALSE(chemin_icone_barre(d.chemin()));
    std::filesystem::create_directory(d / "icone");
    d.ecrire("icone/barre-menus@2x.png", "png");
    EXPECT_EQ(chemin_icone_barre(d.chemin()), d / "icone" / "barre-menus@2x.png");
    // Both files now exist, which shows that the one directly in the folder wins over the nested
    // one.
    d.ecrire("barre-menus@2x.png", "png");
    EXPECT_EQ(chemin_icone_barre(d.chemin()), d / "barre-menus@2x.png");
    // A folder of that name is no logo.
    test::DossierTemporaire e;
    std::filesystem::create_directory(e / "barre-menus@2x.png");
    EXPECT_FALSE(chemin_icone_barre(e.chemin()));
}

}  // namespace
}  // namespace korvel
