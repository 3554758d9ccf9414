/*
 * Checks the text table, the language and system switches, the placeholder filler and the label
 * helpers built on them. Lookups go through t(), which answers in the current language, so a test
 * that wants English calls set_langue first and the fixture's teardown puts French and Linux back.
 * Tests that assert French without choosing a language rely on that reset. The table-wide checks
 * walk STRINGS() itself, so new rows are covered without touching this code.
 */
#include "i18n/strings.h"

#include <gtest/gtest.h>

#include <set>

#include "core/rythmes.h"
#include "i18n/libelles.h"
#include "support/typographie.h"

namespace korvel {
namespace {

class StringsTest : public ::testing::Test {
protected:
    // Runs even after a failed ASSERT, so a test that stops halfway in English does not hand that
    // language to the next one.
    void TearDown() override {
        set_langue("fr");
        set_systeme(Systeme::Linux);
    }
};

TEST_F(StringsTest, BothLanguagesHoldTheSameKeysAndNoEmptyText) {
    const auto& fr = STRINGS().at("fr");
    const auto& en = STRINGS().at("en");
    EXPECT_EQ(STRINGS().size(), 2u);
    for (const auto& [cle, texte] : fr) {
        SCOPED_TRACE(cle);
        // Stops the test here because en.at(cle) below would throw on an absent key.
        ASSERT_TRUE(en.count(cle));
        EXPECT_FALSE(texte.empty());
        EXPECT_FALSE(en.at(cle).empty());
    }
    // The loop shows that the French keys exist in English; equal sizes then rule out a key
    // present in English alone.
    EXPECT_EQ(en.size(), fr.size());
}

// French as it is printed, whoever adds a row; English with no space before its signs.
TEST_F(StringsTest, EachLanguageWithItsOwnTypography) {
    for (const auto& [cle, texte] : STRINGS().at("fr"))
        for (const std::string& faute : test::fautes_typographie(texte)) ADD_FAILURE() << cle << ": " << faute;
    // A no-break space takes two bytes in UTF-8, so the separators are strings and not chars.
    // Either kind of space before a sign is refused in English.
    for (const auto& [cle, texte] : STRINGS().at("en"))
        for (const std::string_view espace : {" ", "\u00a0"})
            for (const char signe : {':', ';', '?', '!'})
                EXPECT_EQ(texte.find(std::string(espace) + signe), std::string::npos) << cle << ": " << texte;
    // The table is written with plain spaces; the French side shows unbreakable ones.
    EXPECT_EQ(t("a_savoir", {{"texte", "x"}}), "À savoir\u00a0: x");
    EXPECT_EQ(t("que_fatigue"), "Qu'est-ce qui fatigue\u00a0?");
}

// The few texts that name the desktop's own parts follow the system.
TEST_F(StringsTest, TheDesktopsOwnParts) {
    const struct {
        Systeme systeme;
        const char* langue;
        const char* titre;
        const char* detail;
    } cas[] = {
        {Systeme::Linux, "fr", "Vivre dans la zone de notification", "Pas de fenêtre dans la barre des tâches."},
        {Systeme::Windows, "en", "Live in the system tray", "No window in the taskbar."},
        {Systeme::MacOS, "fr", "Vivre dans la barre des menus", "Pas d'icône dans le Dock."},
        {Systeme::MacOS, "en", "Live in the menu bar", "No icon in the Dock."},
    };
    for (const auto& c : cas) {
        set_langue(c.langue);
        set_systeme(c.systeme);
        EXPECT_EQ(t("opt_discret_barre_titre"), c.titre);
        EXPECT_EQ(t("opt_discret_barre_detail"), c.detail);
    }
}

TEST_F(StringsTest, PlaceholdersMatchBetweenLanguages) {
    // Every placeholder a caller fills in French must also be fillable in English.
    auto noms = [](const std::string& s) {
        // A set drops order and repetition, so a translation may move a placeholder or use it
        // twice.
        std::set<std::string> out;
        for (size_t i = s.find('{'); i != std::string::npos; i = s.find('{', i + 1)) {
            // Cutting at the colon drops the format: {min:02d} counts as min, so a difference in
            // format alone passes. With no closing brace fin is npos and the rest of the text is
            // taken.
            const size_t fin = s.find_first_of(":}", i);
            out.insert(s.substr(i + 1, fin - i - 1));
        }
        return out;
    };
    for (const auto& [cle, texte] : STRINGS().at("fr")) {
        SCOPED_TRACE(cle);
        EXPECT_EQ(noms(texte), noms(STRINGS().at("en").at(cle)));
    }
}

TEST_F(StringsTest, LookupAndFallbacks) {
    EXPECT_EQ(t("quitter"), "Quitter");
    EXPECT_EQ(t("R"), "R");
    EXPECT_EQ(t("cle_inconnue", {{"n", 1}}), "cle_inconnue");
    set_langue("en");
    EXPECT_EQ(get_langue(), "en");
    EXPECT_EQ(t("quitter"), "Quit");
    // English is current at this point, so getting fr shows that an unsupported code resets to
    // French and does not merely leave the language alone.
    set_langue("de");
    EXPECT_EQ(get_langue(), "fr");
    EXPECT_EQ(t("quitter"), "Quitter");
    set_langue("");
    EXPECT_EQ(get_langue(), "fr");
}

TEST_F(StringsTest, LeadingSpacesAreKept) {
    EXPECT_EQ(t("en_pause_suffixe"), " (en pause)");
    EXPECT_EQ(t("min_par_min", {{"work", 25}, {"short", 5}}), "  25 / 5 min");
    EXPECT_EQ(t("bilan_n_pauses_passees", {{"n", 1}, {"s", ""}}), " 1 pause passée.");
}

TEST_F(StringsTest, FillingPlaceholders) {
    EXPECT_EQ(t("accueil_etape", {{"n", 2}, {"total", 3}}), "2 sur 3");
    // Filling is all or nothing: total has no value, so even {n}, which has one, stays as written.
    EXPECT_EQ(t("accueil_etape", {{"n", 2}}), "{n} sur {total}");
    EXPECT_EQ(t("accueil_etape"), "{n} sur {total}");
    EXPECT_EQ(t("bilan_n_heures", {{"n", 1}, {"s", ""}, {"min", 5}}), "1 heure 05");
    EXPECT_EQ(t("bilan_n_heures", {{"n", 2}, {"s", "s"}, {"min", 45}}), "2 heures 45");
    EXPECT_EQ(t("bilan_n_pauses_prises", {{"n", 3}, {"s", "s"}}), "3 pauses prises");
    // A text given to the 02d format fails the filling, and t() shows the template itself.
    EXPECT_EQ(t("bilan_n_heures", {{"n", 1}, {"s", ""}, {"min", "cinq"}}), "{n} heure{s} {min:02d}");
    EXPECT_EQ(t("accueil_etape", {{"n", 2}, {"total", 3}, {"inutile", "x"}}), "2 sur 3");
    set_langue("en");
    EXPECT_EQ(t("accueil_etape", {{"n", 2}, {"total", 3}}), "2 of 3");
    EXPECT_EQ(t("export_enregistre", {{"nom", "journal.csv"}}), "Saved: journal.csv");
}

TEST_F(StringsTest, FormatRules) {
    // The less obvious results: the sign counts in the width, so -5 in 03d is -05; 2.25 is exact
    // in binary and its tie goes to the even digit, 2.2; an integer may take f, while 2.5 may not
    // take d. The long rows need more room than a small buffer gives, and the smallest 64-bit
    // integer, written as a subtraction because its literal does not fit, is exact as a double.
    const struct {
        const char* brut;
        std::initializer_list<ValeurNommee> valeurs;
        const char* attendu;  // nullptr: the filling fails
    } cas[] = {
        {"{m:02d}", {{"m", 5}}, "05"},
        {"{m:02d}", {{"m", 123}}, "123"},
        {"{m:03d}", {{"m", -5}}, "-05"},
        {"{m:>4}|{m:<4}|{m:^5}", {{"m", 7}}, "   7|7   |  7  "},
        {"{x:.1f}", {{"x", 2.25}}, "2.2"},
        {"{x:.2f}", {{"x", 3}}, "3.00"},
        {"{x}", {{"x", 2.5}}, "2.5"},
        {"{x}", {{"x", 3.0}}, "3.0"},
        {"{s:>3}", {{"s", "a"}}, "  a"},
        {"{{n}} = {n}", {{"n", 1}}, "{n} = 1"},
        {"{x:d}", {{"x", 2.5}}, nullptr},
        {"{s:d}", {{"s", "a"}}, nullptr},
        {"{n:q}", {{"n", 1}}, nullptr},
        {"{n", {{"n", 1}}, nullptr},
        {"n}", {{"n", 1}}, nullptr},
        {"{}", {{"n", 1}}, nullptr},
        {"{a}", {{"n", 1}}, nullptr},
        {"{n:.80f}", {{"n", 1}}, "1.00000000000000000000000000000000000000000000000000000000000000000000000000000000"},
        {"{n:.30f}", {{"n", -9223372036854775807LL - 1}},
         "-9223372036854775808.000000000000000000000000000000"},
        {"{x:.1001f}", {{"x", 1.5}}, nullptr},  // beyond what any text needs
        {"{x:1001}", {{"x", 1.5}}, nullptr},
        {"{x:99999999999}", {{"x", 1.5}}, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.brut);
        std::string sortie;
        const bool ok = remplir(c.brut, c.valeurs, sortie);
        if (c.attendu) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(sortie, c.attendu);
        } else {
            EXPECT_FALSE(ok);
        }
    }
}

// Labels composed from the program's own names follow the language.
TEST_F(StringsTest, PhaseRhythmAndQuickRailLabels) {
    set_langue("en");
    EXPECT_EQ(libelle_phase("work"), "Focus");
    EXPECT_EQ(libelle_phase("inconnue"), "inconnue");
    EXPECT_EQ(libelle_phase("inconnue", "?"), "?");
    // Built once, in English: the same objects give French names after the switch below, so
    // nom_rythme translates at the call.
    const auto rythmes = tous_les_rythmes(Config());
    EXPECT_EQ(nom_rythme(rythmes[0]), "Classic");
    EXPECT_EQ(nom_rythme(rythmes[1]), "Deep Work");
    EXPECT_EQ(nom_rythme(rythmes[2]), "Gentle day");
    set_langue("fr");
    EXPECT_EQ(libelle_phase("dej"), "Déjeuner");
    EXPECT_EQ(nom_rythme(rythmes[0]), "Classique");
    EXPECT_EQ(titre_rapide("long"), "Réglage rapide · P. longue");
    EXPECT_EQ(titre_rapide("attente"), "Réglage rapide · Travail");
}

// The menu of the menu-bar item, in the order of its entries.
TEST_F(StringsTest, MenuBarItemTexts) {
    const struct {
        const char* langue;
        TextesMenu textes;
    } cas[] = {
        {"fr",
         {"Démarrer",
          "Pause",
          {"Phase suivante", "Remise à zéro", "Ramener le minuteur ici", "Ouvrir la fenêtre", "Quitter Korvel"}}},
        {"en", {"Start", "Pause", {"Next phase", "Reset", "Bring the timer here", "Open the window", "Quit Korvel"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        set_langue(c.langue);
        // Compares the whole structure, so two swapped entries fail even though the texts are all
        // there.
        EXPECT_EQ(textes_menu_barre(), c.textes);
    }
}

}  // namespace
}  // namespace korvel
