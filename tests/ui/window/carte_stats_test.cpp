/*
 * Builds a real statistics card on a journal file written to a temporary folder, then reads back
 * its figures, its sentence, its chart and its export link. Every test starts with ouvrir, which
 * writes the entries, loads the journal, builds the card and refreshes it. The fake clock stays at
 * MARDI throughout, so today is the same Tuesday in each test. Expected colours come from
 * habillage, the helper that also dresses the card.
 */
#include "ui/window/carte_stats.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "i18n/strings.h"
#include "storage/journal.h"
#include "support/dossier_temporaire.h"
#include "support/faux_temps.h"
#include "support/fuseau.h"
#include "support/instants.h"
#include "support/textes_coupes.h"
#include "ui/kit/graphique_semaine.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/onglet_texte.h"

namespace korvel {
namespace {

using test::utc;

// Tuesday 2026-06-09, 17:00 in Paris.
const double MARDI = utc(2026, 6, 9, 15);

// Returns one journal entry as JSON text. reste goes in just before the closing brace, so it must
// start with its own comma, and nothing is escaped.
std::string entree(const char* date, const char* type, int duree, bool terminee, const char* reste = "") {
    return std::string(R"({"date": ")") + date + R"(", "type": ")" + type + R"(", "duree_reelle": )" +
           std::to_string(duree) + R"(, "terminee": )" + (terminee ? "true" : "false") + reste + "}";
}

class CarteStatsTest : public ::testing::Test {
protected:
    test::Fuseau paris{test::PARIS};
    test::DossierTemporaire home;
    test::FauxTemps temps{MARDI};
    std::vector<Pause> pauses = {{.id = "yeux", .title = "Regarder au loin"}};
    std::unique_ptr<Journal> journal;
    // Declared after the journal, the pauses and the clock it is built on, so it is destroyed
    // before them.
    std::unique_ptr<CarteStats> carte;

    Habillage habillage(const char* theme = "light") {
        Habillage h;
        h.theme = theme;
        h.pal = palette_du_theme(theme);
        h.accent = couleur_phase(theme, "work");
        return h;
    }

    // The language is shared by the whole process, so a test that switched to English must not
    // pass it on to the next one.
    ~CarteStatsTest() override { set_langue("fr"); }

    // Sets the language before the card is built. An empty list still writes a valid file, "[]".
    void ouvrir(const std::vector<std::string>& entrees, const char* langue = "fr") {
        set_langue(langue);
        std::string texte = "[";
        // texte already holds "[", so a size above 1 means an entry precedes and a comma is
        // needed.
        for (const auto& e : entrees) texte += (texte.size() > 1 ? ", " : "") + e;
        home.ecrire(HISTO_PATH, texte + "]");
        journal = std::make_unique<Journal>(home.chemin());
        carte = std::make_unique<CarteStats>(nullptr, *journal, pauses, temps, habillage());
        carte->resize(632, carte->sizeHint().height());
        carte->show();
        carte->refresh_stats();
    }

    // Paints the chart straight into an image of its own size, without a screen capture. The image
    // is not filled first, so peindre has to cover every pixel a test reads.
    QImage graphique() const {
        GraphiqueSemaine* g = carte->semaine_canvas();
        QImage image(g->size(), QImage::Format_RGB32);
        QPainter p(&image);
        g->peindre(p);
        return image;
    }
};

TEST_F(CarteStatsTest, FiguresOfThePeriodChosen) {
    ouvrir({
        entree("2026-06-08", "work", 3000, true),
        entree("2026-06-08", "short", 300, true, R"(, "pause_id": "yeux", "ressenti": "mieux")"),
        entree("2026-06-09", "work", 1500, true, R"(, "absent_s": 180)"),
        entree("2026-06-09", "short", 40, false, R"(, "sautee": true)"),
        entree("2026-06-09", "long", 900, true),
    });
    EXPECT_EQ(carte->stats_periode_active(), "jour");
    // Tuesday alone: the 1500 s session minus 180 s absent leaves 1320 s, or 22 min. The break cut
    // at 40 s is not among the finished ones, which leaves the long break.
    EXPECT_EQ(carte->valeurs(), (std::array<std::string, 4>{"1", "22 min", "1", "1"}));
    // The only rated break dates from Monday, yet it is named while the period is the day: this
    // sentence is not limited to today's entries.
    EXPECT_EQ(carte->stat_utile()->text(), "Ce qui te fait le plus de bien\u00a0: Regarder au loin");

    QTest::mouseClick(carte->onglet("semaine"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(carte->stats_periode_active(), "semaine");
    // Monday's 3000 s and Tuesday's 1320 s make 4320 s, or 1h12. Over two days worked, that gives
    // the 0h36 average expected below.
    EXPECT_EQ(carte->valeurs(), (std::array<std::string, 4>{"2", "1h12", "2", "1"}));
    EXPECT_EQ(carte->stat_utile()->text(),
              "2 jours travaillés, 0h36 par jour en moyenne – Ce qui te fait le plus de bien\u00a0: Regarder au loin");
    const Habillage h = habillage();
    EXPECT_EQ(carte->onglet("semaine")->fond(), h.accent);
    EXPECT_EQ(carte->onglet("semaine")->encre(), encre_sur(h.accent));
    for (const char* autre : {"jour", "mois"}) {
        SCOPED_TRACE(autre);
        EXPECT_EQ(carte->onglet(autre)->fond(), h.pal.elevated);
        EXPECT_EQ(carte->onglet(autre)->encre(), h.pal.muted);
    }

    carte->choisir_periode("annee");
    EXPECT_EQ(carte->stats_periode_active(), "semaine") << "not a period";
}

TEST_F(CarteStatsTest, AnEmptyJournal) {
    ouvrir({});
    EXPECT_EQ(carte->valeurs(), (std::array<std::string, 4>{"0", "0 min", "0", "0"}));
    // Zeros and flat bars are not left to speak for themselves.
    EXPECT_FALSE(carte->stat_utile()->parentWidget()->isHidden());
    EXPECT_EQ(carte->stat_utile()->text(), "Pas encore de session aujourd'hui.");
    for (const JourTravail& j : carte->semaine_canvas()->jours()) EXPECT_EQ(j.minutes, 0);
    set_langue("en");
    // No refresh_stats follows the change of language, so this call alone must rewrite both the
    // sentence and the day labels.
    carte->actualiser_langue();
    EXPECT_EQ(carte->stat_utile()->text(), "No session yet today.");
    EXPECT_EQ(carte->semaine_canvas()->jours()[6].libelle, "Tue");
}

TEST_F(CarteStatsTest, TheLineShowsOnlyWithSomethingToSay) {
    ouvrir({entree("2026-06-09", "work", 1500, true)});
    QWidget* ligne = carte->stat_utile()->parentWidget();
    EXPECT_TRUE(ligne->isHidden()) << "a session today and no break rated: nothing to say";
    // Created after ouvrir, so that height changes during the first refresh are not counted.
    QSignalSpy hauteur(carte.get(), &CarteStats::hauteur_changee);

    // A break rated "Mieux" is written, and the card refreshed as after every entry.
    journal->note_phase("short", {MARDI, 1000}, 300);
    // Both numbers of the instant move on by the same 300 as the phase's length, so the break is
    // complete whichever one is used to measure it.
    journal->log_phase({MARDI + 300, 1300}, true, false, {.pause_id = "yeux", .ressenti = "mieux"});
    carte->refresh_stats();
    EXPECT_FALSE(ligne->isHidden());
    EXPECT_EQ(carte->stat_utile()->width(), CarteStats::LARGEUR_LIGNE);
    EXPECT_EQ(hauteur.count(), 1);
    carte->refresh_stats();
    EXPECT_EQ(hauteur.count(), 1) << "the same line again changes nothing";
    EXPECT_EQ(carte->valeurs()[2], "1");
}

TEST_F(CarteStatsTest, TheChartScalesTheDaysToTheBusiest) {
    ouvrir({
        entree("2026-06-05", "short", 600, true),  // a Friday with breaks only
        entree("2026-06-08", "work", 60, true),
        entree("2026-06-09", "work", 18000, true),
    });
    // Column 6 is today and column 5 is Monday.
    GraphiqueSemaine* g = carte->semaine_canvas();
    ASSERT_EQ(g->width(), 632 - 2 - 2 * CarteStats::MARGE);
    EXPECT_EQ(g->hauteur_barre(6), GraphiqueSemaine::HAUTEUR_BARRE);
    // In proportion, 60 s against 18000 s would give 1/300 of the full height. A day with any work
    // gets at least BARRE_MINI, so it stays distinct from a day with none.
    EXPECT_EQ(g->hauteur_barre(5), GraphiqueSemaine::BARRE_MINI) << "one minute against three hundred";
    EXPECT_EQ(g->hauteur_barre(3), 0);

    const QImage image = graphique();
    const Habillage h = habillage();
    const double pas = g->width() / 7.0;
    // Samples the middle of a day's column: for day 6, 6.5 sevenths of the width. The heights
    // matter too: 76 is low enough to meet the smallest bar, and 78 meets the mark drawn at the
    // foot even when the bar's height is 0.
    auto pixel = [&](int jour, int y) { return image.pixelColor(static_cast<int>(pas * (jour + 0.5)), y); };
    EXPECT_EQ(pixel(6, 50), QColor(QString::fromStdString(h.accent))) << "today in the accent";
    EXPECT_EQ(pixel(5, 76), QColor(QString::fromStdString(melange_hex(h.accent, h.pal.card, 0.45))));
    EXPECT_EQ(pixel(3, 78), QColor(QString::fromStdString(h.pal.elevated))) << "a day without work";
    EXPECT_EQ(pixel(3, 40), QColor(QString::fromStdString(h.pal.card)));
}

TEST_F(CarteStatsTest, EveryTextFitsItsBox) {
    for (const char* langue : {"fr", "en"}) {
        SCOPED_TRACE(langue);
        // Ten hours on each of two days, with a rated break, bring out the long form of the
        // sentence: days, average and favourite break together.
        ouvrir({entree("2026-06-08", "work", 36000, true), entree("2026-06-09", "work", 36000, true),
                entree("2026-06-09", "short", 300, true, R"(, "pause_id": "yeux", "ressenti": "mieux")")},
               langue);
        carte->choisir_periode("semaine");
        // No event loop runs here, so pending layout requests are delivered by hand; otherwise the
        // boxes could be measured at outdated sizes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto coupes = test::textes_coupes(*carte);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(coupes.empty()) << coupes.front().toStdString();
    }
}

TEST_F(CarteStatsTest, ThemeAndExportLink) {
    ouvrir({});
    const Habillage sombre = habillage("dark");
    carte->apply_theme(sombre);
    EXPECT_EQ(carte->export_lien()->encre(), sombre.accent);
    // No period was chosen, so the day's tab is the active one and takes the accent.
    EXPECT_EQ(carte->onglet("jour")->fond(), sombre.accent);
    EXPECT_EQ(carte->onglet("mois")->fond(), sombre.pal.elevated);
    EXPECT_EQ(carte->export_lien()->texte(), "Exporter le journal");
    EXPECT_EQ(carte->export_lien()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_NE(carte->onglet("jour")->cursor().shape(), Qt::ArrowCursor);

    QSignalSpy export_demande(carte.get(), &CarteStats::export_demande);
    QTest::mouseClick(carte->export_lien(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(export_demande.count(), 1);
    carte->set_texte_export("Enregistré : j.csv");
    EXPECT_EQ(carte->export_lien()->texte(), "Enregistré : j.csv");
}

}  // namespace
}  // namespace korvel
