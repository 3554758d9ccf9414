/*
 * Drives a tray icon and checks what comes out of it: the orders its menu and clicks put in a
 * queue, the texts it shows, and the picture it draws. The fixture gives the icon a queue of its
 * own, which pomper empties into a vector for comparison. States go in through refresh, and the
 * counter dessins tells whether a state led to a new drawing. The last test calls the drawing
 * function directly and examines its pixels.
 */
#include "platform/icone_tray.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace korvel {
namespace {

// The first two texts take turns on the menu's first entry, according to the running state. The
// five in braces label the other entries, in menu order.
const TextesMenu FR{"Démarrer",
                    "Pause",
                    {"Phase suivante", "Remise à zéro", "Ramener le minuteur ici", "Ouvrir la fenêtre", "Quitter Korvel"}};
const TextesMenu EN{"Start", "Pause", {"Next phase", "Reset", "Bring the timer here", "Open the window", "Quit Korvel"}};

// Builds a state whose clock, colour and tooltip agree with the arguments. Fractions of a second
// are dropped: 125 gives the clock "02:05" and the tooltip "02:05 Korvel", so the clock must be
// set before the tooltip. A phase other than "work" gets the green colour.
EtatBarre etat(double secondes, bool running = true, std::string phase = "work") {
    EtatBarre e;
    e.secondes = secondes;
    e.clock = QString("%1:%2")
                  .arg(static_cast<int>(secondes) / 60, 2, 10, QChar('0'))
                  .arg(static_cast<int>(secondes) % 60, 2, 10, QChar('0'))
                  .toStdString();
    e.phase = std::move(phase);
    e.running = running;
    e.couleur = e.phase == "work" ? "#cc3712" : "#0a7d5b";
    e.encre = "#ffffff";
    e.infobulle = e.clock + " Korvel";
    return e;
}

class IconeTrayTest : public ::testing::Test {
protected:
    std::vector<OrdreBarre> ordres;
    // Declared before tray, which is constructed from it: members are built in order of
    // declaration. The callback does nothing, so orders stay queued until a test calls pomper.
    FileBarre file{[] {}};
    IconeTray tray{file, false};

    // Drops the orders of the previous call first, so the result holds just what was queued since
    // then. An empty vector means that nothing was.
    std::vector<OrdreBarre> pomper() {
        ordres.clear();
        file.pomper_barre([this](OrdreBarre o) { ordres.push_back(o); });
        return ordres;
    }
    // Leaves the separators out, so that index i here matches row i of the table of entries.
    std::vector<QAction*> entrees() const {
        std::vector<QAction*> out;
        for (QAction* a : tray.menu().actions())
            if (!a->isSeparator()) out.push_back(a);
        return out;
    }
};

TEST_F(IconeTrayTest, SixEntriesInBothLanguagesEachAppendingItsOrder) {
    tray.actualiser_langue(FR);
    const auto actions = tray.menu().actions();
    // Six entries and two separators. This stops the test on a wrong size, because the next lines
    // index up to 6.
    ASSERT_EQ(actions.size(), 8);
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_TRUE(actions[6]->isSeparator());
    const struct {
        const char* fr;
        const char* en;
        OrdreBarre ordre;
    } cas[] = {
        {"Démarrer", "Start", OrdreBarre::Basculer},
        {"Phase suivante", "Next phase", OrdreBarre::Passer},
        {"Remise à zéro", "Reset", OrdreBarre::Remettre},
        {"Ramener le minuteur ici", "Bring the timer here", OrdreBarre::Ramener},
        {"Ouvrir la fenêtre", "Open the window", OrdreBarre::Fenetre},
        {"Quitter Korvel", "Quit Korvel", OrdreBarre::Quitter},
    };
    // These pointers are used again after the switch to English, so changing the language has to
    // relabel the same actions and not rebuild the menu.
    const auto e = entrees();
    for (std::size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(cas[i].fr);
        EXPECT_EQ(e[i]->text(), QString::fromUtf8(cas[i].fr));
        EXPECT_TRUE(e[i]->shortcut().isEmpty());
        e[i]->trigger();
        // Read before pomper, which empties the queue and lets the next entry start from zero.
        EXPECT_EQ(file.en_attente(), 1u) << "the entry only appends its order";
        EXPECT_EQ(pomper(), std::vector{cas[i].ordre});
    }
    tray.actualiser_langue(EN);
    for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i]->text(), QString::fromUtf8(cas[i].en));
}

TEST_F(IconeTrayTest, ALeftClickTogglesTheWindowAndNothingElseDoes) {
    const struct {
        QSystemTrayIcon::ActivationReason raison;
        std::vector<OrdreBarre> ordres;
    } cas[] = {
        {QSystemTrayIcon::Trigger, {OrdreBarre::BasculerFenetre}},
        {QSystemTrayIcon::Context, {}},
        {QSystemTrayIcon::DoubleClick, {}},  // its first click was a Trigger already
        {QSystemTrayIcon::MiddleClick, {}},
        {QSystemTrayIcon::Unknown, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.raison);
        tray.au_clic(c.raison);
        EXPECT_EQ(pomper(), c.ordres);
    }
}

// The picture follows the shown minute and the phase; the tooltip and the
// first entry follow every second and the running state.
TEST_F(IconeTrayTest, RedrawnOnlyWhenTheMinuteOrThePhaseChanges) {
    tray.actualiser_langue(FR);
    // With minutes rounded up, 125 to 121 show 3, 120 to 61 show 2, and 60 to 1 show 1: 125 calls,
    // three drawings.
    for (int s = 125; s >= 1; --s) tray.refresh(etat(s));
    EXPECT_EQ(tray.dessins(), 3) << "3, 2 and 1";
    EXPECT_EQ(tray.infobulle(), "00:01 Korvel");
    EXPECT_EQ(entrees()[0]->text(), "Pause");

    tray.refresh(etat(1, false));
    EXPECT_EQ(tray.dessins(), 3) << "a pause keeps the picture";
    EXPECT_EQ(entrees()[0]->text(), "Démarrer");
    // The same state again must draw nothing. The count of 4 below covers this call and the next
    // one, where both the minute and the phase change.
    tray.refresh(etat(1, false));
    tray.refresh(etat(300, true, "short"));
    EXPECT_EQ(tray.dessins(), 4);
    EtatBarre fin = etat(0, false);
    fin.finished = true;
    tray.refresh(fin);
    EXPECT_EQ(tray.dessins(), 5);
    // No refresh follows the language change before the check, so the label has to come from the
    // last state given, which was not running.
    tray.actualiser_langue(EN);
    EXPECT_EQ(entrees()[0]->text(), "Start");
    tray.refresh(etat(300, true, "short"));
    EXPECT_EQ(entrees()[0]->text(), "Pause");
    for (int t : IconeTray::TAILLES) EXPECT_FALSE(tray.icone().pixmap(t, t).isNull()) << t;
}

TEST_F(IconeTrayTest, WithoutTheSystemItIsNotOnScreen) { EXPECT_FALSE(tray.ok()); }

// Pixels of one picture: the disc in the phase colour, the corners clear,
// the digits in the ink; a finished series is a grey disc alone.
TEST(DessinIconeTray, DiscDigitsAndInk) {
    // Pixels nearer the ink than the disc, antialiased edges included.
    const auto compter = [](const QImage& img, QColor encre, QColor disque) {
        // Sum of the differences per channel: between white and #cc3712 it is 51 + 200 + 237 =
        // 488.
        auto ecart = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Partly transparent pixels, such as the disc's outer rim, are not counted, and a
                // tie goes to the disc.
                if (c.alpha() == 255 && ecart(c, encre) < ecart(c, disque)) ++n;
            }
        return n;
    };
    const struct {
        const char* cas;
        // In order: the text, the disc colour, the ink and whether the series is finished. The
        // last two rows expect the grey although their keys ask for another colour.
        CleIcone cle;
        QColor disque;
        bool chiffres;
    } cas[] = {
        {"work, 25 minutes", {"25", "#cc3712", "#ffffff", false}, QColor("#cc3712"), true},
        {"dark theme's break, dark ink", {"5", "#58d6a8", "#1c1f24", false}, QColor("#58d6a8"), true},
        {"hours", {"2h", "#cc3712", "#ffffff", false}, QColor("#cc3712"), true},
        {"finished", {"", "#cc3712", "#ffffff", true}, QColor("#8e8e93"), false},
        {"a colour that cannot be read", {"3", "rouge", "", false}, QColor("#8e8e93"), true},
    };
    for (const auto& c : cas) {
        for (int taille : {16, 22, 64}) {
            SCOPED_TRACE(testing::Message() << c.cas << " at " << taille);
            const QImage img = dessiner_icone_tray(c.cle, taille).convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(img.size(), QSize(taille, taille));
            EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
            EXPECT_EQ(img.pixelColor(taille - 1, taille - 1).alpha(), 0);
            // Inside the disc, above the digits.
            EXPECT_EQ(img.pixelColor(taille / 2, taille / 8 + 1), c.disque);
            // An ink that cannot be read, such as the empty one in the last row, is expected to be
            // drawn white.
            const QColor encre = QColor::isValidColorName(QString::fromStdString(c.cle.encre))
                                     ? QColor(QString::fromStdString(c.cle.encre))
                                     : QColor(Qt::white);
            // The threshold is a twentieth of the picture: 12 pixels at size 16, 24 at 22 and 204
            // at 64. It asks for visible digits without fixing a font.
            if (c.chiffres)
                EXPECT_GT(compter(img, encre, c.disque), taille * taille / 20);
            else
                EXPECT_EQ(compter(img, encre, c.disque), 0);
        }
    }
}

}  // namespace
}  // namespace korvel
