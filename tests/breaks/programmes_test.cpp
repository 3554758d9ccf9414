/*
 * Tests how a multi-day programme advances from two config values, its id and its start date, and
 * a given instant. The start date is compared with the local calendar date to find the current
 * day, which in turn gives the break of the day and the texts of the card. Toggling writes those
 * two values or clears them, and the later calls read them back from the same config. Instants are
 * passed in rather than read from a clock, but results still depend on the time zone and the
 * language, so the tests set both.
 */
#include "breaks/programmes.h"

#include <gtest/gtest.h>

#include "breaks/calendrier.h"
#include "i18n/strings.h"
#include "support/fuseau.h"

namespace korvel {
namespace {

using test::Fuseau;

// Instants in Paris time.
constexpr double SAMEDI_14_JUIN_9H = 1749884400;       // 2025-06-14 09:00
constexpr double SAMEDI_14_JUIN_23H59 = 1749938399;    // 2025-06-14 23:59:59
constexpr double SAMEDI_29_MARS_0H00_30 = 1743202830;  // 2025-03-29 00:00:30, still the 28th in UTC

// Every text and break id of a day carries its number, so a result taken from the wrong day shows
// at once.
std::vector<Programme> semaine() {
    Programme p{"semaine", "Une semaine", {}};
    for (int i = 1; i <= 7; ++i)
        p.days.push_back({i, "Thème " + std::to_string(i), "Phrase " + std::to_string(i),
                          "Exercice " + std::to_string(i), "pause-" + std::to_string(i)});
    return {p};
}

// Writes both keys unchecked, so a test can build states that a toggle wouldn't produce: an
// unknown id, an empty one or an unreadable date.
Config en_cours(const std::string& id, const std::string& debut) {
    Config cfg;
    cfg.set(cles::programme_id, id);
    cfg.set(cles::programme_debut, debut);
    return cfg;
}

// paris is held for the whole test because the instants above are given in Paris time. TearDown
// puts French back after the cases that switch to English, as the language outlives the fixture.
class Programmes : public ::testing::Test {
protected:
    Fuseau paris{test::PARIS};
    std::vector<Programme> programmes = semaine();
    void TearDown() override { set_langue("fr"); }
};

TEST_F(Programmes, ActiveProgrammeIsSearchedThroughTheWholeCatalogue) {
    programmes.push_back({"autre", "Autre", {}});
    programmes.push_back({"", "Sans identifiant", {}});
    // Compares addresses: the result must point into the vector passed in, not to a copy. They are
    // taken after the push_back calls, which may move the elements.
    EXPECT_EQ(programme_actif(programmes, en_cours("autre", "")), &programmes[1]);
    EXPECT_EQ(programme_actif(programmes, en_cours("semaine", "")), &programmes[0]);
    EXPECT_EQ(programme_actif(programmes, en_cours("disparu", "2025-06-14")), nullptr);
    // An empty id is "none running", even with a programme that has no id.
    EXPECT_EQ(programme_actif(programmes, en_cours("", "2025-06-14")), nullptr);
    // An id stored as a number counts as no programme running.
    Config mal_type;
    mal_type.set(cles::programme_id, 3);
    EXPECT_EQ(programme_actif(programmes, mal_type), nullptr);
}

// nom becomes part of the test name, so it must be unique within its suite and hold only letters,
// digits and underscores.
struct CasJour {
    const char* nom;
    const char* debut;
    double maintenant;
    int attendu;  // index of the current day; -1 finished or not begun; -2 no programme
};

// Takes the fixture from Programmes and only the parameter from WithParamInterface. TestWithParam
// would bring in ::testing::Test a second time.
class JourDuProgramme : public Programmes, public ::testing::WithParamInterface<CasJour> {};

TEST_P(JourDuProgramme, CountsCalendarDays) {
    const auto& cas = GetParam();
    const auto courant = jour_programme(programmes, en_cours("semaine", cas.debut), cas.maintenant);
    // An unreadable start date gives no programme at all, whereas one that is over or not yet
    // begun still gives the programme, with a null day.
    if (cas.attendu == -2) {
        EXPECT_EQ(courant.programme, nullptr);
        EXPECT_EQ(courant.jour, nullptr);
        return;
    }
    EXPECT_EQ(courant.programme, &programmes[0]);
    if (cas.attendu == -1) {
        EXPECT_EQ(courant.jour, nullptr);
    } else {
        EXPECT_EQ(courant.jour, &programmes[0].days[static_cast<std::size_t>(cas.attendu)]);
    }
}

// The index is the number of calendar days since the start. From 8 to 14 June it is 6, the last of
// seven days; from 7 June it is 7, past the end; from 15 June it is -1, not begun. One-digit
// months and days are accepted, but another order, an impossible date or trailing text is not.
INSTANTIATE_TEST_SUITE_P(
    Programmes, JourDuProgramme,
    ::testing::Values(CasJour{"StartedToday", "2025-06-14", SAMEDI_14_JUIN_9H, 0},
                      CasJour{"StartedTodayLateEvening", "2025-06-14", SAMEDI_14_JUIN_23H59, 0},
                      CasJour{"StartedYesterday", "2025-06-13", SAMEDI_14_JUIN_9H, 1},
                      CasJour{"LastDay", "2025-06-08", SAMEDI_14_JUIN_23H59, 6},
                      CasJour{"StartedEightDaysAgo", "2025-06-06", SAMEDI_14_JUIN_9H, -1},
                      CasJour{"SevenDaysAfterTheStartItIsOver", "2025-06-07", SAMEDI_14_JUIN_9H, -1},
                      CasJour{"StartInTheFuture", "2025-06-15", SAMEDI_14_JUIN_9H, -1},
                      CasJour{"LocalDateNotUtcDate", "2025-03-29", SAMEDI_29_MARS_0H00_30, 0},
                      CasJour{"OneDigitMonthAndDay", "2025-6-9", SAMEDI_14_JUIN_9H, 5},
                      CasJour{"NoStartDate", "", SAMEDI_14_JUIN_9H, -2},
                      CasJour{"UnreadableStartDate", "14/06/2025", SAMEDI_14_JUIN_9H, -2},
                      CasJour{"ImpossibleStartDate", "2025-02-30", SAMEDI_14_JUIN_9H, -2},
                      CasJour{"StartDateWithTrailingText", "2025-06-14T09:00", SAMEDI_14_JUIN_9H, -2}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasHeureEte {
    const char* nom;
    const char* fuseau;
    const char* debut;
    double maintenant;
    std::int64_t attendu;
};

// Independent of Programmes, since each case sets its own time zone.
class ChangementHeure : public ::testing::TestWithParam<CasHeureEte> {};

// Around a change of time the index moves by exactly one per calendar day.
TEST_P(ChangementHeure, OneIndexPerCalendarDay) {
    const auto& cas = GetParam();
    // Has to be in place before jour_local turns the instant into a date.
    Fuseau fuseau(cas.fuseau);
    // A date need not have a midnight: in São Paulo the clock jumped from the end of 3 November
    // 2018 to 01:00 on the 4th. The last three cases cover the days around that gap.
    const auto debut = lire_date(cas.debut);
    ASSERT_TRUE(debut);
    EXPECT_EQ(jours_entre(*debut, jour_local(cas.maintenant)), cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Programmes, ChangementHeure,
    ::testing::Values(
        // 2025-03-30 had 23 hours in Paris, 2025-10-26 had 25.
        CasHeureEte{"SpringLateEvening", test::PARIS, "2025-03-29", 1743370200 /* 03-30 23:30 */, 1},
        CasHeureEte{"SpringJustAfterMidnight", test::PARIS, "2025-03-29", 1743373800 /* 03-31 00:30 */, 2},
        CasHeureEte{"AutumnLateEvening", test::PARIS, "2025-10-25", 1761517800 /* 10-26 23:30 */, 1},
        CasHeureEte{"AutumnJustAfterMidnight", test::PARIS, "2025-10-25", 1761521400 /* 10-27 00:30 */, 2},
        CasHeureEte{"AutumnEveOfTheChange", test::PARIS, "2025-10-25", 1761429540 /* 10-25 23:59 */, 0},
        CasHeureEte{"MidnightThatDidNotExist", test::SAO_PAULO_2018, "2018-11-03", 1541340000 /* 11-04 12:00 */, 1},
        CasHeureEte{"DayAfterAMissingMidnight", test::SAO_PAULO_2018, "2018-11-04", 1541385000 /* 11-05 00:30 */, 1},
        CasHeureEte{"EveOfAMissingMidnight", test::SAO_PAULO_2018, "2018-11-03", 1541296800 /* 11-03 23:00 */, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Programmes, BreakOfTheDay) {
    std::vector<Pause> pauses(3);
    pauses[0].id = "pause-1";
    pauses[1].id = "pause-2";
    pauses[2].id = "pause-2";  // a duplicate: the first one counts
    EXPECT_EQ(pause_du_jour(programmes, pauses, en_cours("semaine", "2025-06-14"), SAMEDI_14_JUIN_9H), &pauses[0]);
    // Started the day before, so day 2 is current and names pause-2, which two entries carry.
    EXPECT_EQ(pause_du_jour(programmes, pauses, en_cours("semaine", "2025-06-13"), SAMEDI_14_JUIN_9H), &pauses[1]);
    // Day 3 names a break the catalogue lacks.
    EXPECT_EQ(pause_du_jour(programmes, pauses, en_cours("semaine", "2025-06-12"), SAMEDI_14_JUIN_9H), nullptr);
    // A day that names no break gives null, even though the programme is running.
    programmes[0].days[0].pause_principale.reset();
    EXPECT_EQ(pause_du_jour(programmes, pauses, en_cours("semaine", "2025-06-14"), SAMEDI_14_JUIN_9H), nullptr);
    // Thirteen days after the start the programme is over, so there is no day to take a break
    // from.
    EXPECT_EQ(pause_du_jour(programmes, pauses, en_cours("semaine", "2025-06-01"), SAMEDI_14_JUIN_9H), nullptr);
    EXPECT_EQ(pause_du_jour(programmes, pauses, Config(), SAMEDI_14_JUIN_9H), nullptr);
}

// The first toggle stores the id and the local date, which in UTC would still be 28 March. The
// second comes 77 days later, when the programme is long over, and still clears it, leaving a
// config equal to a new one.
TEST_F(Programmes, ToggleStartsTodayAndStops) {
    Config cfg;
    ASSERT_TRUE(basculer_programme(programmes, cfg, SAMEDI_29_MARS_0H00_30));
    EXPECT_EQ(cfg.texte(cles::programme_id), "semaine");
    EXPECT_EQ(cfg.texte(cles::programme_debut), "2025-03-29");  // the local date
    ASSERT_TRUE(basculer_programme(programmes, cfg, SAMEDI_14_JUIN_9H));
    EXPECT_EQ(cfg, Config());
}

// Covers the two ways a stored programme can't run: its id is no longer in the catalogue, or its
// date can't be read. The card already offers a start, yet the first toggle only clears the
// leftovers and it takes a second one to start.
TEST_F(Programmes, ToggleClearsAProgrammeThatCannotRun) {
    for (const auto& [id, debut] : {std::pair{"disparu", "2025-06-14"}, std::pair{"semaine", "demain"}}) {
        SCOPED_TRACE(std::string(id) + " " + debut);
        Config cfg = en_cours(id, debut);
        EXPECT_EQ(carte_programme(programmes, cfg, SAMEDI_14_JUIN_9H).etat, EtatCarte::Proposition);
        ASSERT_TRUE(basculer_programme(programmes, cfg, SAMEDI_14_JUIN_9H));
        EXPECT_EQ(cfg, Config());
        ASSERT_TRUE(basculer_programme(programmes, cfg, SAMEDI_14_JUIN_9H));
        EXPECT_EQ(cfg.texte(cles::programme_id), "semaine");
    }
}

// With nothing to start, the toggle returns false and leaves the config as it was.
TEST_F(Programmes, ToggleWithoutAnythingToStart) {
    Config cfg;
    EXPECT_FALSE(basculer_programme({}, cfg, SAMEDI_14_JUIN_9H));
    EXPECT_EQ(cfg, Config());
    // Started, a programme without an id could never be stopped.
    EXPECT_FALSE(basculer_programme({Programme{"", "Sans identifiant", {Jour{}}}}, cfg, SAMEDI_14_JUIN_9H));
    EXPECT_EQ(cfg, Config());
}

TEST_F(Programmes, CardFollowsTheProgrammeThroughItsStates) {
    Config cfg;
    // Adding fixed days of 86400 seconds is sound here because Paris has no change of time between
    // 14 and 21 June.
    constexpr double JOUR = 86400;
    EXPECT_EQ(carte_programme(programmes, cfg, SAMEDI_14_JUIN_9H).etat, EtatCarte::Proposition);
    basculer_programme(programmes, cfg, SAMEDI_14_JUIN_9H);
    EXPECT_EQ(carte_programme(programmes, cfg, SAMEDI_14_JUIN_9H).etat, EtatCarte::EnCours);
    // Six days on, the index is 6 and the seventh day is still running; one more day gives 7, past
    // the last record.
    EXPECT_EQ(carte_programme(programmes, cfg, SAMEDI_14_JUIN_9H + 6 * JOUR).etat, EtatCarte::EnCours);
    EXPECT_EQ(carte_programme(programmes, cfg, SAMEDI_14_JUIN_9H + 7 * JOUR).etat, EtatCarte::Terminee);
    // "Recommencer" first stops, then starts again from that day.
    basculer_programme(programmes, cfg, SAMEDI_14_JUIN_9H + 7 * JOUR);
    EXPECT_EQ(carte_programme(programmes, cfg, SAMEDI_14_JUIN_9H + 7 * JOUR).etat, EtatCarte::Proposition);
    basculer_programme(programmes, cfg, SAMEDI_14_JUIN_9H + 7 * JOUR);
    // 14 June plus seven days: the restart takes its own date, not the old one.
    EXPECT_EQ(cfg.texte(cles::programme_debut), "2025-06-21");
    // An empty catalogue hides the card, even though the config still names a programme.
    EXPECT_EQ(carte_programme({}, cfg, SAMEDI_14_JUIN_9H).etat, EtatCarte::Masquee);
}

// attendu is a whole card, but the test compares it field by field so that a failure names the
// text that differs.
struct CasCarte {
    const char* nom;
    const char* langue;
    const char* debut;  // nullptr: not started
    CarteProgramme attendu;
};

class TextesCarte : public Programmes, public ::testing::WithParamInterface<CasCarte> {};

TEST_P(TextesCarte, ShowsTheTextsOfItsState) {
    const auto& cas = GetParam();
    // Must precede carte_programme, which builds its texts in the current language.
    set_langue(cas.langue);
    const Config cfg = cas.debut ? en_cours("semaine", cas.debut) : Config();
    const auto carte = carte_programme(programmes, cfg, SAMEDI_14_JUIN_9H);
    EXPECT_EQ(carte.etat, cas.attendu.etat);
    EXPECT_EQ(carte.detail, cas.attendu.detail);
    EXPECT_EQ(carte.exercice, cas.attendu.exercice);
    EXPECT_EQ(carte.action, cas.attendu.action);
}

// Only the wording around the programme is translated: its own title, theme, phrase and exercise
// come from the record, so "Thème 3" stays in the English card. A start on 12 June puts 14 June at
// index 2, shown as day 3; a start on 1 May is 44 days back, hence finished.
INSTANTIATE_TEST_SUITE_P(
    Programmes, TextesCarte,
    ::testing::Values(
        CasCarte{
            "ProposalFr",
            "fr",
            nullptr,
            {EtatCarte::Proposition, "Une semaine\nSept jours pour apprendre à vraiment couper, un thème par jour.",
             "Chaque jour\u00a0: un rythme de travail conseillé, une pause guidée choisie pour le thème, une phrase "
             "et un petit exercice. 7 jours, quelques minutes chacun.",
             "Commencer"}},
        CasCarte{"ProposalEn",
                 "en",
                 nullptr,
                 {EtatCarte::Proposition,
                  "Une semaine\nSeven days to really learn how to switch off, a different theme each day.",
                  "Every day: a suggested work rhythm, a guided break picked for the theme, a phrase and a small "
                  "exercise. 7 days, a few minutes each.",
                  "Start"}},
        CasCarte{"RunningFr",
                 "fr",
                 "2025-06-12",
                 {EtatCarte::EnCours, "Jour 3 sur 7 – Thème 3\nPhrase 3", "Exercice 3", "Arrêter le programme"}},
        CasCarte{"RunningEn",
                 "en",
                 "2025-06-12",
                 {EtatCarte::EnCours, "Day 3 of 7 – Thème 3\nPhrase 3", "Exercice 3", "Stop the program"}},
        CasCarte{
            "FinishedFr",
            "fr",
            "2025-05-01",
            {EtatCarte::Terminee, "Une semaine\u00a0: terminé.", "Tu peux le recommencer quand tu veux.", "Recommencer"}},
        CasCarte{
            "FinishedEn",
            "en",
            "2025-05-01",
            {EtatCarte::Terminee, "Une semaine: done.", "You can start it again whenever you like.", "Start over"}}),
    [](const auto& info) { return std::string(info.param.nom); });

// The date picks the record by position, here index 0, but the card prints the number stored in
// it. The total stays 7, the number of records.
TEST_F(Programmes, CardShowsTheDayNumberOfTheRecord) {
    programmes[0].days[0].day = 12;
    const auto carte = carte_programme(programmes, en_cours("semaine", "2025-06-14"), SAMEDI_14_JUIN_9H);
    EXPECT_EQ(carte.detail, "Jour 12 sur 7 – Thème 1\nPhrase 1");
}

}  // namespace
}  // namespace korvel
