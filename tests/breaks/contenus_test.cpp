// The content delivered with the program, as it lies in the repository.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "breaks/catalogue.h"
#include "breaks/choix.h"
#include "storage/fichiers.h"
#include "support/typographie.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// The build must define KORVEL_CONTENUS_SOURCE as a path literal. Every test in this file reads
// below this directory.
const fs::path CONTENUS = KORVEL_CONTENUS_SOURCE;

// Compared in both directions: a break may not name a category outside this set, and the set of
// categories in use must equal it. A category added here without a break that carries it therefore
// fails in both languages.
const std::set<std::string> CATEGORIES{"corps", "yeux", "mental", "energie", "emotionnel"};

// States may share a zone, which the set merges. A state with an empty zone is skipped, otherwise
// the catalogue would have to offer three breaks for the zone "".
std::set<std::string> zones_etats() {
    std::set<std::string> zones;
    for (const auto& e : ETATS)
        if (!e.zone.empty()) zones.emplace(e.zone);
    return zones;
}

// Nombre takes whatever is_number accepts, while Entier demands is_int. Jours is the one kind that
// descends into objects, checking each against SCHEMA_JOUR.
enum class Genre { Texte, Nombre, Entier, Textes, Jours };

using Schema = std::map<std::string, Genre, std::less<>>;

// A schema lists the keys that may appear, not those that must: a missing key passes here, and the
// tests on the loaded records check the required fields. The transparent comparator lets find()
// take a key that is not a std::string.
const Schema SCHEMA_PAUSE{{"id", Genre::Texte},        {"title", Genre::Texte},  {"category", Genre::Texte},
                          {"duration", Genre::Nombre}, {"zones", Genre::Textes}, {"contexts", Genre::Textes},
                          {"steps", Genre::Textes},    {"quote", Genre::Texte},  {"securite", Genre::Texte},
                          {"autrement", Genre::Texte}, {"source", Genre::Texte}};
const Schema SCHEMA_CONSEIL{
    {"signal", Genre::Texte}, {"title", Genre::Texte}, {"texte", Genre::Texte}, {"geste", Genre::Texte}};
const Schema SCHEMA_PROGRAMME{{"id", Genre::Texte}, {"title", Genre::Texte}, {"days", Genre::Jours}};
// Reached only through Genre::Jours. It holds no Jours itself, so the recursion between de_genre
// and verifier_objet ends one level down.
const Schema SCHEMA_JOUR{{"day", Genre::Entier},
                         {"theme", Genre::Texte},
                         {"phrase", Genre::Texte},
                         {"mini_exercice", Genre::Texte},
                         {"pause_principale", Genre::Texte}};

// Declared ahead because de_genre calls it for the days of a programme, and it calls de_genre for
// every known key.
void verifier_objet(const Json& objet, const Schema& schema, const std::string& ou);

// The caller reports a false result. ou is the path shown in messages and grows on the way down:
// the third day of the first programme reads as the file name followed by " #0 days jour 2".
bool de_genre(const Json& v, Genre g, const std::string& ou) {
    switch (g) {
        case Genre::Texte:
            // An empty text is refused like a wrong type, so an optional field with nothing to say
            // has to be left out of the file.
            return v.is_string() && !v.as_string().empty();
        case Genre::Nombre:
            return v.is_number();
        case Genre::Entier:
            return v.is_int();
        case Genre::Textes:
            // all_of is true for an empty array, so [] passes here. That suits contexts; empty
            // zones or too few steps are caught later by BreaksAreUniqueValidAndUsable.
            return v.is_array() && std::all_of(v.as_array().begin(), v.as_array().end(),
                                               [](const Json& e) { return e.is_string() && !e.as_string().empty(); });
        case Genre::Jours:
            if (!v.is_array()) return false;
            for (std::size_t i = 0; i < v.as_array().size(); ++i)
                verifier_objet(v.as_array()[i], SCHEMA_JOUR, ou + " jour " + std::to_string(i));
            // True even if a day failed: verifier_objet has already reported it with its own path,
            // and false would only add a vaguer message.
            return true;
    }
    return false;
}

// A misspelt key or a value of the wrong type would silently read as the
// default: the program would run, without the text the author wrote.
void verifier_objet(const Json& objet, const Schema& schema, const std::string& ou) {
    // ASSERT_TRUE leaves this function only, so the caller goes on to the next element. It must
    // come before as_object(), which the loop calls on the value.
    ASSERT_TRUE(objet.is_object()) << ou;
    std::set<std::string> vues;
    for (const auto& [cle, valeur] : objet.as_object()) {
        // insert() gives false in second when this object has already shown the key.
        EXPECT_TRUE(vues.insert(cle).second) << ou << ": key twice: " << cle;
        const auto it = schema.find(cle);
        if (it == schema.end()) {
            ADD_FAILURE() << ou << ": unknown key " << cle;
            // Without a schema entry there is no kind to check the value against.
            continue;
        }
        EXPECT_TRUE(de_genre(valeur, it->second, ou + " " + cle)) << ou << ": " << cle << " of the wrong type or empty";
    }
}

// Returns the array even when some of its objects failed their checks, and an empty one when the
// file can't be read, parsed or isn't an array. It uses EXPECT with explicit returns because the
// ASSERT macros need a function returning void.
Json::Array lire_strict(std::string_view nom, const Schema& schema) {
    const auto texte = lire_fichier(CONTENUS / nom);
    EXPECT_TRUE(texte) << nom;
    if (!texte) return {};
    const auto doc = parse_json(*texte);
    EXPECT_TRUE(doc && doc->is_array()) << nom << " is not a JSON array";
    if (!doc || !doc->is_array()) return {};
    for (std::size_t i = 0; i < doc->as_array().size(); ++i)
        verifier_objet(doc->as_array()[i], schema, std::string(nom) + " #" + std::to_string(i));
    return doc->as_array();
}

// Puts ".en" between stem and extension: "a.json" gives stem "a" and extension ".json", hence
// "a.en.json". A directory in the name would be dropped.
std::string anglais(std::string_view nom) {
    const fs::path p{std::string(nom)};
    return p.stem().string() + ".en" + p.extension().string();
}

// Covers six files, each French file and its English twin. The schemas travel as pointers so the
// pairs don't copy the maps. The final check on emptiness also catches a well-formed file that
// holds [].
TEST(Contenus, EveryFileParsesWithKnownKeysOfTheRightType) {
    for (const auto& [nom, schema] :
         {std::pair{FICHIER_PAUSES, &SCHEMA_PAUSE}, std::pair{FICHIER_CONSEILS, &SCHEMA_CONSEIL},
          std::pair{FICHIER_PROGRAMMES, &SCHEMA_PROGRAMME}}) {
        for (const std::string& fichier : {std::string(nom), anglais(nom)}) {
            SCOPED_TRACE(fichier);
            EXPECT_FALSE(lire_strict(fichier, *schema).empty());
        }
    }
}

// Every French text of the content as French is printed.
TEST(Contenus, FrenchTypography) {
    // A std::function because the lambda calls itself, through the captured reference. Strings are
    // checked at whatever depth they lie; keys are not checked, they only extend the path shown in
    // a failure.
    const std::function<void(const Json&, const std::string&)> lire = [&](const Json& v, const std::string& ou) {
        if (v.is_string())
            for (const std::string& faute : test::fautes_typographie(v.as_string())) ADD_FAILURE() << ou << ": " << faute;
        if (v.is_array())
            for (std::size_t i = 0; i < v.as_array().size(); ++i) lire(v.as_array()[i], ou + " #" + std::to_string(i));
        if (v.is_object())
            for (const auto& [cle, valeur] : v.as_object()) lire(valeur, ou + " " + cle);
    };
    // Walks the raw JSON rather than the loaded records, so a text is reached whatever its key.
    // The English files are left out because the rules are those of French.
    for (const std::string_view nom : {FICHIER_PAUSES, FICHIER_CONSEILS, FICHIER_PROGRAMMES}) {
        const auto texte = lire_fichier(CONTENUS / nom);
        ASSERT_TRUE(texte) << nom;
        const auto doc = parse_json(*texte);
        ASSERT_TRUE(doc) << nom;
        lire(*doc, std::string(nom));
    }
}

// Runs each TEST_P below once per language. The content is loaded anew for every test, as a member
// initialiser, so it is ready before the test body starts.
class Langue : public ::testing::TestWithParam<const char*> {
protected:
    Contenus c = load_contenus(CONTENUS, GetParam());
};

TEST_P(Langue, BreaksAreUniqueValidAndUsable) {
    std::set<std::string> ids;
    // operator[] creates a zero for a zone no break has named, so the last loop reports 0 for it
    // instead of missing it.
    std::map<std::string, int> par_zone;
    std::set<std::string> categories;
    const auto zones = zones_etats();
    for (const auto& p : c.pauses) {
        // Must stop the test when it fails, since the next lines dereference the optional. The
        // same holds for category below.
        ASSERT_TRUE(p.id && !p.id->empty());
        SCOPED_TRACE(*p.id);
        EXPECT_TRUE(ids.insert(*p.id).second) << "identifier twice";
        ASSERT_TRUE(p.category);
        EXPECT_TRUE(CATEGORIES.count(*p.category)) << *p.category;
        categories.insert(*p.category);
        EXPECT_FALSE(p.zones.empty());
        for (const auto& z : p.zones) {
            EXPECT_TRUE(zones.count(z)) << z;
            ++par_zone[z];
        }
        EXPECT_FALSE(p.title.empty());
        EXPECT_GE(p.steps.size(), 3u);
        EXPECT_LE(p.steps.size(), 7u);
        // Long enough to do something, short enough to fit a short break.
        EXPECT_GE(p.duration, 40);
        EXPECT_LE(p.duration, 240);
    }
    EXPECT_GE(c.pauses.size(), 30u);
    // The loop showed that no category is unknown; equality adds that none is left without a
    // break.
    EXPECT_EQ(categories, CATEGORIES);
    // Every tile of the question leads to a real choice.
    for (const auto& z : zones) EXPECT_GE(par_zone[z], 3) << z;
}

// A tip is found through its signal, so the test gathers every value that can lead to one: the
// targets of ZONE_VERS_SIGNAL and the contexts, zones and categories of the breaks. A tip whose
// signal is not among them could never be shown.
TEST_P(Langue, EveryTipCanBeChosen) {
    std::set<std::string> signaux;
    for (const auto& zs : ZONE_VERS_SIGNAL) signaux.emplace(zs.signal);
    for (const auto& p : c.pauses) {
        signaux.insert(p.contexts.begin(), p.contexts.end());
        signaux.insert(p.zones.begin(), p.zones.end());
        if (p.category) signaux.insert(*p.category);
    }
    EXPECT_GE(c.conseils.size(), 20u);
    for (const auto& t : c.conseils) {
        SCOPED_TRACE(t.title);
        ASSERT_TRUE(t.signal);
        EXPECT_TRUE(signaux.count(*t.signal)) << "no zone, context or category leads to " << *t.signal;
        EXPECT_FALSE(t.title.empty() || t.texte.empty() || t.geste.empty());
    }
}

// Contexts serve only to find the tips shown with a break: one that no tip
// carries is a misspelling or a promise of tips that do not exist.
TEST_P(Langue, EveryContextLeadsToATip) {
    // The reverse of the previous test: here only the tips supply signals. Tips without a signal
    // are skipped, as EveryTipCanBeChosen already fails on them.
    std::set<std::string> signaux;
    for (const auto& t : c.conseils)
        if (t.signal) signaux.insert(*t.signal);
    for (const auto& p : c.pauses) {
        SCOPED_TRACE(p.id.value_or("?"));
        for (const auto& contexte : p.contexts) EXPECT_TRUE(signaux.count(contexte)) << contexte;
    }
}

// A tip is read during a break: it cannot send the reader to "the next break".
TEST_P(Langue, TipsSpeakToSomeoneAlreadyOnABreak) {
    // The phrases must be in lower case, because the texts are lowered before the search. A
    // language added to the suite needs an entry here too, otherwise at() throws.
    const std::map<std::string, std::vector<std::string>> ailleurs{
        {"fr", {"prochaine pause", "à la pause"}}, {"en", {"next break", "at the break", "at your break"}}};
    auto minuscules = [](std::string s) {
        // The unsigned char parameter matters: the bytes of accented UTF-8 letters may be negative
        // as plain char, which std::tolower doesn't accept.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return s;
    };
    for (const auto& t : c.conseils) {
        SCOPED_TRACE(t.title);
        for (const auto& texte : {t.title, t.texte, t.geste})
            for (const auto& tournure : ailleurs.at(GetParam()))
                EXPECT_EQ(minuscules(texte).find(tournure), std::string::npos) << texte;
    }
}

TEST_P(Langue, ProgrammeDaysNameBreaksOfTheCatalogue) {
    std::set<std::string> ids;
    for (const auto& p : c.pauses) ids.insert(p.id.value_or(""));
    // Stops before front() is called on an empty list at the end of the test.
    ASSERT_FALSE(c.programmes.empty());
    std::set<std::string> programmes;
    for (const auto& prog : c.programmes) {
        SCOPED_TRACE(prog.id);
        EXPECT_FALSE(prog.id.empty());
        EXPECT_TRUE(programmes.insert(prog.id).second);
        for (std::size_t i = 0; i < prog.days.size(); ++i) {
            const auto& jour = prog.days[i];
            // Day numbers start at 1 and follow the order of the file without gaps: the record at
            // index 0 carries 1, the one at index 6 carries 7.
            EXPECT_EQ(jour.day, static_cast<std::int64_t>(i + 1));
            ASSERT_TRUE(jour.pause_principale);
            EXPECT_TRUE(ids.count(*jour.pause_principale)) << *jour.pause_principale;
            EXPECT_FALSE(jour.theme.empty() || jour.phrase.empty() || jour.mini_exercice.empty());
        }
    }
    EXPECT_EQ(c.programmes.front().days.size(), 7u);  // the card's texts announce seven days
}

INSTANTIATE_TEST_SUITE_P(Contenus, Langue, ::testing::Values("fr", "en"));

// Records are compared by position, so both files must keep the same order. Each ASSERT on a size
// guards the indexing that follows it. Identifiers, zones and other data must be equal, while for
// translated text only the number of steps and the presence of optional fields are compared, and a
// few texts must differ.
TEST(Contenus, FrenchAndEnglishHoldTheSameContent) {
    const auto fr = load_contenus(CONTENUS, "fr");
    const auto en = load_contenus(CONTENUS, "en");
    ASSERT_EQ(fr.pauses.size(), en.pauses.size());
    for (std::size_t i = 0; i < fr.pauses.size(); ++i) {
        const auto& a = fr.pauses[i];
        const auto& b = en.pauses[i];
        SCOPED_TRACE(a.id.value_or("?"));
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.category, b.category);
        EXPECT_EQ(a.duration, b.duration);
        EXPECT_EQ(a.zones, b.zones);
        EXPECT_EQ(a.contexts, b.contexts);
        EXPECT_EQ(a.steps.size(), b.steps.size());
        EXPECT_NE(a.title, b.title);  // translated, not copied
        // Pointers to members let one check serve four optional texts: each is filled in both
        // languages or empty in both.
        for (auto champ : {&Pause::quote, &Pause::securite, &Pause::autrement, &Pause::source})
            EXPECT_EQ((a.*champ).empty(), (b.*champ).empty());
    }
    // Tips carry no id: they line up by position.
    ASSERT_EQ(fr.conseils.size(), en.conseils.size());
    for (std::size_t i = 0; i < fr.conseils.size(); ++i) {
        SCOPED_TRACE(fr.conseils[i].title);
        EXPECT_EQ(fr.conseils[i].signal, en.conseils[i].signal);
        EXPECT_NE(fr.conseils[i].texte, en.conseils[i].texte);
    }
    ASSERT_EQ(fr.programmes.size(), en.programmes.size());
    for (std::size_t i = 0; i < fr.programmes.size(); ++i) {
        EXPECT_EQ(fr.programmes[i].id, en.programmes[i].id);
        ASSERT_EQ(fr.programmes[i].days.size(), en.programmes[i].days.size());
        for (std::size_t j = 0; j < fr.programmes[i].days.size(); ++j) {
            EXPECT_EQ(fr.programmes[i].days[j].day, en.programmes[i].days[j].day);
            EXPECT_EQ(fr.programmes[i].days[j].pause_principale, en.programmes[i].days[j].pause_principale);
        }
    }
}

// Width and height from a PNG header; nothing when the file is not a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> taille_png(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Room for the 8-byte signature, the length and type of the first chunk (4 bytes each), then
    // width and height (4 bytes each): 24 in all.
    std::array<unsigned char, 24> tete{};
    // A missing file and one shorter than 24 bytes both fail here.
    if (!in.read(reinterpret_cast<char*>(tete.data()), tete.size())) return std::nullopt;
    constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(SIGNATURE.begin(), SIGNATURE.end(), tete.begin())) return std::nullopt;
    if (std::string(tete.begin() + 12, tete.begin() + 16) != "IHDR") return std::nullopt;
    // PNG integers are big-endian: the bytes 0, 0, 2, 0 give 2 << 8 = 512. The cast comes before
    // the shift so that a first byte of 0x80 or more doesn't overflow a signed int.
    auto lire = [&](std::size_t i) {
        return std::uint32_t(tete[i]) << 24 | std::uint32_t(tete[i + 1]) << 16 | std::uint32_t(tete[i + 2]) << 8 |
               std::uint32_t(tete[i + 3]);
    };
    return std::pair{lire(16), lire(20)};
}

// Works in both directions: each day of the first programme must lead to a double-size picture,
// then each file in the folder must belong to a break and have its partner.
TEST(Contenus, IllustrationsAreSquarePairsNamedAfterBreaks) {
    const auto fr = load_contenus(CONTENUS, "fr");
    std::set<std::string> ids;
    for (const auto& p : fr.pauses) ids.insert(p.id.value_or(""));
    for (const auto& jour : fr.programmes.front().days) {
        const auto chemin = chemin_illustration(CONTENUS, jour.pause_principale.value_or(""));
        ASSERT_TRUE(chemin) << "no picture for " << jour.pause_principale.value_or("?");
        EXPECT_EQ(chemin->filename().string(), *jour.pause_principale + "@2x.png");
    }
    // The order of a directory listing is unspecified, so each file looks up its partner by itself
    // and a complete pair is checked from both sides.
    for (const auto& e : fs::directory_iterator(CONTENUS / "illustrations")) {
        const std::string nom = e.path().filename().string();
        SCOPED_TRACE(nom);
        ASSERT_TRUE(nom.ends_with(".png"));
        const bool double_taille = nom.ends_with("@2x.png");
        const std::string id = nom.substr(0, nom.size() - (double_taille ? 7 : 4));
        EXPECT_TRUE(ids.count(id)) << "no break " << id;
        const auto taille = taille_png(e.path());
        ASSERT_TRUE(taille);
        EXPECT_EQ(taille->first, taille->second);
        const fs::path paire = CONTENUS / "illustrations" / (id + (double_taille ? ".png" : "@2x.png"));
        const auto autre = taille_png(paire);
        ASSERT_TRUE(autre) << paire;
        // Puts the double-size width on the left whichever file is being visited: 512 must equal 2
        // * 256. Widths are enough, since each file is checked to be square on its own turn.
        EXPECT_EQ(double_taille ? taille->first : autre->first, 2 * (double_taille ? autre->first : taille->first));
    }
}

}  // namespace
}  // namespace korvel
