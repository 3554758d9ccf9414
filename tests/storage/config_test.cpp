/*
 * Checks the settings file from end to end: what is read, how older or damaged contents are taken
 * in, and what is written back. Most tests put a file in a temporary folder, load it into a
 * `Config`, then compare typed values, raw values or the saved bytes. Loading converts and falls
 * back in memory, and the file changes only at a save. A record that was loaded and saved must
 * load again unchanged, and content that could not be read must survive beside the new file.
 */
#include "storage/fichier_config.h"

#include <gtest/gtest.h>

#include "i18n/strings.h"
#include "platform/processus.h"
#include "storage/texte_json.h"
#include "support/dossier_temporaire.h"
#include "support/systeme_test.h"

namespace korvel {
namespace {

using test::DossierTemporaire;

// The default record exactly as it is written to disk.
constexpr std::string_view DEFAUTS_ECRITS =
    R"({"en_secondes": true, "work": 1500, "short": 300, "long": 900, "cycles": 4, "long_every": 4, )"
    R"("dark": false, "voice": true, "awake": true, "overlay": true, "overlay_pos": "", "glow": true, )"
    R"("glow_duree": 40, "menubar": true, "discret_barre": false, "bureau": false, "bureau_debut": "09:00", )"
    R"("bureau_fin": "17:30", "bureau_sessions": 6, "bureau_pause_duree": 900, "bureau_dej_debut": "13:00", )"
    R"("bureau_dej_duree": 2700, "pause_categorie": "auto", "strict": false, "demander_etat": true, )"
    R"("hydratation": false, "fenetre_epuree": true, "overlay_forme": "chiffres", "overlay_taille": 100, )"
    R"("overlay_alpha": 72, "overlay_couleur": "phase", "couleurs_phases": {}, "overlay_police": "rounded", )"
    R"("favoris": [], "voix": "", "absences": true, "silence_appel": true, )"
    R"("discret_plein_ecran": true, "bilan_dit": "", "accueil_vu": false, )"
    R"("raccourci_global": true, "programme_id": "", "programme_debut": "", "langue": "fr"})";

// The language belongs to the process, not to the test, so it is set to French before and after: a
// test that switches to English cannot disturb the next one, even if it stops early. GoogleTest
// builds a new fixture for each test, so `home` starts as a new folder too.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { set_langue("fr"); }
    void TearDown() override { set_langue("fr"); }
    DossierTemporaire home;
};

TEST_F(ConfigTest, NoFileGivesTheDefaults) {
    // English is set first because the default record says "fr": if loading applied the language,
    // the check below would see it change.
    set_langue("en");
    const Config cfg = load_config(home.chemin());
    EXPECT_EQ(cfg, Config());
    EXPECT_EQ(cfg.texte(cles::langue), "fr");
    EXPECT_EQ(get_langue(), "en") << "reading the settings does not change the language";
    EXPECT_EQ(texte_config(cfg), DEFAUTS_ECRITS);
    // A new setting has to be added both to this count and to `DEFAUTS_ECRITS`, at its place in
    // the written order.
    EXPECT_EQ(DEFAULTS().size(), 44u);
}

TEST_F(ConfigTest, SaveWritesTheExactFormatAtomically) {
    Config cfg;
    ASSERT_TRUE(save_config(cfg, home.chemin()));
    // Compared as whole text, so the order of the keys, the spacing and the lack of a final
    // newline are part of the format.
    EXPECT_EQ(home.lire(".korvel.json"), DEFAUTS_ECRITS);
    EXPECT_EQ(home.fichiers(), std::vector<std::string>{".korvel.json"});  // no temporary left behind
}

// Uses values that are easy to damage on the way: a fraction, signs inside a text, a nested
// object, and a name with accents and an emoji.
TEST_F(ConfigTest, AWrittenRecordReadsBackTheSame) {
    Config cfg;
    cfg.set(cles::work, 2400);
    cfg.set(cles::glow_duree, 40.5);
    cfg.set(cles::overlay_pos, "+12+-40");
    cfg.set(cles::couleurs_phases, Json(Json::Object{{"work", "#aa3355"}}));
    cfg.set(cles::favoris, Json(Json::Array{Json(Json::Object{
                           {"work", 3000}, {"short", 600}, {"long", 1200}, {"cycles", 3}, {"nom", "Journée 🌿 «douce»"}})}));
    cfg.set(cles::langue, "en");
    ASSERT_TRUE(save_config(cfg, home.chemin()));
    const std::string ecrit = home.lire(".korvel.json");
    // Characters outside ASCII are written as escapes, and the emoji, which does not fit in 16
    // bits, takes a pair of them.
    EXPECT_NE(ecrit.find(R"("nom": "Journ\u00e9e \ud83c\udf3f \u00abdouce\u00bb")"), std::string::npos);
    EXPECT_NE(ecrit.find(R"("glow_duree": 40.5)"), std::string::npos);
    EXPECT_NE(ecrit.find(R"("work": 2400)"), std::string::npos);
    // `unsigned char` matters: where plain `char` is signed, a byte of 0x80 or more would be
    // negative and pass the test.
    for (unsigned char c : ecrit) EXPECT_LT(c, 0x80);
    EXPECT_EQ(ecrit.find('\n'), std::string::npos);
    EXPECT_EQ(load_config(home.chemin()), cfg);
}

// Without `en_secondes` the durations are minutes, so 25 becomes 25 * 60 = 1500. Of the two older
// names, `.velmaro.json` wins: the 50 minutes of the other file would have given 3000.
TEST_F(ConfigTest, OlderFileInMinutesIsMigratedAndLeftUntouched) {
    const std::string ancien = R"({"work": 25, "short": 5, "long": 15, "dark": true, "bureau_pauses": 5})";
    home.ecrire(".velmaro.json", ancien);
    home.ecrire(".tavrino_timer.json", R"({"work": 50})");
    const Config cfg = load_config(home.chemin());
    EXPECT_EQ(cfg.entier(cles::work), 1500);
    EXPECT_EQ(cfg.entier(cles::short_), 300);
    EXPECT_EQ(cfg.entier(cles::long_), 900);
    EXPECT_TRUE(cfg.booleen(cles::en_secondes));
    EXPECT_TRUE(cfg.booleen(cles::dark));
    EXPECT_EQ(cfg.entier(cles::bureau_sessions), 6);
    ASSERT_TRUE(save_config(cfg, home.chemin()));
    // Saving goes to the current name only, so the older file stays as it was, still in minutes.
    EXPECT_EQ(home.lire(".velmaro.json"), ancien);
    std::string attendu(DEFAUTS_ECRITS);
    // 13 is the length of the text being replaced. Apart from `dark`, the migrated values are
    // equal to the defaults, so the rest of the record is the default one.
    attendu.replace(attendu.find(R"("dark": false)"), 13, R"("dark": true)");
    EXPECT_EQ(home.lire(".korvel.json"), attendu);
}

// The files are tried in a fixed order, the current name first, and the first one present decides.
// A broken current file gives the default of 4 cycles: going back to an older file would bring
// back settings the user has since changed.
TEST_F(ConfigTest, WhichFileIsRead) {
    const struct {
        const char* nom;
        std::vector<std::pair<const char*, const char*>> fichiers;
        std::int64_t cycles;
    } cas[] = {
        {"current name wins", {{".korvel.json", R"({"cycles": 7})"}, {".velmaro.json", R"({"cycles": 5})"}}, 7},
        {"first older name", {{".tavrino_timer.json", R"({"cycles": 3})"}, {".velmaro.json", R"({"cycles": 5})"}}, 5},
        {"second older name", {{".tavrino_timer.json", R"({"cycles": 3})"}}, 3},
        {"a broken current file is not replaced by an older one",
         {{".korvel.json", "{"}, {".velmaro.json", R"({"cycles": 5})"}}, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A folder for each case, so that files from one case are not found by the next.
        DossierTemporaire h;
        for (auto [nom, contenu] : c.fichiers) h.ecrire(nom, contenu);
        EXPECT_EQ(load_config(h.chemin()).entier(cles::cycles), c.cycles);
    }
}

// The older key counted breaks and the newer one counts blocks of work: 5 breaks separate 6
// blocks. A block count already in the file wins over the conversion, so 9 stays 9. The count may
// also be written as 5.0.
TEST_F(ConfigTest, OfficeDayBreakCountBecomesBlockCount) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "bureau_pauses": 5, "bureau_sessions": 9})");
    EXPECT_EQ(load_config(home.chemin()).entier(cles::bureau_sessions), 9);
    home.ecrire(".korvel.json", R"({"en_secondes": true, "bureau_pauses": 5.0})");
    EXPECT_EQ(load_config(home.chemin()).entier(cles::bureau_sessions), 6);
}

// Only known keys are written back, while a known key from the same file keeps its value.
TEST_F(ConfigTest, UnknownKeysVanishAtTheNextSave) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "ancienne_option": 3, "cycles": 5})");
    const Config cfg = load_config(home.chemin());
    save_config(cfg, home.chemin());
    const std::string ecrit = home.lire(".korvel.json");
    EXPECT_EQ(ecrit.find("ancienne_option"), std::string::npos);
    EXPECT_NE(ecrit.find(R"("cycles": 5)"), std::string::npos);
}

TEST_F(ConfigTest, UnknownLanguageIsKeptButFrenchRuns) {
    home.ecrire(".korvel.json", R"({"en_secondes": true, "langue": "de"})");
    // Starting from English shows that the French seen at the end comes from `set_langue` turning
    // down "de", not from the language already in use.
    set_langue("en");
    const Config cfg = load_config(home.chemin());
    EXPECT_EQ(cfg.texte(cles::langue), "de");
    set_langue(cfg.texte(cles::langue));
    EXPECT_EQ(get_langue(), "fr");
}

// Files edited by hand: the program starts with the defaults for what it
// cannot use and never fails.
TEST_F(ConfigTest, HandEditedFiles) {
    // Two kinds of damage are told apart. A file that does not parse, or is not an object, gives
    // the whole default record; one that parses keeps its good values, and only the unusable ones
    // are replaced when they are read.
    const struct {
        const char* nom;
        // A `std::string` with its length, because the binary case begins with a zero byte and
        // would end there as a C string.
        std::string contenu;
        std::function<void(const Config&)> verifier;
    } cas[] = {
        {"wrong types fall back per key",
         R"({"en_secondes": true, "work": "abc", "short": 120, "cycles": null, "dark": "yes", "glow_duree": [1],)"
         R"( "favoris": 3, "couleurs_phases": "rouge", "overlay_pos": 12, "langue": 5, "long_every": 2.7})",
         [](const Config& c) {
             EXPECT_EQ(c.entier(cles::work), 1500);
             EXPECT_EQ(c.entier(cles::short_), 120);
             EXPECT_EQ(c.entier(cles::cycles), 4);
             // A text is not taken for a yes or a no, so "yes" gives the default.
             EXPECT_FALSE(c.booleen(cles::dark));
             EXPECT_EQ(c.nombre(cles::glow_duree), 40.0);
             EXPECT_TRUE(c.liste(cles::favoris).empty());
             EXPECT_TRUE(c.objet(cles::couleurs_phases).empty());
             EXPECT_EQ(c.texte(cles::overlay_pos), "");
             EXPECT_EQ(c.texte(cles::langue), "fr");
             // A fraction is still a number: 2.7 is cut down to 2 instead of falling back to the
             // default of 4.
             EXPECT_EQ(c.entier(cles::long_every), 2);
             // What the file held stays in the record, as it was.
             EXPECT_EQ(c.brut(cles::work), Json("abc"));
         }},
        {"truncated object", R"({"en_secondes": true, "work": 2400, "short")",
         [](const Config& c) { EXPECT_EQ(c, Config()); }},
        {"array at the top level", R"([{"work": 2400}])", [](const Config& c) { EXPECT_EQ(c, Config()); }},
        {"invalid UTF-8", "{\"en_secondes\": true, \"voix\": \"Am\xe9lie\"}",
         [](const Config& c) { EXPECT_EQ(c, Config()); }},
        {"empty file", "", [](const Config& c) { EXPECT_EQ(c, Config()); }},
        {"binary noise", std::string("\x00\x01\xff{}", 5), [](const Config& c) { EXPECT_EQ(c, Config()); }},
        {"a number too large for any setting", R"({"en_secondes": true, "work": 1e300, "cycles": 99999999999999999999})",
         [](const Config& c) {
             // Neither number fits a 64-bit integer, so the defaults are used and no conversion
             // can overflow.
             EXPECT_EQ(c.entier(cles::work), 1500);
             EXPECT_EQ(c.entier(cles::cycles), 4);
         }},
        {"a migration stops at a value that is not a number",
         R"({"work": 25, "short": "cinq", "long": 15})",
         [](const Config& c) {
             // The conversion goes through `work`, `short`, then `long`, and stops at the first
             // value that is not a number. `work` is already 1500 by then, "cinq" reads as the
             // default 300, and `long` keeps its raw 15, from now on counted in seconds.
             EXPECT_EQ(c.entier(cles::work), 1500);
             EXPECT_EQ(c.entier(cles::short_), 300);
             EXPECT_EQ(c.brut(cles::long_), Json(15));
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire h;
        h.ecrire(".korvel.json", c.contenu);
        // Declared outside the macro, whose statement has a scope of its own, so that the checks
        // below can still use it.
        Config cfg;
        ASSERT_NO_THROW(cfg = load_config(h.chemin()));
        c.verifier(cfg);
        EXPECT_TRUE(save_config(cfg, h.chemin()));
        // Holds for the wrong values too: they are written back as they were and fall back again
        // at the next reading.
        EXPECT_EQ(load_config(h.chemin()), cfg) << "what was written reads back";
    }
}

// A save goes through a temporary file named after the process, then replaces the target. Both
// steps are made to fail in turn: first the temporary cannot be created, then the target cannot be
// replaced.
TEST_F(ConfigTest, AFailedSaveLeavesThePreviousFile) {
    save_config(Config(), home.chemin());
    // The temporary file's place is taken, so the write cannot begin.
    std::filesystem::create_directory(home / (".korvel.json." + std::to_string(processus_courant()) + ".tmp"));
    Config cfg;
    // A value other than the default, so that a write that did go through would show in the file.
    cfg.set(cles::work, 60);
    EXPECT_FALSE(save_config(cfg, home.chemin()));
    EXPECT_EQ(home.lire(".korvel.json"), DEFAUTS_ECRITS);

    DossierTemporaire autre;
    std::filesystem::create_directory(autre / ".korvel.json");  // cannot be replaced by a file
    EXPECT_FALSE(save_config(cfg, autre.chemin()));
    // The second failure comes after the temporary has been written, so the list of files also
    // checks that it was removed.
    EXPECT_EQ(autre.fichiers(), std::vector<std::string>{".korvel.json"});
}

// Once loaded, the durations are in seconds whatever the file held, so that
// what is saved loads back the same and is never migrated twice.
TEST_F(ConfigTest, DurationsAreMigratedOnceOnly) {
    // Any value that counts as false (`null`, 0, an empty text) means minutes, and 1 counts as
    // true. Fractions are dropped before multiplying: 24.5 gives 24 * 60 = 1440, not 1470. The
    // break count is converted ahead of the durations, so an unusable "x" stops everything there
    // and 25 stays 25.
    const struct {
        const char* contenu;
        std::int64_t work;
    } cas[] = {
        {R"({"en_secondes": false, "work": 24.5, "short": "cinq", "long": 15})", 1440},
        {R"({"en_secondes": false, "work": 25, "bureau_pauses": "x"})", 25},
        {R"({"en_secondes": null, "work": 25})", 1500},
        {R"({"en_secondes": 0, "work": 25})", 1500},
        {R"({"en_secondes": "", "work": 25})", 1500},
        {R"({"en_secondes": 1, "work": 25})", 25},
        {R"({"en_secondes": true, "work": 25})", 25},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        DossierTemporaire h;
        h.ecrire(".korvel.json", c.contenu);
        const Config cfg = load_config(h.chemin());
        EXPECT_EQ(cfg.entier(cles::work), c.work);
        // The flag is set even when the conversion stopped halfway; otherwise the next start would
        // multiply again what was already converted.
        EXPECT_EQ(cfg.brut(cles::en_secondes), Json(true));
        // Two starts in a row, each loading and saving, must leave the record exactly as the first
        // load made it.
        for (int demarrage = 0; demarrage < 2; ++demarrage) {
            ASSERT_TRUE(save_config(load_config(h.chemin()), h.chemin()));
            EXPECT_EQ(load_config(h.chemin()), cfg);
        }
    }
}

// 40000 rhythms followed by a 7, which is not a rhythm. The twelve read are R39989 to R40000, so
// the 7 does not take one of the twelve places.
TEST_F(ConfigTest, AtMostTwelveSavedRhythmsAreRead) {
    std::string texte = R"({"en_secondes": true, "dark": true, "favoris": [)";
    for (int i = 1; i <= 40000; ++i) {
        if (i > 1) texte += ", ";
        texte += R"({"work": 1500, "short": 300, "long": 900, "cycles": 4, "nom": "R)" + std::to_string(i) + "\"}";
    }
    // `cycles` comes after the long list on purpose: cutting the list must not lose the settings
    // behind it.
    texte += R"(, 7], "cycles": 6})";
    home.ecrire(".korvel.json", texte);
    const Config cfg = load_config(home.chemin());
    const auto liste = cfg.liste(cles::favoris);
    ASSERT_EQ(liste.size(), 12u) << "the last twelve, as saving a rhythm keeps";
    EXPECT_EQ(liste.front().find("nom")->as_string(), "R39989");
    EXPECT_EQ(liste.back().find("nom")->as_string(), "R40000");
    EXPECT_TRUE(cfg.booleen(cles::dark));
    EXPECT_EQ(cfg.entier(cles::cycles), 6) << "the other settings stay";

    home.ecrire(".korvel.json", R"({"en_secondes": true, "favoris": [1, {"nom": "a"}, "x"]})");
    // The raw list is compared because entries that are not objects also have to stay when there
    // is nothing to cut.
    EXPECT_EQ(dump_json(load_config(home.chemin()).brut(cles::favoris)), R"([1, {"nom": "a"}, "x"])")
        << "a short list is read as it is";
}

// Whatever the program could not read is kept aside at the first save,
// never written over; once settings are written, nothing more is set aside.
TEST_F(ConfigTest, WhatCannotBeReadIsKeptAsideAtTheFirstSave) {
    namespace fs = std::filesystem;
    // `poser` puts the unreadable thing in place and `verifier` looks for it under the name aside.
    // The thing itself is moved, not a copy of its content: a pipe is still a pipe, and a link
    // still points to its target.
    const struct {
        const char* nom;
        std::function<void(const DossierTemporaire&)> poser;
        std::function<void(const DossierTemporaire&)> verifier;  // what is kept aside
        bool posix = false;  // a pipe or a link: POSIX file systems only
    } cas[] = {
        {"not JSON", [](const auto& h) { h.ecrire(".korvel.json", "{\"work\": 25,"); },
         [](const auto& h) { EXPECT_EQ(h.lire(".korvel.json.illisible"), "{\"work\": 25,"); }},
        {"not an object", [](const auto& h) { h.ecrire(".korvel.json", "[1500]"); },
         [](const auto& h) { EXPECT_EQ(h.lire(".korvel.json.illisible"), "[1500]"); }},
        {"a named pipe", [](const auto& h) { ASSERT_TRUE(test::creer_tube(h / ".korvel.json")); },
         [](const auto& h) { EXPECT_TRUE(fs::is_fifo(h / ".korvel.json.illisible")); }, true},
        {"a link to a device", [](const auto& h) { fs::create_symlink("/dev/null", h / ".korvel.json"); },
         [](const auto& h) { EXPECT_EQ(fs::read_symlink(h / ".korvel.json.illisible"), "/dev/null"); }, true},
        {"the name aside is taken",
         [](const auto& h) {
             h.ecrire(".korvel.json", "x");
             h.ecrire(".korvel.json.illisible", "y");
         },
         [](const auto& h) {
             // What was set aside earlier is as precious as the new one, so its name is not reused
             // and the newcomer gets "-2".
             EXPECT_EQ(h.lire(".korvel.json.illisible"), "y");
             EXPECT_EQ(h.lire(".korvel.json.illisible-2"), "x");
         }},
    };
    for (const auto& c : cas) {
        if (c.posix && !test::FICHIERS_POSIX) continue;
        SCOPED_TRACE(c.nom);
        DossierTemporaire h;
        c.poser(h);
        const Config cfg = load_config(h.chemin());  // returns at once: nothing waits for a writer
        EXPECT_EQ(cfg, Config());
        // This first save does two things in order: it moves the unreadable entry aside, then
        // writes the new file under the freed name.
        ASSERT_TRUE(save_config(cfg, h.chemin()));
        c.verifier(h);
        EXPECT_EQ(h.lire(".korvel.json"), DEFAUTS_ECRITS);
        const auto avant = h.fichiers();
        ASSERT_TRUE(save_config(cfg, h.chemin()));
        // The file in place is now readable, so a second save replaces it and adds no other file.
        EXPECT_EQ(h.fichiers(), avant);
    }
    // Spaces and a newline are no settings either, but there is nothing in them to lose, so no
    // file is set aside.
    home.ecrire(".korvel.json", " \n");
    ASSERT_TRUE(save_config(Config(), home.chemin()));
    EXPECT_EQ(home.fichiers(), std::vector<std::string>{".korvel.json"}) << "an empty file holds nothing to keep";
}

}  // namespace
}  // namespace korvel
