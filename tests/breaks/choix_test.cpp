#include "breaks/choix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "support/fuseau.h"

namespace korvel {
namespace {

using test::Fuseau;

constexpr double SAMEDI_14_JUIN_9H = 1749884400;      // 2025-06-14 09:00, Paris
constexpr double SAMEDI_14_JUIN_23H59 = 1749938399;   // 2025-06-14 23:59:59
constexpr double DIMANCHE_15_JUIN_0H00 = 1749938401;  // 2025-06-15 00:00:01

Pause pause(std::string id, std::string categorie, std::vector<std::string> zones,
            std::vector<std::string> contextes = {}) {
    Pause p;
    p.id = std::move(id);
    p.category = std::move(categorie);
    p.zones = std::move(zones);
    p.contexts = std::move(contextes);
    return p;
}

EntreeJournal entree(std::string date, std::string pause_id, std::string ressenti = "") {
    EntreeJournal e;
    e.date = std::move(date);
    e.type = "short";
    e.pause_id = std::move(pause_id);
    e.ressenti = std::move(ressenti);
    return e;
}

// Always the same number.
Aleatoire fixe(double u) {
    return [u] { return u; };
}

// The given numbers in turn, then the last one again.
Aleatoire suite(std::vector<double> valeurs) {
    return [valeurs = std::move(valeurs), i = std::size_t{0}]() mutable {
        return valeurs[std::min(i++, valeurs.size() - 1)];
    };
}

// A seeded generator, for the draws over many trials.
Aleatoire graine(unsigned g) {
    return
        [gen = std::mt19937_64(g), d = std::uniform_real_distribution<double>(0.0, 1.0)]() mutable { return d(gen); };
}

std::string id_de(const Pause* p) { return p ? p->id.value_or("(sans id)") : "(rien)"; }

TEST(Scores, AddTheFeelingsOfTheWholeJournal) {
    const std::vector<EntreeJournal> journal{
        entree("2025-06-01", "a", "mieux"),      entree("2025-06-02", "a", "mieux"),
        entree("2025-06-14", "a", "moins_bien"), entree("2024-01-01", "b", "moins_bien"),
        entree("2025-06-03", "b", "moins_bien"), entree("2025-06-04", "b", "moins_bien"),
        entree("2025-06-05", "c", "pareil"),     entree("2025-06-05", "d"),
        entree("2025-06-05", "d", "super"),      entree("2025-06-05", "", "mieux"),
        entree("2025-06-05", "e", "Mieux"),
    };
    const Scores attendu{{"a", 2}, {"b", -6}, {"c", 0}};
    EXPECT_EQ(score_pauses(journal), attendu);
    EXPECT_TRUE(score_pauses({}).empty());
}

TEST(Candidats, ForAZone) {
    const std::vector<Pause> pauses{pause("y1", "yeux", {"yeux"}), pause("n1", "corps", {"nuque", "dos"}),
                                    pause("y2", "yeux", {"moral", "yeux"}), pause("s", "mental", {})};
    const std::map<std::string, std::vector<std::string>> cas{
        {"yeux", {"y1", "y2"}},
        {"dos", {"n1"}},
        {"poignets", {"y1", "n1", "y2", "s"}},  // nobody serves it: everybody
        {"", {"y1", "n1", "y2", "s"}},
    };
    for (const auto& [zone, attendu] : cas) {
        SCOPED_TRACE(zone);
        std::vector<std::string> ids;
        for (const Pause* p : pauses_pour_zone(pauses, zone)) ids.push_back(id_de(p));
        EXPECT_EQ(ids, attendu);
    }
}

// Weights 5 (score +2), 3 (never rated) and 1 (score -6): the draw splits [0, 1) into 5/9, 3/9 and 1/9.
TEST(Tirage, FollowsTheWeights) {
    const std::vector<Pause> pauses{pause("aime", "", {}), pause("neutre", "", {}), pause("evite", "", {})};
    const std::vector<const Pause*> candidats{&pauses[0], &pauses[1], &pauses[2]};
    const Scores scores{{"aime", 2}, {"evite", -6}};
    const std::vector<std::pair<double, std::string>> cas{
        {0.0, "aime"},    {0.555, "aime"},    {0.556, "neutre"}, {0.888, "neutre"},
        {0.889, "evite"}, {0.99999, "evite"}, {1.0, "evite"},    {-0.5, "aime"},
    };
    for (const auto& [u, attendu] : cas) {
        SCOPED_TRACE(u);
        EXPECT_EQ(id_de(tirage_pondere(candidats, nullptr, scores, fixe(u))), attendu);
    }
    EXPECT_EQ(tirage_pondere({}, nullptr, scores, fixe(0.5)), nullptr);
}

TEST(Tirage, AvoidsTheBreakOnScreenWhenAnotherExists) {
    std::vector<Pause> pauses{pause("a", "", {}), pause("b", "", {}), pause("a", "", {}), pause("", "", {})};
    pauses[3].id.reset();
    const Pause courante = pauses[0];  // a copy, as the panel keeps it
    for (double u : {0.0, 0.3, 0.6, 0.99}) {
        SCOPED_TRACE(u);
        EXPECT_EQ(id_de(tirage_pondere({&pauses[0], &pauses[1], &pauses[2]}, &courante, {}, fixe(u))), "b");
        EXPECT_EQ(id_de(tirage_pondere({&pauses[0], &pauses[2]}, &courante, {}, fixe(u))), "a");
        EXPECT_EQ(id_de(tirage_pondere({&pauses[0]}, &courante, {}, fixe(u))), "a");
        EXPECT_EQ(id_de(tirage_pondere({&pauses[0], &pauses[3]}, &pauses[3], {}, fixe(u))), "a");
    }
}

// Many draws: each break comes out in proportion to its weight. The seed is
// fixed, so the test is repeatable; the bound is the chi-squared value that a
// fair draw exceeds once in a thousand.
TEST(Tirage, ProportionalToTheWeightsOverManyDraws) {
    const std::vector<Pause> pauses{pause("p1", "", {}), pause("p3", "", {}), pause("p5", "", {}), pause("p9", "", {})};
    const std::vector<const Pause*> candidats{&pauses[0], &pauses[1], &pauses[2], &pauses[3]};
    const Scores scores{{"p1", -4}, {"p5", 2}, {"p9", 6}};
    const std::map<std::string, double> poids{{"p1", 1}, {"p3", 3}, {"p5", 5}, {"p9", 9}};
    constexpr int N = 180'000;
    std::map<std::string, int> vus;
    const Aleatoire alea = graine(20250614);
    for (int i = 0; i < N; ++i) ++vus[id_de(tirage_pondere(candidats, nullptr, scores, alea))];
    double chi2 = 0;
    for (const auto& [id, w] : poids) {
        const double attendu = N * w / 18.0;
        chi2 += (vus[id] - attendu) * (vus[id] - attendu) / attendu;
        EXPECT_NEAR(vus[id] / double(N), w / 18.0, 0.005) << id;
    }
    EXPECT_LT(chi2, 16.27);  // 3 degrees of freedom, p = 0.001
}

TEST(Tirage, TheSystemSourceStaysInTheUnitInterval) {
    const Aleatoire alea = alea_systeme();
    std::set<double> vus;
    for (int i = 0; i < 10'000; ++i) {
        const double u = alea();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        vus.insert(u);
    }
    EXPECT_GT(vus.size(), 9'900u);  // a new number at each call
}

class ChoixPause : public ::testing::Test {
protected:
    Fuseau paris{test::PARIS};
    std::vector<Pause> pauses{
        pause("yeux-loin", "yeux", {"yeux"}),       pause("yeux-paumes", "yeux", {"yeux"}),
        pause("nuque-menton", "corps", {"nuque"}),  pause("respirer", "mental", {"tete", "moral"}),
        pause("programme", "energie", {"energie"}),
    };
    std::vector<Programme> programmes{{"semaine", "Semaine", {Jour{1, "", "", "", "programme"}}}};
    std::vector<EntreeJournal> journal;
    Config cfg = [] {
        Config c;
        c.set(cles::programme_id, "semaine");
        c.set(cles::programme_debut, "2025-06-14");
        return c;
    }();

    std::string choisir(std::optional<std::string> etat, double u, const Pause* courante = nullptr) {
        return id_de(
            choisir_pause({pauses, programmes, journal, cfg, std::move(etat), courante, SAMEDI_14_JUIN_9H, fixe(u)}));
    }
    // Every break that some draw can give.
    std::set<std::string> possibles(std::optional<std::string> etat, const Pause* courante = nullptr) {
        std::set<std::string> ids;
        for (int i = 0; i < 100; ++i) ids.insert(choisir(etat, i / 100.0, courante));
        return ids;
    }
};

TEST_F(ChoixPause, EmptyCatalogueGivesNothing) {
    pauses.clear();
    EXPECT_EQ(choisir(std::nullopt, 0.5), "(rien)");
}

TEST_F(ChoixPause, AZoneDrawsAmongItsBreaksWhateverTheProgrammeOrCategory) {
    cfg.set(cles::pause_categorie, "mental");
    EXPECT_EQ(possibles("yeux"), (std::set<std::string>{"yeux-loin", "yeux-paumes"}));
    EXPECT_EQ(possibles("moral"), (std::set<std::string>{"respirer"}));
    // Nobody serves the back: the whole catalogue.
    EXPECT_EQ(possibles("dos").size(), pauses.size());
}

TEST_F(ChoixPause, TheDayBreakComesFirstUntilTodaysJournalHasIt) {
    journal.push_back(entree("2025-06-13", "programme", "moins_bien"));  // seen yesterday: still today's break
    for (const auto& etat : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        SCOPED_TRACE(etat ? "je vais bien" : "pas de réponse");
        EXPECT_EQ(possibles(etat), std::set<std::string>{"programme"});
    }
    journal.push_back(entree("2025-06-14", "programme"));
    EXPECT_EQ(possibles(std::nullopt).size(), pauses.size());
}

TEST_F(ChoixPause, TheDayBreakIsNotForcedOverItself) {
    // "Une autre" while the day's break is on screen gives another one.
    const Pause courante = pauses[4];
    const auto ids = possibles(std::nullopt, &courante);
    EXPECT_EQ(ids.count("programme"), 0u);
    EXPECT_EQ(ids.size(), pauses.size() - 1);
    // A new break phase (nothing on screen) proposes it again.
    EXPECT_EQ(choisir(std::nullopt, 0.0), "programme");
}

TEST_F(ChoixPause, ACategoryReplacesTheProgramme) {
    cfg.set(cles::pause_categorie, "yeux");
    EXPECT_EQ(possibles(std::nullopt), (std::set<std::string>{"yeux-loin", "yeux-paumes"}));
    cfg.set(cles::pause_categorie, "emotionnel");  // no break of that category: all of them
    EXPECT_EQ(possibles(std::nullopt).size(), pauses.size());
    cfg.set(cles::pause_categorie, 4);  // unreadable: "auto"
    EXPECT_EQ(possibles(std::nullopt), std::set<std::string>{"programme"});
}

TEST_F(ChoixPause, WithoutProgrammeEveryBreakCanComeAndTheOneOnScreenIsAvoided) {
    cfg = Config();
    EXPECT_EQ(possibles(std::nullopt).size(), pauses.size());
    const Pause courante = pauses[0];
    EXPECT_EQ(possibles("yeux", &courante), std::set<std::string>{"yeux-paumes"});
    pauses.resize(1);
    EXPECT_EQ(possibles(std::nullopt, &courante), std::set<std::string>{"yeux-loin"});
}

TEST_F(ChoixPause, FeelingsMoveTheOdds) {
    cfg = Config();
    pauses.resize(2);
    // yeux-loin weighs 1, yeux-paumes 5: a sixth of the interval.
    for (int i = 0; i < 3; ++i) journal.push_back(entree("2025-06-01", "yeux-loin", "moins_bien"));
    journal.push_back(entree("2025-06-01", "yeux-paumes", "mieux"));
    EXPECT_EQ(choisir(std::nullopt, 0.16), "yeux-loin");
    EXPECT_EQ(choisir(std::nullopt, 0.17), "yeux-paumes");
}

// Exercises longer than the break give way to those that fit, in every branch
// of the choice, and only when one fits.
TEST_F(ChoixPause, ABreakTooShortForAnExerciseOffersTheOnesThatFit) {
    pauses[0].duration = 150;  // yeux-loin
    pauses[1].duration = 60;   // yeux-paumes
    pauses[4].duration = 120;  // programme, the day's break
    const struct {
        const char* nom;
        std::optional<std::string> etat;
        double duree;
        std::set<std::string> attendus;
    } cas[] = {
        {"a zone, one fits", "yeux", 60, {"yeux-paumes"}},
        {"a zone, both fit", "yeux", 150, {"yeux-loin", "yeux-paumes"}},
        {"a zone, none fits", "yeux", 30, {"yeux-loin", "yeux-paumes"}},
        {"the day's break fits", std::nullopt, 120, {"programme"}},
        {"the day's break waits for a longer break", std::nullopt, 90,
         {"yeux-paumes", "nuque-menton", "respirer"}},
        {"no length known", std::nullopt, 0, {"programme"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::set<std::string> ids;
        for (int i = 0; i < 100; ++i) {
            const Aleatoire alea = fixe(i / 100.0);
            ids.insert(id_de(choisir_pause({.pauses = pauses,
                                            .programmes = programmes,
                                            .historique = journal,
                                            .cfg = cfg,
                                            .etat_choisi = c.etat,
                                            .maintenant = SAMEDI_14_JUIN_9H,
                                            .alea = alea,
                                            .duree_pause = c.duree})));
        }
        EXPECT_EQ(ids, c.attendus);
    }
}

TEST(VueAujourdhui, ComparesWithTheLocalDate) {
    Fuseau paris(test::PARIS);
    const std::vector<EntreeJournal> journal{entree("2025-06-13", "a"), entree("2025-06-14", "b"),
                                             entree("2025-06-15", "c")};
    const std::vector<std::tuple<std::string, double, bool>> cas{
        {"a", SAMEDI_14_JUIN_9H, false},     {"b", SAMEDI_14_JUIN_9H, true},     {"b", SAMEDI_14_JUIN_23H59, true},
        {"b", DIMANCHE_15_JUIN_0H00, false}, {"c", DIMANCHE_15_JUIN_0H00, true}, {"z", SAMEDI_14_JUIN_9H, false},
    };
    for (const auto& [id, instant, attendu] : cas) {
        SCOPED_TRACE(id + " " + std::to_string(instant));
        EXPECT_EQ(pause_vue_aujourdhui(journal, id, instant), attendu);
    }
}

class ChoixConseil : public ::testing::Test {
protected:
    std::vector<Conseil> conseils{
        {"yeux", "yeux 1", "", ""},     {"yeux", "yeux 2", "", ""}, {"tension", "tension", "", ""},
        {"clavier", "clavier", "", ""}, {"corps", "corps", "", ""}, {std::nullopt, "sans signal", "", ""},
        {"moral", "moral", "", ""},
    };
    Config cfg;
    Pause poignets = pause("p", "corps", {"poignets"}, {"clavier"});

    std::set<std::string> possibles(const Pause& p, std::optional<std::string> etat) {
        std::set<std::string> titres;
        for (int i = 0; i < 100; ++i) {
            const auto c = choisir_conseil(conseils, p, cfg, etat, fixe(i / 100.0));
            titres.insert(c ? c->title : "(rien)");
        }
        return titres;
    }
};

TEST_F(ChoixConseil, AZoneIsEchoedByItsSignal) {
    EXPECT_EQ(possibles(poignets, "yeux"), (std::set<std::string>{"yeux 1", "yeux 2"}));
    EXPECT_EQ(possibles(poignets, "poignets"), std::set<std::string>{"tension"});
    // Zones without a signal: tips without one.
    EXPECT_EQ(possibles(poignets, "energie"), std::set<std::string>{"sans signal"});
    // No tip for the zone: the tips near the break.
    EXPECT_EQ(possibles(poignets, "tete"), (std::set<std::string>{"clavier", "corps"}));
}

TEST_F(ChoixConseil, WithoutAZoneTheBreakDecides) {
    for (const auto& etat : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        EXPECT_EQ(possibles(poignets, etat), (std::set<std::string>{"clavier", "corps"}));
    }
    EXPECT_EQ(possibles(pause("m", "mental", {"moral"}), std::nullopt), std::set<std::string>{"moral"});
    Pause sans_categorie = pause("s", "", {"yeux"});
    sans_categorie.category.reset();
    EXPECT_EQ(possibles(sans_categorie, std::nullopt), (std::set<std::string>{"yeux 1", "yeux 2", "sans signal"}));
    // Nothing near: any tip.
    EXPECT_EQ(possibles(pause("x", "emotionnel", {}), std::nullopt).size(), conseils.size());
}

TEST_F(ChoixConseil, NoTipsNoTip) {
    conseils.clear();
    EXPECT_EQ(possibles(poignets, "yeux"), std::set<std::string>{"(rien)"});
}

TEST_F(ChoixConseil, WaterRemindersTakeTheTipsPlace) {
    cfg.set(cles::hydratation, true);
    const auto premier = choisir_conseil(conseils, poignets, cfg, "yeux", suite({0.339, 0.0}));
    ASSERT_TRUE(premier);
    EXPECT_EQ(*premier, (Conseil{"eau", "Un verre d'eau",
                                 "Profite d'être debout pour aller le remplir. La soif arrive après le manque, pas "
                                 "avant.",
                                 ""}));
    const auto dernier = choisir_conseil({}, poignets, cfg, std::nullopt, suite({0.0, 0.9999}));
    ASSERT_TRUE(dernier);
    EXPECT_EQ(dernier->title, "Un verre, deux minutes");
    EXPECT_EQ(dernier->texte, "Le temps d'aller le chercher et de revenir, la pause est faite.");
    const auto conseil = choisir_conseil(conseils, poignets, cfg, "yeux", suite({0.34, 0.0}));
    ASSERT_TRUE(conseil);
    EXPECT_EQ(conseil->title, "yeux 1");
    EXPECT_FALSE(choisir_conseil({}, poignets, cfg, std::nullopt, fixe(0.5)));
}

// About one tip in three is a water reminder, even without a tip file, and
// the six reminders come out evenly.
TEST_F(ChoixConseil, WaterRemindersOverManyBreaks) {
    cfg.set(cles::hydratation, true);
    constexpr int N = 60'000;
    std::map<std::string, int> rappels;
    int eau = 0;
    const Aleatoire alea = graine(7);
    for (int i = 0; i < N; ++i) {
        const auto c = choisir_conseil({}, poignets, cfg, std::nullopt, alea);
        if (!c) continue;
        ++eau;
        ++rappels[c->title];
    }
    EXPECT_NEAR(eau / double(N), CHANCE_RAPPEL_EAU, 0.01);
    ASSERT_EQ(rappels.size(), RAPPELS_EAU.size());
    double chi2 = 0;
    for (const auto& [titre, n] : rappels) chi2 += (n - eau / 6.0) * (n - eau / 6.0) / (eau / 6.0);
    EXPECT_LT(chi2, 20.52);  // 5 degrees of freedom, p = 0.001
}

TEST(DemanderEtat, OnlyForLongBreaksWithAChoice) {
    Config non;
    non.set(cles::demander_etat, false);
    Config illisible;
    illisible.set(cles::demander_etat, "oui");  // unreadable: the default, on
    const std::vector<std::tuple<const Config*, double, std::size_t, bool>> cas{
        {&illisible, 120, 2, true},  {&illisible, 119.9, 37, false}, {&illisible, 60, 37, false},
        {&illisible, 900, 1, false}, {&non, 900, 37, false},
    };
    for (const auto& [cfg, total, nb, attendu] : cas) {
        SCOPED_TRACE(std::to_string(total) + " " + std::to_string(nb));
        EXPECT_EQ(demander_etat(*cfg, total, nb), attendu);
    }
}

}  // namespace
}  // namespace korvel
