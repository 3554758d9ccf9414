/*
 * Follows the journal from an open phase to the bytes on disk and back. A phase is opened with
 * note_phase and closed with log_phase, which may add an entry and save the file; a break entry
 * can then be completed until the next phase opens. The other half covers loading: entries from
 * other tools or older names, unreadable content, and failed saves, where the rule is that no text
 * of the user's is lost. Time is passed in by the tests, so dates and file names are exact.
 */
#include "storage/journal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ctime>

#include "platform/processus.h"
#include "support/dossier_temporaire.h"
#include "support/fuseau.h"
#include "support/systeme_test.h"

namespace korvel {
namespace {

using test::DossierTemporaire;

constexpr double T0 = 1781000000.0;  // 2026-06-09 10:13:20 UTC

// `s` seconds after T0, on both clocks; the continuous one has another origin.
Instant a(double s) { return {T0 + s, 7200.0 + s}; }

// Every test starts with an empty home and with UTC as its time zone, because the journal writes
// local times: elsewhere T0 would not read 10:13:20.
class JournalTest : public ::testing::Test {
protected:
    test::Fuseau utc{"UTC0"};
    DossierTemporaire home;
};

TEST_F(JournalTest, AWorkEntryInTheExactFormat) {
    Journal j(home.chemin());
    j.note_phase("work", a(0), 1500);
    ContexteEntree ctx;
    ctx.intention = "Écrire le rapport ☕";
    // The 1500.4 seconds that passed are written as 1500, and T0 plus 25 minutes gives the end,
    // 10:38:20.
    ASSERT_TRUE(j.log_phase(a(1500.4), true, false, ctx));
    EXPECT_EQ(home.lire(".korvel_historique.json"),
              R"([{"date": "2026-06-09", "debut": "10:13:20", "fin": "10:38:20", "type": "work", )"
              R"("duree_prevue": 1500, "duree_reelle": 1500, "terminee": true, "sautee": false, )"
              R"("mode": "classique", "intention": "Écrire le rapport ☕"}])");
    EXPECT_EQ(home.fichiers(), std::vector<std::string>{".korvel_historique.json"});
}

// The system time set during a phase: the entry's times are what the clock
// showed, its length is the time that really passed.
TEST_F(JournalTest, AClockSetDuringAPhaseLeavesItsRealLength) {
    // With the clock set back a day the end reads 10:38:20 again, while the date stays that of the
    // start.
    const struct {
        double decalage;
        const char* fin;
    } cas[] = {{0, "10:38:20"}, {3600, "11:38:20"}, {-3600, "09:38:20"}, {-86400, "10:38:20"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.decalage);
        DossierTemporaire h;
        Journal j(h.chemin());
        j.note_phase("work", a(0), 1500);
        Instant fin = a(1500);
        // Only the wall clock moves. The continuous one still shows 1500 seconds between start and
        // end, and the length has to come from it: with the wall clock an hour back it would be
        // negative.
        fin.mur += c.decalage;
        ASSERT_TRUE(j.log_phase(fin, true, false, {}));
        const EntreeJournal& e = j.historique().back();
        EXPECT_EQ(e.duree_reelle, 1500);
        EXPECT_EQ(e.date, "2026-06-09");
        EXPECT_EQ(e.debut, "10:13:20");
        EXPECT_EQ(e.fin, c.fin);
    }
}

TEST_F(JournalTest, WhenAnEntryIsWritten) {
    // The cases pin the thresholds and the choice of keys. Two seconds give no entry and four do;
    // 4.5 becomes 4, the even neighbour. An absence of 75 seconds in a phase of 60 is cut to 60,
    // and one of 0.4 leaves no key. The intention belongs to work and the pause fields to breaks,
    // so each is dropped from the other kind.
    const struct {
        const char* nom;
        std::string phase;
        double duree;
        bool terminee, sautee;
        ContexteEntree ctx;
        std::string attendu;  // empty: no entry
    } cas[] = {
        {"under three seconds", "work", 2.0, false, false, {}, ""},
        {"four seconds", "short", 4.0, false, true, {},
         R"("type": "short", "duree_prevue": 300, "duree_reelle": 4, "terminee": false, "sautee": true, "mode": "classique"})"},
        {"halves round to even", "work", 4.5, false, false, {},
         R"("duree_reelle": 4, "terminee": false, "sautee": false, "mode": "classique"})"},
        {"office day, absence capped", "work", 60.0, true, false, {.bureau = true, .absence_cumul = 75.0, .intention = {}, .pause_id = {}, .etat = {}, .pause_faite = {}, .ressenti = {}},
         R"("mode": "bureau", "absent_s": 60})"},
        {"a tiny absence is not written", "work", 60.0, true, false, {.bureau = false, .absence_cumul = 0.4, .intention = {}, .pause_id = {}, .etat = {}, .pause_faite = {}, .ressenti = {}},
         R"("mode": "classique"})"},
        {"break with a proposed exercise", "long", 600.0, true, false,
         {.bureau = false, .absence_cumul = 0, .intention = "ignored for breaks", .pause_id = "yeux-20-20-20", .etat = "yeux", .pause_faite = true,
          .ressenti = "mieux"},
         R"("mode": "classique", "pause_id": "yeux-20-20-20", "etat": "yeux", "pause_faite": true, "ressenti": "mieux"})"},
        {"break, all is well, nothing answered", "short", 300.0, false, true, ContexteEntree{.bureau = false, .absence_cumul = 0, .intention = {}, .pause_id = "dos-chat", .etat = {}, .pause_faite = {}, .ressenti = {}},
         R"("mode": "classique", "pause_id": "dos-chat"})"},
        {"work ignores break fields", "work", 60.0, true, false, ContexteEntree{.bureau = false, .absence_cumul = 0, .intention = {}, .pause_id = "dos-chat", .etat = {}, .pause_faite = {}, .ressenti = {}},
         R"("mode": "classique"})"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire h;
        Journal j(h.chemin());
        // The planned length follows the kind of phase; the "four seconds" case expects the 300
        // given here for a short break.
        j.note_phase(c.phase, a(0), c.phase == "work" ? 1500 : c.phase == "short" ? 300 : 900);
        const bool ecrit = j.log_phase(a(c.duree), c.terminee, c.sautee, c.ctx);
        EXPECT_EQ(ecrit, !c.attendu.empty());
        // Closing a phase ends it even when it was too short to be kept, so it can't be logged a
        // second time.
        EXPECT_FALSE(j.phase_ouverte());
        if (c.attendu.empty()) {
            // Without an entry there is no save either: the file is not even created.
            EXPECT_FALSE(h.existe(".korvel_historique.json"));
            continue;
        }
        const std::string texte = h.lire(".korvel_historique.json");
        // Compares the end of the file with the fragment and the closing bracket. As the fragment
        // runs to the brace, an unwanted key after "mode" would show; the keys before the fragment
        // are not looked at.
        EXPECT_EQ(texte.substr(texte.size() - c.attendu.size() - 1), c.attendu + "]");
    }
}

TEST_F(JournalTest, NoRecordNoEntry) {
    Journal j(home.chemin());
    // No phase was ever opened, so there is nothing to close.
    EXPECT_FALSE(j.log_phase(a(0), true, false, {}));
    // An unknown kind of phase is refused and opens nothing, as the next call shows.
    EXPECT_FALSE(j.note_phase("attente", a(0), 100));
    EXPECT_FALSE(j.log_phase(a(100), true, false, {}));
    j.note_phase("work", a(0), 100);
    // A forgotten phase is dropped without an entry, though its 100 seconds would have been enough
    // for one.
    j.oublier_phase();
    EXPECT_FALSE(j.log_phase(a(100), true, false, {}));
    EXPECT_TRUE(j.historique().empty());
}

TEST_F(JournalTest, TheLastBreakEntryCanBeCompletedUntilTheNextPhase) {
    Journal j(home.chemin());
    j.note_phase("work", a(0), 1500);
    j.log_phase(a(1500), true, false, {});
    j.note_phase("short", a(1500), 300);
    j.log_phase(a(1800), true, false, {.pause_id = "nuque-rentrer-menton", .etat = "nuque"});
    ASSERT_TRUE(j.entree_pause());
    // The two answers come one at a time. An empty text or nullopt means "no answer here" and
    // leaves the field alone: after the second call pause_faite is still true.
    EXPECT_TRUE(j.majorer_entree_pause(true, "", T0 + 1801));
    EXPECT_TRUE(j.majorer_entree_pause(std::nullopt, "pareil", T0 + 1802));
    // Read again from disk, to prove that each answer was saved and not just held in memory.
    const auto relu = load_historique(home.chemin()).entrees;
    ASSERT_EQ(relu.size(), 2u);
    EXPECT_EQ(relu[1].pause_faite, true);
    EXPECT_EQ(relu[1].ressenti, "pareil");
    // The answers are added after the keys already there, in the order of an entry written in one
    // go.
    EXPECT_NE(relu[1].brut.find(R"("etat": "nuque", "pause_faite": true, "ressenti": "pareil"})"), std::string::npos);
    EXPECT_EQ(relu[0].brut, j.historique()[0].brut) << "earlier entries untouched";

    // Opening the next phase ends the time for answers: a late one is refused instead of landing
    // on an entry that is no longer current.
    j.note_phase("work", a(1810), 1500);
    EXPECT_FALSE(j.entree_pause());
    EXPECT_FALSE(j.majorer_entree_pause(false, "mieux", T0 + 1811));
}

TEST_F(JournalTest, OlderEntriesKeepEveryKeyInTheirOrder) {
    // Seven elements, of which only two are objects. The others are no entries but still the
    // user's text, so they are kept as elements. The brackets, comma and escaped quote inside
    // strings would mislead a reader that looks for separators without tracking strings.
    const std::string ancien =
        R"([{"type": "work", "date": "2024-01-02", "version_future": {"a": [1, 2.5]}, "duree_reelle": 1500.0, )"
        R"("note": "caf\u00e9", "terminee": true}, 42, "te\"],xte", null, ["x", {"y": "]}"}], -1.5e-07, )"
        R"({"type": "short", "sautee": true}])";
    home.ecrire(".korvel_historique.json", ancien);
    Journal j(home.chemin());
    ASSERT_EQ(j.historique().size(), 7u);
    const auto& e = j.historique()[0];
    EXPECT_EQ(e.type, "work");
    EXPECT_EQ(e.date, "2024-01-02");
    EXPECT_EQ(e.duree_reelle, 1500);
    EXPECT_TRUE(e.terminee);
    EXPECT_TRUE(j.historique()[6].sautee);
    // brut holds the element's source text, escapes included, not its decoded value.
    EXPECT_EQ(j.historique()[2].brut, R"("te\"],xte")");
    EXPECT_EQ(j.historique()[4].brut, R"(["x", {"y": "]}"}])");
    ASSERT_TRUE(j.sauver_a(T0));
    EXPECT_EQ(home.lire(".korvel_historique.json"), ancien) << "an unchanged journal is written back byte for byte";
    j.note_phase("work", a(0), 60);
    j.log_phase(a(60), true, false, {});
    const std::string apres = home.lire(".korvel_historique.json");
    // Everything but the closing bracket must be unchanged: a new entry goes in after the old
    // text.
    EXPECT_EQ(apres.substr(0, ancien.size() - 1), ancien.substr(0, ancien.size() - 1));
}

TEST_F(JournalTest, OtherLayoutsAreRewrittenInTheJournalsLayout) {
    home.ecrire(".korvel_historique.json",
                "[\n  {\n    \"z\": 1,\n    \"type\": \"work\"\n  },{\"a\":[1,2],\"b\":\"x, y: z\"}\n]\n");
    const auto lu = load_historique(home.chemin());
    ASSERT_EQ(lu.entrees.size(), 2u);
    // Only the white space changes. The comma and colon inside "x, y: z" belong to a string and
    // get no spacing of their own.
    EXPECT_EQ(texte_journal(lu.entrees), R"([{"z": 1, "type": "work"}, {"a": [1, 2], "b": "x, y: z"}])");
}

TEST_F(JournalTest, AnUnreadableJournalIsSetAsideNeverLost) {
    // Cut off in the middle of a key, as an interrupted write could leave it.
    const std::string corrompu = R"([{"date": "2024-01-02", "type": "work", "duree_ree)";
    home.ecrire(".korvel_historique.json", corrompu);
    Journal j(home.chemin());
    EXPECT_TRUE(j.historique().empty());
    EXPECT_TRUE(j.illisible());
    // Loading only notes that the file is unreadable; it is moved aside by the first save, which
    // would otherwise overwrite it.
    EXPECT_EQ(home.lire(".korvel_historique.json"), corrompu) << "reading changes nothing";
    j.note_phase("work", a(0), 1500);
    j.log_phase(a(60), false, false, {});
    const auto fichiers = home.fichiers();
    ASSERT_EQ(fichiers.size(), 2u);
    // The suffix is the time of the save: T0 plus 60 seconds is 10:14:20. The names come sorted,
    // so the longer one is second.
    EXPECT_EQ(fichiers[1], ".korvel_historique.json.illisible-20260609-101420");
    EXPECT_EQ(home.lire(fichiers[1]), corrompu);
    EXPECT_EQ(load_historique(home.chemin()).entrees.size(), 1u);
}

TEST_F(JournalTest, WhatIsNotAJournal) {
    // Valid JSON that is no list is refused too, as are a list without its end and a string that
    // is not UTF-8.
    for (const char* texte : {"", "{}", "\"x\"", "[1, 2", "[{\"a\": \"\xff\"}]", "null"}) {
        SCOPED_TRACE(texte);
        EXPECT_FALSE(lire_journal(texte));
    }
    EXPECT_TRUE(lire_journal("[]"));
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal. As plain C strings these would end at the NUL,
    // and the first two would pass as valid lists.
    for (const std::string& nul : {"[{\"type\": \"work\"}]\0[{\"type\": \"short\"}]"s, "[1]\0"s, "[\0]"s}) {
        EXPECT_FALSE(lire_journal(nul)) << "text after a NUL byte would be lost at the next save";
        EXPECT_FALSE(parse_json(nul));
    }
    // A byte order mark is accepted as the very first bytes only, not after a space.
    EXPECT_TRUE(lire_journal(" \xEF\xBB\xBF[]") == std::nullopt);
    EXPECT_TRUE(lire_journal("\xEF\xBB\xBF[]"));
}

TEST_F(JournalTest, OlderNameIsReadAndLeftAlone) {
    const std::string ancien = R"([{"date": "2023-05-01", "type": "work", "duree_reelle": 1500}])";
    home.ecrire(".velmaro_historique.json", ancien);
    // Two older names at once: the entry found below shows that .velmaro comes before .tavrino,
    // whose list is empty.
    home.ecrire(".tavrino_historique.json", "[]");
    Journal j(home.chemin());
    ASSERT_EQ(j.historique().size(), 1u);
    j.note_phase("short", a(0), 300);
    j.log_phase(a(300), true, false, {});
    // The first save writes the entry taken from the older file together with the new one under
    // the current name.
    EXPECT_EQ(load_historique(home.chemin()).entrees.size(), 2u);
    EXPECT_EQ(home.lire(".velmaro_historique.json"), ancien);

    DossierTemporaire h2;
    h2.ecrire(".velmaro_historique.json", "pas du json");
    Journal j2(h2.chemin());
    EXPECT_FALSE(j2.illisible()) << "an older file is never written, so it needs no keeping aside";
}

TEST_F(JournalTest, AFailedSaveLeavesThePreviousFile) {
    Journal j(home.chemin());
    j.note_phase("work", a(0), 1500);
    j.log_phase(a(100), true, false, {});
    const std::string avant = home.lire(".korvel_historique.json");
    // A folder under the name the save needs for its temporary makes the write fail, whatever the
    // rights of the user running the test.
    std::filesystem::create_directory(home / (".korvel_historique.json." + std::to_string(processus_courant()) + ".tmp"));
    j.note_phase("work", a(100), 1500);
    j.log_phase(a(200), true, false, {});
    // The old file must stay whole: it is replaced only once the new text has been written.
    EXPECT_EQ(home.lire(".korvel_historique.json"), avant);
    EXPECT_EQ(j.historique().size(), 2u) << "the entry stays in memory for the next save";
}

// The journal's own reader and the general one take the same files and give
// the same values, so that a value reads the same before and after an entry
// is rewritten.
TEST_F(JournalTest, BothReadersAgreeOnNumbers) {
    // Two kinds of bad number are kept apart. One that is valid but no usable duration, such as
    // NaN or 1e300, reads as 0 and the journal stays. One that no double can hold, such as 1e400,
    // or that is no number, such as "Infe+308", makes the whole text unreadable.
    const struct {
        const char* texte;
        std::optional<std::int64_t> duree;  // nothing: the journal is refused
    } cas[] = {
        {"1500", 1500},
        {"1500.9", 1500},
        {"-0", 0},
        {"1.8e16", DUREE_ENTREE_MAX},  // longer than a day: a day
        {"9223372036854775807", DUREE_ENTREE_MAX},
        {"18446744073709551615", 0},  // beyond 64 bits: not a duration
        {"1e300", 0},
        {"NaN", 0},
        {"-Infinity", 0},
        {"1e-320", 0},
        {"1e-400", {}},
        {"1e400", {}},
        {"Infe+308", {}},
        {"NaN.0e+308", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::string texte = std::string(R"([{"type": "work", "duree_reelle": )") + c.texte + "}]";
        const auto lu = lire_journal(texte);
        const auto arbre = parse_json(texte);
        // Both must also agree on refusing: a text only one of them takes would load and then fail
        // at a later step, or the reverse.
        EXPECT_EQ(lu.has_value(), arbre.has_value());
        if (!c.duree) {
            EXPECT_FALSE(lu);
            continue;
        }
        ASSERT_TRUE(lu && arbre);
        // Fractions are cut, so 1500.9 gives 1500, and 1e-320 is accepted but gives 0.
        EXPECT_EQ((*lu)[0].duree_reelle, *c.duree);
        EXPECT_EQ(EntreeJournal::depuis_json(arbre->as_array()[0]).duree_reelle, *c.duree);
    }
}

TEST_F(JournalTest, ALoneSurrogateIsWrittenBackReadable) {
    // Indented by another tool, so the entry is rewritten in the journal's layout.
    home.ecrire(".korvel_historique.json", "[\n  {\"type\": \"work\", \"intention\": \"a\\udc00b\"}\n]");
    Journal j(home.chemin());
    ASSERT_EQ(j.historique().size(), 1u);
    ASSERT_TRUE(j.sauver_a(T0));
    // The expected text holds the six characters of the escape, not the code unit: written raw it
    // would not be UTF-8, and the next load would refuse the journal.
    EXPECT_EQ(home.lire(".korvel_historique.json"), R"([{"type": "work", "intention": "a\udc00b"}])");
    const auto relu = load_historique(home.chemin());
    EXPECT_FALSE(relu.illisible);
    EXPECT_EQ(relu.entrees.size(), 1u);
}

// The reader at start-up and the save after a new entry take the same files:
// an entry that another tool wrote with lone surrogates stays as written.
TEST_F(JournalTest, LoneSurrogatesDoNotSetTheJournalAside) {
    const std::string ancienne =
        R"({"date": "2026-06-08", "type": "work", "duree_reelle": 1500, "terminee": true, "intention": "note \udc00 \ud83d end"})";
    home.ecrire(".korvel_historique.json", "[" + ancienne + "]");
    Journal j(home.chemin());
    ASSERT_EQ(j.historique().size(), 1u);
    EXPECT_FALSE(j.illisible());
    j.note_phase("work", a(0), 1500);
    ASSERT_TRUE(j.log_phase(a(10), false, false, {}));
    // A file set aside would appear here as a second name.
    EXPECT_EQ(home.fichiers(), std::vector<std::string>{".korvel_historique.json"});
    const std::string texte = home.lire(".korvel_historique.json");
    // The length of the old entry plus one covers the opening bracket, so both lone escapes must
    // be back exactly where they were.
    EXPECT_EQ(texte.substr(0, ancienne.size() + 1), "[" + ancienne) << texte;
    const auto relu = load_historique(home.chemin());
    EXPECT_FALSE(relu.illisible);
    EXPECT_EQ(relu.entrees.size(), 2u);
}

TEST_F(JournalTest, AJournalThatIsNoFileIsKeptAside) {
    namespace fs = std::filesystem;
    // poser puts the obstacle in the journal's place, and garde tells whether it is still the same
    // thing after being moved.
    const struct {
        const char* nom;
        std::function<void(const fs::path&)> poser;
        std::function<bool(const fs::path&)> garde;
        bool posix = false;  // a pipe or a link: POSIX file systems only
    } cas[] = {
        {"a named pipe", [](const fs::path& p) { ASSERT_TRUE(test::creer_tube(p)); },
         [](const fs::path& p) { return fs::is_fifo(p); }, true},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p); }},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         [](const fs::path& p) { return fs::read_symlink(p) == "/dev/zero"; }, true},
    };
    for (const auto& c : cas) {
        if (c.posix && !test::FICHIERS_POSIX) continue;
        SCOPED_TRACE(c.nom);
        DossierTemporaire h;
        c.poser(h / ".korvel_historique.json");
        Journal j(h.chemin());  // returns at once: nothing waits for a writer, nothing reads without end
        EXPECT_TRUE(j.illisible());
        j.note_phase("work", a(0), 1500);
        j.log_phase(a(60), false, false, {});
        // The obstacle is renamed as it is. For the link this means the link itself, still
        // pointing to /dev/zero, not a copy of what it leads to.
        EXPECT_TRUE(c.garde(h / ".korvel_historique.json.illisible-20260609-101420"));
        EXPECT_EQ(load_historique(h.chemin()).entrees.size(), 1u);
    }
}

// An element that is no object has no fields, so they must be empty: values left over from the
// element before would give it a "pause_id" of "a", and its strings must not be taken for fields
// by position.
TEST_F(JournalTest, AListElementTakesNoFieldFromTheEntryBefore) {
    const auto lu = lire_journal(R"([{"type": "work", "pause_id": "a"}, ["short", "x", 60]])");
    ASSERT_TRUE(lu);
    ASSERT_EQ(lu->size(), 2u);
    EXPECT_EQ((*lu)[1].pause_id, "");
    EXPECT_EQ((*lu)[1].type, "");
}

}  // namespace
}  // namespace korvel
