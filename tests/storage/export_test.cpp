/*
 * Checks the two export texts, a semicolon-separated table and indented JSON, then the function
 * that writes one of them to a path. Entries are built from JSON text, and the text functions'
 * output is compared whole with a literal. The file test then takes those same text functions as
 * its reference, so a fault in a format shows in the text tests and a wrong choice of format in
 * the file test.
 */
#include "storage/export.h"

#include <gtest/gtest.h>


#include "support/dossier_temporaire.h"

namespace korvel {
namespace {

using test::DossierTemporaire;

// The byte order mark has a literal of its own because a hex escape takes in the hex digits that
// follow: joined, \xBF would swallow the "da" of "date".
constexpr std::string_view ENTETE =
    "\xEF\xBB\xBF" "date;debut;fin;type;duree_prevue;duree_reelle;absent_s;terminee;sautee;mode;intention;pause_id;"
    "pause_faite;ressenti\n";

// Each text must be valid JSON, since the parse result is dereferenced without a check.
std::vector<EntreeJournal> journal(std::initializer_list<const char*> textes) {
    std::vector<EntreeJournal> out;
    for (const char* t : textes) out.push_back(EntreeJournal::depuis_json(*parse_json(t)));
    return out;
}

const auto EXEMPLE = journal({
    R"({"date": "2026-06-09", "debut": "10:13:20", "fin": "10:38:20", "type": "work", "duree_prevue": 1500, )"
    R"("duree_reelle": 1500, "terminee": true, "sautee": false, "mode": "classique", "intention": "Plan; budget ☕"})",
    R"({"date": "2026-06-09", "debut": "10:38:20", "fin": "10:40:00", "type": "short", "duree_prevue": 300, )"
    R"("duree_reelle": 100, "terminee": false, "sautee": true, "mode": "bureau", "absent_s": 12, )"
    R"("pause_id": "yeux-20-20-20", "etat": "yeux", "ressenti": "mieux", "inconnue": [1]})",
});

TEST(Export, CsvFormat) {
    EXPECT_EQ(texte_csv({}), ENTETE);
    // A missing field keeps its separator, so both rows have the header's 14 cells: the first ends
    // in ";;;" for its three empty break columns. The keys "etat" and "inconnue" have no column
    // and are left out.
    EXPECT_EQ(texte_csv(EXEMPLE),
              std::string(ENTETE) +
                  "2026-06-09;10:13:20;10:38:20;work;1500;1500;;oui;non;classique;\"Plan; budget ☕\";;;\n"
                  "2026-06-09;10:38:20;10:40:00;short;300;100;12;non;oui;bureau;;yeux-20-20-20;;mieux\n");
}

// What a spreadsheet or any RFC 4180 reader must get back whole, as typed:
// quotes, separators and line breaks inside a note, and formula signs.
TEST(Export, CsvFieldsAreQuotedWhereTheyMustBe) {
    const struct {
        const char* intention;  // as JSON
        const char* champ;      // as written in the table
    } cas[] = {
        {R"("\"Citation\" du jour")", R"("""Citation"" du jour")"},
        {R"("a\";\"b")", R"("a"";""b")"},
        {R"("ligne 1\nligne 2\r\nligne 3")", "\"ligne 1\nligne 2\r\nligne 3\""},
        {R"x("=SOMME(A1:A2)")x", "=SOMME(A1:A2)"},
        {R"("+33 6, @moi, -1")", "+33 6, @moi, -1"},
        {R"("entre \"deux\"")", R"("entre ""deux""")"},
        {R"("a\udc00b")", "a\xEF\xBF\xBD" "b"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.intention);
        const auto e = journal({(std::string(R"({"date": "2026-06-09", "type": "work", "intention": )") + c.intention +
                                 R"(, "pause_id": "x"})")
                                    .c_str()});
        // Absent lengths and flags give empty cells, not 0 or "non": the seven separators after
        // "work" enclose six of them.
        EXPECT_EQ(texte_csv(e), std::string(ENTETE) + "2026-06-09;;;work;;;;;;;" + c.champ + ";x;;\n");
    }
}

TEST(Export, JsonKeepsEveryFieldIndented) {
    // The nested key "x" is unknown to the journal and must still come out, in its place.
    const auto un = journal({R"({"type": "short", "etat": "nuque", "pause_faite": false, "x": {"y": [1.5]}})"});
    EXPECT_EQ(texte_json_export(un),
              "[\n  {\n    \"type\": \"short\",\n    \"etat\": \"nuque\",\n    \"pause_faite\": false,\n"
              "    \"x\": {\n      \"y\": [\n        1.5\n      ]\n    }\n  }\n]");
    EXPECT_EQ(texte_json_export({}), "[]");
}

// Only the last extension counts, in any letter case: "f.json.csv" is a table, and so is a name
// without extension.
TEST(Export, FormatFollowsTheExtension) {
    DossierTemporaire dossier;
    const struct {
        const char* nom;
        bool json;
    } cas[] = {{"a.json", true}, {"b.JSON", true}, {"c.Json", true}, {"d.csv", false}, {"e.txt", false},
               {"sans-extension", false}, {"f.json.csv", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto chemin = exporter_journal(EXEMPLE, dossier / c.nom);
        ASSERT_TRUE(chemin);
        EXPECT_EQ(*chemin, dossier / c.nom);
        EXPECT_EQ(dossier.lire(c.nom), c.json ? texte_json_export(EXEMPLE) : texte_csv(EXEMPLE));
    }
    // A missing parent folder makes the export fail.
    EXPECT_FALSE(exporter_journal(EXEMPLE, dossier / "absent" / "x.csv"));
    EXPECT_EQ(nom_export_defaut("2026-12-15"), "korvel-journal-2026-12-15.csv");
}

// Only a regular file is written: a folder is refused (pipes and devices:
// export_posix_test.cpp).
TEST(Export, RefusesAFolder) {
    DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "dossier.csv");
    EXPECT_FALSE(exporter_journal(EXEMPLE, dossier / "dossier.csv"));
}

}  // namespace
}  // namespace korvel
