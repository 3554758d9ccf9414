/*
 * Drives the rhythm functions through a Config alone: a test writes the work, break and cycle
 * keys, calls a function, then reads the keys or the saved list back. Positions in the whole list
 * count the three built-in rhythms first and the saved ones after them, while removing and
 * renaming count saved rhythms only. Each test builds its own Config, but the language is set
 * outside it, so the rail test puts French back once its English checks are done.
 */
#include "core/rythmes.h"

#include <gtest/gtest.h>

#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "storage/texte_json.h"

namespace korvel {
namespace {

std::vector<std::string> noms(const Config& cfg) {
    std::vector<std::string> out;
    for (const auto& r : favoris(cfg)) out.push_back(r.nom);
    return out;
}

TEST(Rythmes, BuiltInListAndCurrentRhythm) {
    Config cfg;
    const auto liste = tous_les_rythmes(cfg);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].cle, "rythme_classique");
    EXPECT_EQ(liste[1].nom, "Deep Work");
    EXPECT_EQ(liste[2].cle, "rythme_journee_douce");
    EXPECT_TRUE(liste[2].fourni);
    EXPECT_EQ(rythme_courant(cfg), 0u);
    // The default work time is 1500 s and a step is one minute, so this gives 1560 s, which no
    // rhythm in the list has: the current rhythm becomes nullopt rather than the nearest one.
    ajuster_rapide(cfg, "work", +1);
    EXPECT_EQ(cfg.entier(cles::work), 1560);
    EXPECT_EQ(rythme_courant(cfg), std::nullopt);
    EXPECT_TRUE(appliquer_rythme(cfg, 1));
    EXPECT_EQ(cfg.entier(cles::work), 3000);
    EXPECT_EQ(cfg.entier(cles::cycles), 3);
    EXPECT_EQ(rythme_courant(cfg), 1u);
    // Position 3 would be the first saved rhythm; with none saved it is past the end and refused.
    EXPECT_FALSE(appliquer_rythme(cfg, 3));
}

TEST(Rythmes, SavingRhythms) {
    Config cfg;
    EXPECT_FALSE(enregistrer_favori(cfg, nom_rythme_enregistre)) << "the built-in numbers are not saved again";
    cfg.set(cles::work, 2100);
    EXPECT_TRUE(enregistrer_favori(cfg, nom_rythme_enregistre));
    EXPECT_FALSE(enregistrer_favori(cfg, nom_rythme_enregistre)) << "saving twice without a change saves once";
    EXPECT_EQ(noms(cfg), std::vector<std::string>{"Mon rythme 1"});
    // The built-in rhythms hold positions 0 to 2, so the first saved one is at 3.
    EXPECT_EQ(rythme_courant(cfg), 3u);
    EXPECT_EQ(dump_json(cfg.brut(cles::favoris)),
              R"([{"work": 2100, "short": 300, "long": 900, "cycles": 4, "nom": "Mon rythme 1"}])");

    // Work goes from 2220 s (i = 2) to 2820 s (i = 12), a new value at each turn, so none is
    // refused as already saved: eleven more rhythms bring the list to 12.
    for (int i = 2; i <= 12; ++i) {
        cfg.set(cles::work, 2100 + 60 * i);
        enregistrer_favori(cfg, nom_rythme_enregistre);
    }
    EXPECT_EQ(favoris(cfg).size(), 12u);
    // One save too many: the list stays at 12, holding numbers 2 to 13.
    cfg.set(cles::work, 600);
    enregistrer_favori(cfg, nom_rythme_enregistre);
    const auto n = noms(cfg);
    ASSERT_EQ(n.size(), 12u);
    EXPECT_EQ(n.front(), "Mon rythme 2") << "the oldest goes first";
    EXPECT_EQ(n.back(), "Mon rythme 13") << "named from the count before the drop";
}

TEST(Rythmes, RemovingAndRenaming) {
    Config cfg;
    // The bare string between the two objects takes no position: "Mon rythme 2" is third in the
    // JSON but at position 1 for the functions, and position 2 is refused.
    cfg.set(cles::favoris, *parse_json(R"([{"work": 60, "short": 60, "long": 60, "cycles": 1, "nom": "Mon rythme 1"}, )"
                                   R"("pas un rythme", {"work": 120, "short": 60, "long": 60, "cycles": 1, "nom": "Mon rythme 2"}])"));
    EXPECT_EQ(noms(cfg), (std::vector<std::string>{"Mon rythme 1", "Mon rythme 2"}));
    EXPECT_FALSE(oublier_favori(cfg, 2));
    EXPECT_TRUE(oublier_favori(cfg, 0));
    EXPECT_EQ(cfg.liste(cles::favoris).size(), 1u) << "what is not a rhythm is dropped at the first change";
    cfg.set(cles::work, 900);
    // The new name comes from the count, 1 + 1 = 2, so it repeats the one already there. Names are
    // not unique; a rhythm is found by its position.
    enregistrer_favori(cfg, nom_rythme_enregistre);
    EXPECT_EQ(noms(cfg), (std::vector<std::string>{"Mon rythme 2", "Mon rythme 2"}));

    // Outer spaces are trimmed before the name is stored or compared, and a name that is already
    // in place counts as no change.
    EXPECT_TRUE(renommer_favori(cfg, 0, "  Matin ☀  "));
    EXPECT_EQ(noms(cfg)[0], "Matin ☀");
    EXPECT_FALSE(renommer_favori(cfg, 0, "   ")) << "an emptied field keeps the last name";
    EXPECT_FALSE(renommer_favori(cfg, 0, "Matin ☀"));
    EXPECT_FALSE(renommer_favori(cfg, 5, "x"));
    EXPECT_EQ(noms(cfg)[0], "Matin ☀");
}

TEST(Rythmes, Rails) {
    // avant and apres are in seconds for durations and plain counts for cycles; pas is in minutes
    // or in cycles. A duration is rounded to whole minutes, moved, then clamped: 9030 s is 150.5
    // min, rounds to 150, and one step down gives 149 min. The INT64 rows check that extreme
    // values end at a bound instead of overflowing.
    const struct {
        const char* nom;
        Cle<TypeCle::Entier> cle;
        long long avant;
        int pas;
        bool rapide;
        long long apres;
    } cas[] = {
        {"150 s shows as 2 min, +1 gives 3 min", cles::work, 150, +1, false, 180},
        {"outside the rail's bounds, one step brings it in", cles::work, 200 * 60, +1, false, 180 * 60},
        {"the quick rail goes further", cles::work, 200 * 60, +1, true, 201 * 60},
        {"lower bound", cles::short_, 60, -5, false, 60},
        {"quick rail on a long break", cles::long_, 115 * 60, +5, true, 120 * 60},
        {"cycles", cles::cycles, 4, +5, false, 9},
        {"cycles clamp", cles::cycles, 12, +1, false, 12},
        {"absurd cycles", cles::cycles, INT64_MAX, +1, false, 12},
        {"absurd negative cycles", cles::cycles, INT64_MIN, -1, false, 1},
        {"absurd duration", cles::work, INT64_MAX, +1, false, 180 * 60},
        {"absurd duration, quick rail", cles::short_, INT64_MIN, -1, true, 60},
        {"halves round to even", cles::work, 150 * 60 + 30, -1, false, 149 * 60},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Config cfg;
        cfg.set(c.cle, c.avant);
        // The true result means the rail was not locked, not that the value moved: 12 cycles plus
        // one stays at 12 and still returns true.
        if (c.rapide)
            ajuster_rapide(cfg, nom_cle(c.cle), c.pas);
        else
            EXPECT_TRUE(ajuster_duree(cfg, c.cle, c.pas, false));
        EXPECT_EQ(cfg.entier(c.cle), c.apres);
    }
    Config cfg;
    EXPECT_FALSE(ajuster_duree(cfg, cles::work, +1, true)) << "locked rails do nothing";
    EXPECT_EQ(cfg.entier(cles::work), 1500);
    ajuster_rapide(cfg, "dej", -1);
    EXPECT_EQ(cfg.entier(cles::work), 1440) << "outside work and breaks the quick rail sets work";
    cfg.set(cles::work, 150);
    EXPECT_EQ(texte_rail(cfg, cles::work), "2 min");
    EXPECT_EQ(texte_rail(cfg, cles::cycles), "4 fois");
    set_langue("en");
    EXPECT_EQ(texte_rail(cfg, cles::cycles), "4 times");
    cfg.set(cles::cycles, 1);
    EXPECT_EQ(texte_rail(cfg, cles::cycles), "once");
    set_langue("fr");
    EXPECT_EQ(minutes_pilule(150), 2);
    // 20 s rounds to 0 min, but a pill shows at least 1.
    EXPECT_EQ(minutes_pilule(20), 1);
}

TEST(Rythmes, PillsFlowInRows) {
    // The result holds the index of the first pill of each row. With 6 between pills, three of 100
    // take 312 of the 368 available; two of 180 take 366, so the third opens a row at index 2.
    EXPECT_EQ(rangees_pilules({100, 100, 100}, 368, 6), (std::vector<std::size_t>{0}));
    EXPECT_EQ(rangees_pilules({180, 180, 180}, 368, 6), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(rangees_pilules({400, 50}, 368, 6), (std::vector<std::size_t>{0, 1})) << "a wide pill alone on its row";
    EXPECT_TRUE(rangees_pilules({}, 368, 6).empty());
}

}  // namespace
}  // namespace korvel
