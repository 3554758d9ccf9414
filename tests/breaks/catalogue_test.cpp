#include "breaks/catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/executable.h"
#include "support/dossier_temporaire.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

std::string premier_titre(const Json::Array& a) {
    if (a.empty()) return "(vide)";
    const Json* t = a.front().find("title");
    return t && t->is_string() ? t->as_string() : "(sans titre)";
}

struct CasFichier {
    const char* nom;
    std::map<std::string, std::string> fichiers;
    const char* langue;
    const char* attendu;  // title of the first record read, or "(vide)"
};

class ChoixDuFichier : public ::testing::TestWithParam<CasFichier> {};

TEST_P(ChoixDuFichier, ReadsTheRightCandidate) {
    const auto& cas = GetParam();
    DossierTemporaire dossier;
    for (const auto& [nom, contenu] : cas.fichiers) dossier.ecrire(nom, contenu);
    EXPECT_EQ(premier_titre(load_json_contenu(dossier.chemin(), FICHIER_CONSEILS, cas.langue)), cas.attendu);
}

const std::string FR = R"([{"title": "fr"}])";
const std::string EN = R"([{"title": "en"}])";
constexpr const char* NOM_FR = "conseils_ergonomie.json";
constexpr const char* NOM_EN = "conseils_ergonomie.en.json";

INSTANTIATE_TEST_SUITE_P(
    Contenus, ChoixDuFichier,
    ::testing::Values(
        CasFichier{"FrenchReadsTheFrenchFile", {{NOM_FR, FR}, {NOM_EN, EN}}, "fr", "fr"},
        CasFichier{"FrenchIgnoresTheEnglishFile", {{NOM_EN, EN}}, "fr", "(vide)"},
        CasFichier{"EnglishPrefersItsVariant", {{NOM_FR, FR}, {NOM_EN, EN}}, "en", "en"},
        CasFichier{"EnglishWithoutVariantReadsFrench", {{NOM_FR, FR}}, "en", "fr"},
        CasFichier{"EnglishVariantMalformedFallsBack", {{NOM_FR, FR}, {NOM_EN, "[{\"title\": "}}, "en", "fr"},
        CasFichier{"EnglishVariantNotUtf8FallsBack", {{NOM_FR, FR}, {NOM_EN, "[{\"title\": \"\xff\"}]"}}, "en", "fr"},
        CasFichier{
            "EnglishVariantNotAnArrayGivesNothing", {{NOM_FR, FR}, {NOM_EN, R"({"title": "en"})"}}, "en", "(vide)"},
        CasFichier{"TopLevelObjectGivesNothing", {{NOM_FR, R"({"a": [1]})"}}, "fr", "(vide)"},
        CasFichier{"NoFileGivesNothing", {}, "fr", "(vide)"},
        CasFichier{"OtherLanguagesReadFrench", {{NOM_FR, FR}, {NOM_EN, EN}}, "de", "fr"},
        CasFichier{"ByteOrderMarkIsSkipped", {{NOM_FR, "\xEF\xBB\xBF" + FR}}, "fr", "fr"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Catalogue, LoadsTheThreeListsInTheirLanguage) {
    DossierTemporaire dossier;
    dossier.ecrire("pauses_brisola.json", R"([{"id": "a"}, {"id": "b"}])");
    dossier.ecrire("pauses_brisola.en.json", R"([{"id": "a"}])");
    dossier.ecrire("conseils_ergonomie.json", R"([{"signal": "dos"}])");
    dossier.ecrire("programmes_brisola.json", R"([{"id": "p", "days": [{}, {}]}])");
    const auto fr = load_contenus(dossier.chemin(), "fr");
    EXPECT_EQ(fr.pauses.size(), 2u);
    EXPECT_EQ(fr.conseils.size(), 1u);
    ASSERT_EQ(fr.programmes.size(), 1u);
    EXPECT_EQ(fr.programmes[0].days.size(), 2u);
    const auto en = load_contenus(dossier.chemin(), "en");
    EXPECT_EQ(en.pauses.size(), 1u);
    EXPECT_EQ(en.conseils.size(), 1u);  // no English tips: the French ones
}

Json::Array tableau(std::string_view texte) {
    auto doc = parse_json(texte);
    EXPECT_TRUE(doc && doc->is_array()) << texte;
    return doc && doc->is_array() ? doc->as_array() : Json::Array{};
}

TEST(Catalogue, ReadsEveryFieldOfABreak) {
    const auto pauses = lire_pauses(tableau(R"([{
        "id": "dos-roseau", "title": "Le roseau", "category": "corps", "duration": 75.5,
        "zones": ["dos", "nuque"], "contexts": ["posture"], "steps": ["un", "deux", "trois"],
        "quote": "q", "securite": "s", "autrement": "a", "source": "src"}])"));
    ASSERT_EQ(pauses.size(), 1u);
    const Pause attendu{
        "dos-roseau", "Le roseau", "corps", 75.5, {"dos", "nuque"}, {"posture"}, {"un", "deux", "trois"},
        "q",          "s",         "a",     "src"};
    EXPECT_EQ(pauses[0], attendu);
}

TEST(Catalogue, MissingOrMistypedFieldsTakeTheirDefaults) {
    const auto pauses = lire_pauses(tableau(R"([
        {},
        {"id": 5, "title": ["x"], "category": 7, "duration": "90", "zones": "yeux",
         "contexts": {"a": 1}, "steps": ["un", 3, null, "deux", ["x"]], "quote": false, "securite": 1,
         "autrement": null, "source": {}},
        {"duration": NaN},
        {"duration": 0}])"));
    ASSERT_EQ(pauses.size(), 4u);
    EXPECT_EQ(pauses[0], Pause{});
    EXPECT_FALSE(pauses[0].id);
    EXPECT_FALSE(pauses[0].category);
    EXPECT_EQ(pauses[0].duration, 60);
    Pause mal_type;
    mal_type.steps = {"un", "deux"};  // the texts of a mixed list are kept
    EXPECT_EQ(pauses[1], mal_type);
    EXPECT_EQ(pauses[2].duration, 60);
    EXPECT_EQ(pauses[3].duration, 0);  // a number is used as written
}

TEST(Catalogue, ElementsThatAreNotRecordsAreSkipped) {
    const auto pauses = lire_pauses(tableau(R"([1, "x", null, [], {"id": "a"}, true])"));
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].id, "a");
    EXPECT_EQ(lire_conseils(tableau(R"(["yeux", {"signal": "yeux"}])")).size(), 1u);
    EXPECT_EQ(lire_programmes(tableau(R"([[], {"id": "p"}])")).size(), 1u);
}

TEST(Catalogue, ReadsTips) {
    const auto conseils = lire_conseils(tableau(R"([
        {"signal": "dos", "title": "t", "texte": "x", "geste": "g"},
        {"signal": 3, "title": 4}])"));
    ASSERT_EQ(conseils.size(), 2u);
    EXPECT_EQ(conseils[0], (Conseil{"dos", "t", "x", "g"}));
    EXPECT_EQ(conseils[1], Conseil{});
    EXPECT_FALSE(conseils[1].signal);
}

TEST(Catalogue, ReadsProgrammesAndKeepsThePositionOfEachDay) {
    const auto programmes = lire_programmes(tableau(R"([
        {"id": "p", "title": "Une semaine", "days": [
            {"day": 1, "theme": "a", "phrase": "b", "mini_exercice": "c", "pause_principale": "yeux-20-20-20"},
            "pas un jour",
            {"day": 3.0, "pause_principale": 12},
            {"day": "4"}]},
        {"days": "aucun"}])"));
    ASSERT_EQ(programmes.size(), 2u);
    const auto& jours = programmes[0].days;
    ASSERT_EQ(jours.size(), 4u);
    EXPECT_EQ(jours[0], (Jour{1, "a", "b", "c", "yeux-20-20-20"}));
    EXPECT_EQ(jours[1], Jour{});
    EXPECT_EQ(jours[2].day, 3);
    EXPECT_FALSE(jours[2].pause_principale);
    EXPECT_EQ(jours[3].day, 1);
    EXPECT_EQ(programmes[1], Programme{});
}

struct CasIllustration {
    const char* nom;
    std::vector<std::string> fichiers;
    const char* id;
    const char* attendu;  // file name, or "" for nothing
};

class Illustration : public ::testing::TestWithParam<CasIllustration> {};

TEST_P(Illustration, FindsThePreferredFile) {
    const auto& cas = GetParam();
    DossierTemporaire dossier;
    fs::create_directory(dossier / "illustrations");
    for (const auto& f : cas.fichiers) {
        if (f.ends_with("/")) {
            fs::create_directory(dossier.chemin() / "illustrations" / f.substr(0, f.size() - 1));
        } else {
            dossier.ecrire("illustrations/" + f, "image");
        }
    }
    const auto chemin = chemin_illustration(dossier.chemin(), cas.id);
    if (*cas.attendu == '\0') {
        EXPECT_FALSE(chemin) << *chemin;
    } else {
        ASSERT_TRUE(chemin);
        EXPECT_EQ(*chemin, dossier.chemin() / "illustrations" / cas.attendu);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contenus, Illustration,
    ::testing::Values(CasIllustration{"NoFile", {"autre.png"}, "dos", ""},
                      CasIllustration{"PlainPng", {"dos.png"}, "dos", "dos.png"},
                      CasIllustration{"PngBeforeDoubleGif", {"dos.png", "dos@2x.gif"}, "dos", "dos.png"},
                      CasIllustration{
                          "DoublePngWins", {"dos.png", "dos@2x.gif", "dos@2x.png", "dos.gif"}, "dos", "dos@2x.png"},
                      CasIllustration{"DoubleGifBeforeGif", {"dos.gif", "dos@2x.gif"}, "dos", "dos@2x.gif"},
                      CasIllustration{"PlainGif", {"dos.gif"}, "dos", "dos.gif"},
                      CasIllustration{"AFolderIsNotAPicture", {"dos@2x.png/", "dos.png"}, "dos", "dos.png"},
                      CasIllustration{"NoIdNoPicture", {"@2x.png", ".png"}, "", ""},
                      CasIllustration{"IdLeavingTheFolder", {"x.png"}, "../illustrations/x", ""}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Ressources, BesideTheProgramInABuildElseTheInstalledDataFolder) {
    DossierTemporaire racine;
    const fs::path build = racine / "build";
    const fs::path bin = racine / "usr" / "bin";
    const fs::path partage = racine / "usr" / "share" / "korvel";
    fs::create_directories(build / "contenus");
    fs::create_directories(bin);
    fs::create_directories(partage / "contenus");
    const fs::path seul = racine / "seul";
    fs::create_directories(seul);

    EXPECT_EQ(dossier_ressources(build / "korvel"), build);
    EXPECT_EQ(dossier_ressources(bin / "korvel"), partage);
    EXPECT_EQ(dossier_ressources(seul / "korvel"), seul);  // nothing found: the lists simply come back empty
    EXPECT_EQ(dossier_ressources(std::nullopt), fs::path());
    EXPECT_EQ(dossier_contenus(build), build / "contenus");
}

TEST(Ressources, TheSystemNamesThisTestProgram) {
    const auto exe = chemin_executable();
    ASSERT_TRUE(exe);
    EXPECT_TRUE(fs::is_regular_file(*exe)) << *exe;
    EXPECT_TRUE(exe->is_absolute()) << *exe;
}

}  // namespace
}  // namespace korvel
