#include "core/couleurs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "storage/fichier_config.h"

namespace korvel {
namespace {

const std::string BLANC{ENCRE_CLAIRE};
const std::string SOMBRE{ENCRE_SOMBRE};

TEST(Couleurs, AccentsTakeTheInkOfTheirTheme) {
    for (const auto& [phase, c] : PHASE_COLORS()) EXPECT_EQ(encre_sur(c), SOMBRE) << phase << " " << c;
    for (const auto& [phase, c] : PHASE_COLORS_LIGHT()) EXPECT_EQ(encre_sur(c), BLANC) << phase << " " << c;
    EXPECT_EQ(PHASE_COLORS().size(), 5u);
    EXPECT_EQ(PHASE_COLORS_LIGHT().size(), 5u);
}

TEST(Couleurs, InkOnEverySwatch) {
    // The ink column of the swatch table, in order.
    const std::array<std::string_view, 14> encres = {
        ENCRE_CLAIRE, ENCRE_CLAIRE, ENCRE_SOMBRE, ENCRE_SOMBRE, ENCRE_CLAIRE, ENCRE_SOMBRE, ENCRE_SOMBRE,
        ENCRE_CLAIRE, ENCRE_CLAIRE, ENCRE_SOMBRE, ENCRE_CLAIRE, ENCRE_CLAIRE, ENCRE_CLAIRE, ENCRE_CLAIRE,
    };
    for (std::size_t i = 0; i < NUANCIER.size(); ++i) EXPECT_EQ(encre_sur(NUANCIER[i]), encres[i]) << NUANCIER[i];
    EXPECT_EQ(encre_sur("#000000"), BLANC);
    EXPECT_EQ(encre_sur("#ffffff"), SOMBRE);
}

TEST(Couleurs, NearTieOnTheGreenSwatchGoesToWhite) {
    const struct {
        std::string_view fond;
        double clair, sombre;
        std::string_view encre;
    } cas[] = {{"#3f8f1f", 4.07, 4.06, ENCRE_CLAIRE}, {"#0d8fa8", 3.81, 4.34, ENCRE_SOMBRE}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fond);
        EXPECT_NEAR(contraste(c.fond, ENCRE_CLAIRE), c.clair, 0.006);
        EXPECT_NEAR(contraste(c.fond, ENCRE_SOMBRE), c.sombre, 0.006);
        EXPECT_EQ(encre_sur(c.fond), c.encre);
    }
    EXPECT_DOUBLE_EQ(contraste("#000000", "#ffffff"), 21.0);
    EXPECT_DOUBLE_EQ(contraste("#ffffff", "#000000"), 21.0) << "the order does not matter";
}

TEST(Couleurs, Luminance) {
    EXPECT_DOUBLE_EQ(luminance("#000000"), 0.0);
    EXPECT_DOUBLE_EQ(luminance("#ffffff"), 1.0);
    EXPECT_DOUBLE_EQ(luminance("#FFFFFF"), 1.0);
    EXPECT_NEAR(luminance("#ff0000"), 0.2126, 1e-12);
    EXPECT_NEAR(luminance("#808080"), 0.2158605, 1e-6);
    // Channels at or below 0.04045 are on the straight part of the curve.
    EXPECT_NEAR(luminance("#0a0000"), 0.2126 * (10 / 255.0) / 12.92, 1e-12);
}

TEST(Couleurs, BlendAndLighten) {
    const struct {
        std::string resultat, attendu;
    } cas[] = {
        {melange_hex("#000000", "#ffffff", 0.5), "#808080"},  // 127.5 goes to the even 128
        {melange_hex("#000000", "#030303", 0.5), "#020202"},  // 1.5 goes to 2
        {melange_hex("#000000", "#050505", 0.5), "#020202"},  // 2.5 goes to 2
        {melange_hex("#ABCDEF", "#000000", 0), "#abcdef"},
        {melange_hex("#000000", "#ABCDEF", 1), "#abcdef"},
        {melange_hex("#222941", "#34c759", 0.25), "#265047"},  // 38.5 and 80.5 both go down
        {eclaircir("#ff7d63", 0.5), "#ffbeb1"},
        {eclaircir("#FF7D63", 0), "#ff7d63"},
        {eclaircir("#123456", 1), "#ffffff"},
    };
    for (const auto& c : cas) EXPECT_EQ(c.resultat, c.attendu);
}

TEST(Couleurs, UnreadableColoursCountAsBlack) {
    EXPECT_EQ(melange_hex("#zzzzzz", "#ffffff", 0), "#000000");
    EXPECT_EQ(melange_hex("", "#ffffff", 0.5), "#808080");
    EXPECT_EQ(eclaircir("#ff", 0), "#ff0000");
    EXPECT_EQ(encre_sur("#zz"), BLANC);
    // A fraction beyond 0..1 is not clamped, but the result stays a colour.
    EXPECT_EQ(melange_hex("#000000", "#ffffff", 2), "#ffffff");
}

TEST(Couleurs, BuiltInPhaseAccents) {
    const struct {
        std::string_view theme, phase, attendu;
    } cas[] = {
        {"dark", "work", "#ff7d63"},    {"dark", "short", "#3ddba0"},     {"dark", "long", "#6aa6ff"},
        {"dark", "attente", "#8f9cb8"}, {"dark", "dej", "#c58cff"},       {"light", "work", "#cc3712"},
        {"light", "short", "#0a7d5b"},  {"light", "long", "#1966e7"},     {"light", "attente", "#626d87"},
        {"light", "dej", "#8a3af0"},    {"sepia", "work", "#ff7d63"},  // any name but light is dark
        {"", "dej", "#c58cff"},         {"light", "inconnue", "#626d87"},
    };
    for (const auto& c : cas) EXPECT_EQ(couleur_phase(c.theme, c.phase), c.attendu) << c.theme << "/" << c.phase;
}

TEST(Couleurs, CustomPhaseColours) {
    Config cfg;
    cfg.set(cles::couleurs_phases, Json(Json::Object{
                                   {"work", "#ABCDEF"},
                                   {"short", "red"},
                                   {"long", "#abc"},
                                   {"dej", 12},
                                   {"attente", "#zzzzzz"},
                               }));
    const struct {
        std::string_view theme, phase, attendu;
    } cas[] = {
        {"light", "work", "#ABCDEF"},  {"dark", "work", "#ABCDEF"},  // one map for both themes, case kept
        {"light", "short", "#0a7d5b"}, {"dark", "long", "#6aa6ff"},
        {"light", "dej", "#8a3af0"},   {"dark", "attente", "#zzzzzz"},  // the digits themselves are not checked
    };
    for (const auto& c : cas) EXPECT_EQ(couleur_phase(c.theme, c.phase, &cfg), c.attendu) << c.theme << "/" << c.phase;
    EXPECT_EQ(couleur_phase("light", "work"), "#cc3712") << "no record, no custom colour";
    const Config defauts;
    EXPECT_EQ(couleur_phase("light", "work", &defauts), "#cc3712") << "an empty map";

    cfg.set(cles::couleurs_phases, Json("#ABCDEF"));  // not a map at all
    EXPECT_EQ(couleur_phase("dark", "work", &cfg), "#ff7d63");
    cfg.set(cles::couleurs_phases, Json(Json::Object{{"work", "#111111"}, {"work", "#222222"}}));
    EXPECT_EQ(couleur_phase("dark", "work", &cfg), "#222222") << "the last of duplicates, as JSON readers keep it";
}

TEST(Couleurs, PalettesAndSwatches) {
    EXPECT_EQ(palette_du_theme("light").bg, "#f2f4f8");
    EXPECT_EQ(palette_du_theme("dark").card, "#171c2c");
    EXPECT_EQ(palette_du_theme("autre"), THEMES().at("dark"));
    EXPECT_EQ(*couleur_du_role(THEMES().at("light"), "separator"), "#dfe3ec");
    EXPECT_EQ(couleur_du_role(THEMES().at("light"), "accent"), nullptr);
    // Only swatch 13 repeats a built-in accent (the light theme's lunch colour).
    for (std::size_t i = 0; i < NUANCIER.size(); ++i) {
        bool accent = false;
        for (const auto* table : {&PHASE_COLORS(), &PHASE_COLORS_LIGHT()})
            for (const auto& [phase, c] : *table) accent = accent || c == NUANCIER[i];
        EXPECT_EQ(accent, i == 12) << NUANCIER[i];
    }
}

}  // namespace
}  // namespace korvel
