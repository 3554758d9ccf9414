/*
 * Checks how journal entries become figures and sentences: period totals, best breaks, the last
 * seven days and the day's summary. Entries come from small builders or from JSON text, go into
 * the functions under test with a fixed instant, and the results are compared with values worked
 * out by hand. Instants are given in UTC while the dates are those of Paris, so the fixture holds
 * that time zone. The current language is shared state: tests that switch it put French back,
 * because others expect French text without asking for it.
 */
#include "stats/statistiques.h"

#include <gtest/gtest.h>

#include "i18n/strings.h"
#include "stats/bilan.h"
#include "storage/reglages.h"
#include "storage/texte_json.h"
#include "support/dossier_temporaire.h"
#include "support/faux_temps.h"
#include "support/fuseau.h"
#include "support/instants.h"

namespace korvel {
namespace {

using test::utc;

// Durations and absences are in seconds. By default the session ran to its end with nobody away,
// so a call spells out only what its case is about.
EntreeJournal travail(const char* date, std::int64_t duree, bool terminee = true, std::int64_t absent = 0) {
    EntreeJournal e;
    e.date = date;
    e.type = "work";
    e.duree_reelle = duree;
    e.terminee = terminee;
    e.absent_s = absent;
    return e;
}

// The length is fixed at 300 s so that a break counted as work by mistake would show in the totals
// expected below.
EntreeJournal pause(const char* date, const char* type, bool terminee, bool sautee = false, const char* id = "",
                    const char* ressenti = "") {
    EntreeJournal e;
    e.date = date;
    e.type = type;
    e.duree_reelle = 300;
    e.terminee = terminee;
    e.sautee = sautee;
    e.pause_id = id;
    e.ressenti = ressenti;
    return e;
}

// One date serves for all ratings, since `pauses_utiles` takes neither a period nor an instant.
// The break counts as finished and not skipped; only the identifier and the answer vary.
EntreeJournal note(const char* id, const char* ressenti) {
    return pause("2026-01-05", "short", true, false, id, ressenti);
}

// Paris, where summer time begins on 2026-03-29 and ends on 2026-10-25.
class Stats : public ::testing::Test {
protected:
    // The expected dates hold only in this zone: 22:30 UTC on 30 June is already 00:30 on 1 July
    // in Paris, so "mois" starts over with a single date.
    test::Fuseau paris{test::PARIS};
};

// A period runs from its first calendar day to today, both included: on Tuesday 9 June the week
// starts on Monday 8 and gives 2 dates. An unknown key is treated as the month. In the autumn
// case, 22:30 UTC on 25 October is 23:30 in Paris, and 24 hours earlier it was 00:30 on the same
// Sunday: steps of 24 hours would list that date twice.
TEST_F(Stats, DatesOfAPeriodAreCalendarDays) {
    const struct {
        const char* quand;
        double maintenant;
        const char* periode;
        const char* premiere;
        const char* derniere;
        std::size_t nombre;
    } cas[] = {
        {"a Tuesday", utc(2026, 6, 9, 10), "jour", "2026-06-09", "2026-06-09", 1},
        {"a Tuesday", utc(2026, 6, 9, 10), "semaine", "2026-06-08", "2026-06-09", 2},
        {"a Tuesday", utc(2026, 6, 9, 10), "mois", "2026-06-01", "2026-06-09", 9},
        {"a Monday", utc(2026, 6, 15, 10), "semaine", "2026-06-15", "2026-06-15", 1},
        {"the 1st", utc(2026, 6, 1, 10), "mois", "2026-06-01", "2026-06-01", 1},
        {"just after midnight, local time", utc(2026, 6, 30, 22, 30), "mois", "2026-07-01", "2026-07-01", 1},
        {"an unknown key", utc(2026, 6, 9, 10), "annee", "2026-06-01", "2026-06-09", 9},
        // Counting back by 24-hour steps from these moments skips a date and repeats another.
        {"autumn change, Sunday evening", utc(2026, 10, 25, 22, 30), "semaine", "2026-10-19", "2026-10-25", 7},
        {"spring change, past midnight", utc(2026, 3, 30, 22, 30), "mois", "2026-03-01", "2026-03-31", 31},
        {"autumn change, late evening", utc(2026, 10, 31, 22, 30), "mois", "2026-10-01", "2026-10-31", 31},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.quand) + " " + c.periode);
        const auto dates = dates_periode(c.periode, c.maintenant);
        // Stops this test here on a wrong count, since `front()` and `back()` below need a list
        // that is not empty.
        ASSERT_EQ(dates.size(), c.nombre);
        EXPECT_EQ(dates.front(), c.premiere);
        EXPECT_EQ(dates.back(), c.derniere);
        // Zero-padded year-month-day dates sort as text in calendar order. Strictly rising dates,
        // with the right count and the right two ends, leave no room for a gap or a repeat.
        for (std::size_t i = 1; i < dates.size(); ++i) EXPECT_LT(dates[i - 1], dates[i]) << "a date seen twice";
    }
}

// Worked time is length minus absence, never below 0. For the day: 600 from the stopped session,
// 1500, and 0 for the 300 s session with 400 away, so 2100 s. Only the two finished sessions count
// in `sessions`, yet the 400 s of absence count in full. The week adds 1500 - 180 = 1320, giving
// 3420, and the month adds 3000, giving 6420.
TEST_F(Stats, FiguresOfAPeriod) {
    const double mardi = utc(2026, 6, 9, 15);
    // The entries around the edges matter as much as those inside: 31 May must stay out of the
    // month, and 1 June must count in the month but not in the week that starts on the 8th.
    const std::vector<EntreeJournal> historique = {
        travail("2026-05-31", 1500),             // last month
        travail("2026-06-01", 3000),             // this month, last week
        travail("2026-06-08", 1500, true, 180),  // 25 min with 3 away: 22 min
        pause("2026-06-08", "short", true),
        travail("2026-06-09", 600, false),  // stopped: its minutes, no session
        travail("2026-06-09", 1500),
        pause("2026-06-09", "short", false, true),  // skipped
        pause("2026-06-09", "long", true),
        pause("2026-06-09", "dej", true),
        travail("2026-06-09", 300, true, 400),  // more absence than length counts 0
        pause("2026-06-09", "attente", true),   // not a kind the journal keeps
        travail("2026-6-9", 9999),              // a date no period holds
    };
    const struct {
        const char* periode;
        StatsPeriode attendu;
    } cas[] = {
        {"jour",
         {.sessions = 2,
          .travail_s = 2100,
          .absent_s = 400,
          .pauses_prises = 2,
          .pauses_sautees = 1,
          .jours_actifs = 1}},
        {"semaine",
         {.sessions = 3,
          .travail_s = 3420,
          .absent_s = 580,
          .pauses_prises = 3,
          .pauses_sautees = 1,
          .jours_actifs = 2}},
        {"mois",
         {.sessions = 4,
          .travail_s = 6420,
          .absent_s = 580,
          .pauses_prises = 3,
          .pauses_sautees = 1,
          .jours_actifs = 3}},
    };
    // The same journal and instant serve the three periods, so only the choice of dates can change
    // the figures.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.periode);
        EXPECT_EQ(stats_periode(historique, c.periode, mardi), c.attendu);
    }
    // An empty journal gives a record of zeros, which is also what a default `StatsPeriode`
    // compares equal to.
    EXPECT_EQ(stats_periode({}, "mois", mardi), StatsPeriode{});
}

TEST_F(Stats, AnEntryWithoutLengthsCountsNothing) {
    // Read from JSON instead of built with `travail`, which always sets a length: the point is
    // what the reader puts in place of the absent fields.
    const auto e =
        EntreeJournal::depuis_json(*parse_json(R"({"date": "2026-06-09", "type": "work", "terminee": true})"));
    const StatsPeriode s = stats_periode({e}, "jour", utc(2026, 6, 9, 15));
    // The session still counts, because it is marked finished; only its time is nothing.
    EXPECT_EQ(s.sessions, 1);
    EXPECT_EQ(s.travail_s, 0);
}

// Numbers from a file edited by hand: each entry counts between nothing and
// a day, so that neither the figures nor the sentence go negative.
TEST_F(Stats, HostileLengthsCountAtMostADay) {
    // Length and absence are each brought between 0 and 86400 before the subtraction: with both at
    // the largest 64-bit value, 86400 - 86400 leaves 0 s of work and 86400 s away. A negative
    // absence becomes 0 and adds no work, so 1500 stays 1500. A length of 1e300 does not fit an
    // integer and counts 0, not a day.
    const struct {
        const char* champs;
        std::int64_t travail_s;
        std::int64_t absent_s;
    } cas[] = {
        {R"("duree_reelle": 9223372036854775807)", 86400, 0},
        {R"("duree_reelle": -9223372036854775808)", 0, 0},
        {R"("duree_reelle": 1500, "absent_s": -9223372036854775808)", 1500, 0},
        {R"("duree_reelle": 9223372036854775807, "absent_s": 9223372036854775807)", 0, 86400},
        {R"("duree_reelle": 1e300, "absent_s": 60)", 0, 60},
    };
    const double maintenant = utc(2026, 6, 9, 15);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.champs);
        const std::string entree = std::string(R"({"date": "2026-06-09", "type": "work", "terminee": true, )") +
                                   c.champs + "}";
        // The same entry twice, so that the journal can be checked for one entry and then for a
        // sum.
        const auto lu = lire_journal("[" + entree + ", " + entree + "]");
        ASSERT_TRUE(lu);
        const StatsPeriode un = stats_periode({(*lu)[0]}, "jour", maintenant);
        EXPECT_EQ(un.travail_s, c.travail_s);
        EXPECT_EQ(un.absent_s, c.absent_s);
        // The limit applies to an entry and not to the total: two entries at the limit give 172800
        // s in a single day.
        const StatsPeriode deux = stats_periode(*lu, "jour", maintenant);
        EXPECT_EQ(deux.travail_s, 2 * c.travail_s);
        // Index 6 is today, the last of the seven days. The sum is divided by 60 after adding, so
        // the same two entries make 2880 minutes.
        EXPECT_EQ(travail_sept_jours(*lu, maintenant)[6].minutes, 2 * c.travail_s / 60);
        // Reading an entry alone or as part of a journal must give the same length, or figures
        // would depend on the way the entry came in.
        EXPECT_EQ(EntreeJournal::depuis_json(*parse_json(entree)).duree_reelle, (*lu)[0].duree_reelle);
    }
    // The sentence follows the current language, so it is set before the French text is compared.
    set_langue("fr");
    const auto lu = lire_journal(R"([{"date": "2026-06-09", "type": "work", "terminee": true, )"
                                 R"("duree_reelle": 9223372036854775807}])");
    ASSERT_TRUE(lu);
    const StatsPeriode jour = stats_periode(*lu, "jour", maintenant);
    // A full day keeps counting in hours and does not wrap round to 0h00.
    EXPECT_EQ(texte_travail(jour.travail_s), "24h00");
    EXPECT_EQ(phrase_bilan(jour), "1 session, 24 heures 00 de travail, 0 pause prise.");
}

// A "mieux" adds 2, a "pareil" adds 0, and one "moins_bien" is enough to cancel a "mieux". Scores
// are summed by identifier, those at 0 or below are dropped, and the rest come highest first up to
// the limit: with c at 6, b at 4 and a at 2, a limit of 2 leaves out a. Answers outside the known
// ones, or without a break identifier, add nothing.
TEST_F(Stats, BestBreaks) {
    // "nuque" comes first here while "yeux" is rated first in the tie below, so the expected order
    // can only come from the journal, not from the catalogue.
    const std::vector<Pause> catalogue = {{.id = "nuque", .title = "Détendre la nuque"},
                                          {.id = "yeux", .title = "Regarder au loin"}};
    const struct {
        const char* cas;
        std::vector<EntreeJournal> historique;
        std::size_t limite;
        std::vector<PauseUtile> attendu;
    } cas[] = {
        {"equal scores: the first rated comes first",
         {note("yeux", "mieux"), note("nuque", "mieux"), note("yeux", "pareil")},
         3,
         {{"Regarder au loin", 2}, {"Détendre la nuque", 2}}},
        {"a break gone from the catalogue keeps its identifier",
         {note("ancienne", "mieux"), note("ancienne", "mieux"), note("nuque", "mieux")},
         3,
         {{"ancienne", 4}, {"Détendre la nuque", 2}}},
        {"nothing at 0 or below",
         {note("yeux", "moins_bien"), note("nuque", "pareil"), note("dos", "mieux"), note("dos", "moins_bien")},
         3,
         {}},
        {"the limit",
         {note("a", "mieux"), note("b", "mieux"), note("b", "mieux"), note("c", "mieux"), note("c", "mieux"),
          note("c", "mieux")},
         2,
         {{"c", 6}, {"b", 4}}},
        {"unanswered and unknown answers do not rate",
         {note("yeux", ""), note("yeux", "super"), pause("2026-01-05", "short", true, false, "", "mieux")},
         3,
         {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        EXPECT_EQ(pauses_utiles(c.historique, catalogue, c.limite), c.attendu);
    }
}

// The window is 3 to 9 June, oldest first, and days without work stay in it with 0. Seconds are
// rounded down to minutes: 3659 gives 60, 1500 - 180 gives 22, and 59 + 120 = 179 gives 2, the
// stopped session included. The break of 5 June adds nothing. Only the last day, today, carries
// `true`.
TEST_F(Stats, SevenDays) {
    const std::vector<EntreeJournal> historique = {
        travail("2026-06-02", 6000),  // the day before the seven
        travail("2026-06-03", 3659), travail("2026-06-05", 1500, true, 180), pause("2026-06-05", "short", true),
        travail("2026-06-09", 59),   travail("2026-06-09", 120, false),
    };
    const auto jours = travail_sept_jours(historique, utc(2026, 6, 9, 15));
    const std::array<JourTravail, 7> attendu = {{
        {"mer", 60, false},
        {"jeu", 0, false},
        {"ven", 22, false},
        {"sam", 0, false},
        {"dim", 0, false},
        {"lun", 0, false},
        {"mar", 2, true},
    }};
    EXPECT_EQ(jours, attendu);
}

// The labels alone would not show that the work landed on the right day, so one session of 600 s
// is placed on the date a wrong step would lose, and its 10 minutes are looked for at `rang`.
TEST_F(Stats, SevenDaysAcrossAClockChange) {
    const struct {
        const char* quand;
        double maintenant;
        std::array<std::string_view, 7> libelles;
        const char* date_travaillee;
        std::size_t rang;
    } cas[] = {
        // Monday 00:30, summer time since Sunday: the Sunday is still there.
        {"spring", utc(2026, 3, 29, 22, 30), {"mar", "mer", "jeu", "ven", "sam", "dim", "lun"}, "2026-03-29", 5},
        // Sunday 23:30, winter time since the morning: the Monday is still there, and one Sunday only.
        {"autumn", utc(2026, 10, 25, 22, 30), {"lun", "mar", "mer", "jeu", "ven", "sam", "dim"}, "2026-10-19", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quand);
        const auto jours = travail_sept_jours({travail(c.date_travaillee, 600)}, c.maintenant);
        for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(jours[i].libelle, c.libelles[i]) << i;
        EXPECT_EQ(jours[c.rang].minutes, 10);
    }
}

// Seconds are cut down to whole minutes, never rounded up: 3659 is still 1h00. From 3600 on, the
// text changes to hours with minutes on two digits, so 36300 s, or 605 minutes, reads 10h05.
TEST_F(Stats, Texts) {
    const struct {
        std::int64_t secondes;
        const char* texte;
    } cas[] = {{0, "0 min"},   {59, "0 min"},  {60, "1 min"},  {3599, "59 min"},
               {3600, "1h00"}, {3659, "1h00"}, {6000, "1h40"}, {36300, "10h05"}};
    for (const auto& c : cas) EXPECT_EQ(texte_travail(c.secondes), c.texte) << c.secondes;
    // `texte_minutes` takes minutes where `texte_travail` takes seconds; 125 is 2 hours and 5
    // minutes.
    EXPECT_EQ(texte_minutes(59), "59 min");
    EXPECT_EQ(texte_minutes(125), "2h05");
}

// The average appears for a week or a month with at least two active days, never for "jour" nor
// for a single day worked. Here 18600 s over 2 days is 9300 s, or 2h35; 170 s over 3 days is 56 s,
// cut down to 0h00. With both parts present a dash joins them, and with neither the line is empty.
TEST_F(Stats, LineUnderTheExportLink) {
    const std::vector<PauseUtile> meilleure = {{"Regarder au loin", 4}};
    const StatsPeriode deux_jours{.sessions = 4, .travail_s = 5 * 3600 + 10 * 60, .jours_actifs = 2};
    const StatsPeriode un_jour{.sessions = 2, .travail_s = 5 * 3600, .jours_actifs = 1};
    // The French text has a no-break space before the colon, written as an escape because it looks
    // like a plain space in an editor. The English text below has none.
    const std::string bien = "Ce qui te fait le plus de bien\u00a0: Regarder au loin";
    const struct {
        const char* periode;
        StatsPeriode stats;
        std::vector<PauseUtile> meilleures;
        std::string ligne;
    } cas[] = {
        {"jour", deux_jours, meilleure, bien},
        {"jour", deux_jours, {}, ""},
        {"semaine", un_jour, meilleure, bien},
        {"semaine", deux_jours, {}, "2 jours travaillés, 2h35 par jour en moyenne"},
        {"mois", deux_jours, meilleure, "2 jours travaillés, 2h35 par jour en moyenne – " + bien},
        // Under a minute a day reads as none.
        {"mois", {.sessions = 3, .travail_s = 170, .jours_actifs = 3}, {}, "3 jours travaillés, 0h00 par jour en moyenne"},
        // Nothing ran yet in the period: said, before what the journal holds besides.
        {"jour", {.pauses_sautees = 1}, {}, "Pas encore de session aujourd'hui."},
        {"semaine", {}, meilleure, "Pas encore de session cette semaine. " + bien},
        {"mois", {}, {}, "Pas encore de session ce mois-ci."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_EQ(ligne_pause_utile(c.periode, c.stats, c.meilleures), c.ligne);
    }
    // The same figures again: the language is read when the line is made, so no argument has to
    // change.
    set_langue("en");
    EXPECT_EQ(ligne_pause_utile("mois", deux_jours, meilleure),
              "2 days worked, 2h35 a day on average – What does you the most good: Regarder au loin");
    EXPECT_EQ(ligne_pause_utile("semaine", {}, {}), "No session yet this week.");
    set_langue("fr");
}

// The week holds 3000 s on Monday and 1800 s on Tuesday: 4800 s is 1h20, and half of it is the
// 0h40 average. Text, line and seven days come from one call with one instant, so they must agree
// with each other.
TEST_F(Stats, ARefreshGathersEverything) {
    const std::vector<Pause> catalogue = {{.id = "yeux", .title = "Regarder au loin"}};
    const std::vector<EntreeJournal> historique = {
        travail("2026-06-08", 3000),
        note("yeux", "mieux"),
        travail("2026-06-09", 1800),
        pause("2026-06-09", "short", true, false, "yeux", "mieux"),
    };
    const VueStats vue = calculer_vue_stats(historique, catalogue, "semaine", utc(2026, 6, 9, 15));
    EXPECT_EQ(vue.stats.sessions, 2);
    EXPECT_EQ(vue.travail, "1h20");
    EXPECT_EQ(vue.ligne,
              "2 jours travaillés, 0h40 par jour en moyenne – Ce qui te fait le plus de bien\u00a0: Regarder au loin");
    EXPECT_EQ(vue.semaine[6].minutes, 30);
    EXPECT_EQ(vue.semaine[5].minutes, 50);
}

// French keeps the singular for 0 and 1, hence "0 session" and "0 pause prise". Minutes are cut
// down before the choice, so 119 s is "1 minute". Skipped breaks get a sentence only when there
// are some. A break taken is enough to make a summary without any session, but stopped work is
// not: 900 s with no finished session or break gives an empty text.
TEST_F(Stats, DaySummary) {
    const struct {
        const char* langue;
        StatsPeriode jour;
        const char* phrase;
    } cas[] = {
        {"fr",
         {.sessions = 4, .travail_s = 6000, .pauses_prises = 3, .pauses_sautees = 1},
         "4 sessions, 1 heure 40 de travail, 3 pauses prises. 1 pause passée."},
        {"en",
         {.sessions = 4, .travail_s = 6000, .pauses_prises = 3, .pauses_sautees = 1},
         "4 sessions, 1 hour 40 of work, 3 breaks taken. 1 break skipped."},
        {"fr", {.sessions = 0, .travail_s = 0, .pauses_prises = 2}, "0 session, 0 minute de travail, 2 pauses prises."},
        {"fr", {.sessions = 1, .travail_s = 119, .pauses_prises = 1}, "1 session, 1 minute de travail, 1 pause prise."},
        {"fr",
         {.sessions = 1, .travail_s = 120, .pauses_prises = 0},
         "1 session, 2 minutes de travail, 0 pause prise."},
        {"fr",
         {.sessions = 9, .travail_s = 2 * 3600 + 5 * 60, .pauses_prises = 8, .pauses_sautees = 2},
         "9 sessions, 2 heures 05 de travail, 8 pauses prises. 2 pauses passées."},
        {"en", {.sessions = 1, .travail_s = 3600, .pauses_prises = 1}, "1 session, 1 hour 00 of work, 1 break taken."},
        // Nothing ran to its end: nothing to say, whatever was skipped.
        {"fr", {.sessions = 0, .travail_s = 900, .pauses_prises = 0, .pauses_sautees = 2}, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        // Set for each case, because French and English ones are mixed in the table.
        set_langue(c.langue);
        EXPECT_EQ(phrase_bilan(c.jour), c.phrase);
    }
    // Later tests in the same process expect French and do not set it themselves.
    set_langue("fr");
}

// Stands in for the real voice and notifications: it only keeps what `annoncer_bilan` sends, in
// order, so that the test can check both the words and how many times they were given.
class VoixNotee : public VoixBilan {
public:
    std::vector<std::pair<std::string, std::string>> notifications;
    std::vector<std::string> paroles;
    void notify(const std::string& message, const std::string& titre) override {
        notifications.emplace_back(message, titre);
    }
    void speak(const std::string& texte) override { paroles.push_back(texte); }
};

// The summary needs something finished today and a `bilan_dit` that is not today's date. The steps
// share one settings record, one journal and one clock, so their order matters: each starts from
// what the one before left behind.
TEST_F(Stats, DaySummaryGivenOnceADay) {
    test::DossierTemporaire home;
    test::FauxTemps temps(utc(2026, 6, 9, 16));
    Reglages reglages(home.chemin(), temps);
    std::vector<EntreeJournal> historique = {travail("2026-06-08", 1500), pause("2026-06-09", "short", false, true)};
    VoixNotee voix;

    SCOPED_TRACE("nothing ran to its end today");
    EXPECT_FALSE(annoncer_bilan(reglages, historique, temps.maintenant(), voix));
    EXPECT_TRUE(voix.notifications.empty());
    // A refusal must not mark the day as done, or the first real finish later that day would stay
    // silent.
    EXPECT_EQ(reglages.cfg().texte(cles::bilan_dit), "");

    // Traces add up until the test ends, so a failure further down lists the earlier stages too;
    // the latest one tells where it happened.
    SCOPED_TRACE("the first finish with something to report");
    historique.push_back(travail("2026-06-09", 1500));
    EXPECT_TRUE(annoncer_bilan(reglages, historique, temps.maintenant(), voix));
    // Only 9 June counts: 1500 s is 25 minutes, and the session of the day before is left out.
    const std::string phrase = "1 session, 25 minutes de travail, 0 pause prise. 1 pause passée.";
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(voix.notifications, (decltype(voix.notifications){{phrase, "Ta journée"}}));
    EXPECT_EQ(voix.paroles, std::vector<std::string>{phrase});
    temps.avancer(1);
    // The date has to reach the file, not just memory, for the summary to stay given after a
    // restart. The file is read once the fake clock has moved on by a second.
    EXPECT_NE(home.lire(".korvel.json").find(R"("bilan_dit": "2026-06-09")"), std::string::npos);

    SCOPED_TRACE("a second series the same day");
    historique.push_back(travail("2026-06-09", 1500));
    // There is more to report than before, but the date already noted wins and nothing is said
    // again.
    EXPECT_FALSE(annoncer_bilan(reglages, historique, temps.maintenant(), voix));
    EXPECT_EQ(voix.paroles.size(), 1u);

    SCOPED_TRACE("the next day");
    temps.avancer(24 * 3600);
    // Yesterday's date no longer blocks the summary; it is refused because nothing has finished on
    // 10 June yet.
    EXPECT_FALSE(annoncer_bilan(reglages, historique, temps.maintenant(), voix));
    historique.push_back(pause("2026-06-10", "long", true));
    EXPECT_TRUE(annoncer_bilan(reglages, historique, temps.maintenant(), voix));
    EXPECT_EQ(voix.paroles.back(), "0 session, 0 minute de travail, 1 pause prise.");
    // The new date replaces the old one, so a single field is enough to remember the last summary.
    EXPECT_EQ(reglages.cfg().texte(cles::bilan_dit), "2026-06-10");
}

}  // namespace
}  // namespace korvel
