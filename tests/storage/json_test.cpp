/*
 * Pins the JSON reader and writer by sending values both ways: text is parsed, inspected, written,
 * and parsed again. The main promise is that what the writer produces can be read back, with whole
 * numbers, reals and key order intact. Input that can't be kept exactly enough is refused as a
 * whole, so parse_json returns nothing rather than a partial value.
 */
#include "storage/texte_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace korvel {
namespace {

TEST(Json, RealsAreWrittenAsTheShortestTextThatReadsBack) {
    // A real without a fraction keeps ".0", or it would come back as a whole number. The exponent
    // form starts at 1e16 and below 0.0001, with at least two digits, so 0.00001 gives 1e-05.
    const struct {
        double valeur;
        const char* texte;
    } cas[] = {
        {40.0, "40.0"},       {40.5, "40.5"},         {0.1, "0.1"},
        {-2.0, "-2.0"},       {1e16, "1e+16"},        {1e15, "1000000000000000.0"},
        {0.0001, "0.0001"},   {0.00001, "1e-05"},     {1.5e-7, "1.5e-07"},
        {123.456, "123.456"}, {1e300, "1e+300"},      {-0.0, "-0.0"},
        {2.5e20, "2.5e+20"},  {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        std::string out;
        write_json_real(c.valeur, out);
        EXPECT_EQ(out, c.texte);
        const auto relu = parse_json(out);
        ASSERT_TRUE(relu && relu->is_real());
        // This comparison takes -0.0 and 0.0 as equal; the sign is guarded by the text compared
        // above.
        EXPECT_EQ(relu->as_real(), c.valeur);
    }
}

TEST(Json, KeepsKeyOrderAndTellsWholeNumbersFromReals) {
    const std::string texte = R"({"z": 40, "a": 40.5, "m": [1, 2.0, "x", null, true], "b": {}, "c": []})";
    const auto v = parse_json(texte);
    ASSERT_TRUE(v);
    // The same text must come back, which also shows that 2.0 inside the list has not turned into
    // 2.
    EXPECT_EQ(dump_json(*v), texte);
    EXPECT_TRUE(v->find("z")->is_int());
    EXPECT_TRUE(v->find("a")->is_real());
}

TEST(Json, AsciiStyleEscapesEverythingOutsideAscii) {
    const Json v(Json::Object{{"nom", Json("Journée \"douce\"\n\t\x01 🍵 \x7f")}});
    // The cup lies beyond U+FFFF and needs a surrogate pair. \x7f is escaped here although it is
    // ASCII, while the plain style below leaves it raw; \x01 is escaped in both, as JSON allows no
    // raw control character in a string.
    EXPECT_EQ(dump_json(v, {.ascii = true}),
              R"({"nom": "Journ\u00e9e \"douce\"\n\t\u0001 \ud83c\udf75 \u007f"})");
    EXPECT_EQ(dump_json(v), "{\"nom\": \"Journée \\\"douce\\\"\\n\\t\\u0001 🍵 \x7f\"}");
    const auto relu = parse_json(dump_json(v, {.ascii = true}));
    ASSERT_TRUE(relu);
    EXPECT_EQ(*relu, v);
}

TEST(Json, IndentedStyle) {
    const auto v = parse_json(R"([{"a": 1, "b": [2, 3], "c": {}, "d": []}])");
    ASSERT_TRUE(v);
    // Empty objects and lists stay closed on their line, whatever the indent.
    EXPECT_EQ(dump_json(*v, {.indent = 2}),
              "[\n  {\n    \"a\": 1,\n    \"b\": [\n      2,\n      3\n    ],\n    \"c\": {},\n    \"d\": []\n  }\n]");
}

TEST(Json, RejectsWhatIsNotOneValidDocument) {
    // Text after the value, a trailing comma and a comment are refused, and so is invalid UTF-8,
    // in a key as well as in a value.
    for (const char* texte : {"", "{", "[1, 2", "{\"a\": 1} x", "{\"a\" 1}", "\"\xff\xfe\"", "{\"\xc3\x28\": 1}",
                              "[1,]", "// note\n{}"}) {
        SCOPED_TRACE(texte);
        EXPECT_FALSE(parse_json(texte));
    }
}

TEST(Json, EdgesOfWhatItAccepts) {
    EXPECT_TRUE(parse_json("\xEF\xBB\xBF{\"a\": 1}"));  // a byte order mark from a Windows editor
    const auto nan = parse_json("[NaN, Infinity, -Infinity]");
    ASSERT_TRUE(nan);
    // NaN is not equal to itself, so it takes isnan here and the written text below.
    EXPECT_TRUE(std::isnan(nan->as_array()[0].as_real()));
    EXPECT_EQ(dump_json(*nan), "[NaN, Infinity, -Infinity]");
    const auto grand = parse_json("[18446744073709551615, -9223372036854775808]");
    ASSERT_TRUE(grand);
    // 18446744073709551615 is above the signed 64-bit range and becomes a real, whereas the lowest
    // signed value still fits as a whole number.
    EXPECT_TRUE(grand->as_array()[0].is_real());
    EXPECT_EQ(grand->as_array()[1].as_int(), INT64_MIN);
    // Absurd nesting is refused rather than exhausting the stack.
    EXPECT_TRUE(parse_json(std::string(JSON_PROFONDEUR_MAX, '[') + std::string(JSON_PROFONDEUR_MAX, ']')));
    // The limit itself is allowed, as the line above shows; this depth is far beyond it.
    EXPECT_FALSE(parse_json(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Json, DuplicateKeysReadAsTheLastOne) {
    const auto v = parse_json(R"({"a": 1, "a": 2})");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->find("a")->as_int(), 2);
}

TEST(Json, WholeCutsTowardZeroAndRefusesWhatDoesNotFit) {
    // Cut, not rounded: 25.9 gives 25 and -25.9 gives -25, where rounding down would give -26.
    // Text and booleans are never converted.
    EXPECT_EQ(Json(25.9).whole(), 25);
    EXPECT_EQ(Json(-25.9).whole(), -25);
    EXPECT_EQ(Json(7).whole(), 7);
    EXPECT_FALSE(Json(1e300).whole());
    EXPECT_FALSE(Json(std::nan("")).whole());
    EXPECT_FALSE(Json("25").whole());
    EXPECT_FALSE(Json(true).whole());
}

// Numbers are read exactly, as the nearest double, or refused: never a
// nearby or unrelated value, and never a value the writer cannot give back.
TEST(Json, EveryNumberIsReadExactlyOrRefused) {
    constexpr double PLUS_PETIT = std::numeric_limits<double>::denorm_min();
    // 299 zeros after the point and then a 1 make 1e-300 without an exponent. The string must
    // outlive the table, which keeps only a pointer to its characters.
    const std::string LONG_ZEROS = "0." + std::string(299, '0') + "1";
    // A row with neither value expects a refusal. The pair around 9007199254740993, which is 2^53
    // + 1, shows why the two kinds are separate: as a whole number it is exact, but with ".0" it
    // is a real and goes to the even neighbour ending in 992. Likewise "-0" is the whole number 0,
    // while "-0.0" keeps its sign.
    const struct {
        const char* texte;
        std::optional<double> reel;           // nothing: refused, unless `entier`
        std::optional<std::int64_t> entier = {};
    } cas[] = {
        {"4.9406564584124654e-324", PLUS_PETIT},
        {"3e-324", PLUS_PETIT},  // rounds up to the smallest step
        {"1e-320", 9.99988671826831e-321},
        {"1e-325", {}},          // below the smallest step: would read as 0
        {"2e-324", {}},
        {"1e-308", 1e-308},
        {"2.2250738585072011e-308", 2.225073858507201e-308},
        {LONG_ZEROS.c_str(), 1e-300},
        {"0e100", 0.0},
        {"-0.0", -0.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"10e308", {}},
        {"1e400", {}},
        {"-1e309", {}},
        {"1.00000000000000011102230246251565404236316680908203125", 1.0},  // halfway: to even
        {"1.00000000000000011102230246251565404236316680908203126", std::nextafter(1.0, 2.0)},
        {"9007199254740993.0", 9007199254740992.0},
        {"18446744073709551616", 18446744073709551616.0},
        {"9007199254740993", {}, 9007199254740993},
        {"-0", {}, 0},
        {"Infe+308", {}},
        {"NaN.0e+308", {}},
        {"Inf", {}},
        {"-NaN", {}},
        {"01", {}},
        {"1.", {}},
        {"1e", {}},
        {"1E+2", 100.0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        // Inside a list the number has to end at the bracket, so "01" or "1." can't pass by being
        // read in part.
        const auto v = parse_json(std::string("[") + c.texte + "]");
        if (!c.reel && !c.entier) {
            EXPECT_FALSE(v);
            continue;
        }
        ASSERT_TRUE(v);
        const Json& n = v->as_array()[0];
        if (c.entier) {
            ASSERT_TRUE(n.is_int());
            EXPECT_EQ(n.as_int(), *c.entier);
            continue;
        }
        ASSERT_TRUE(n.is_real());
        // Compared as bits, since == would accept 0.0 for -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(n.as_real()), std::bit_cast<std::uint64_t>(*c.reel)) << n.as_real();
        // Written and read again, the same bits.
        std::string ecrit;
        write_json_real(n.as_real(), ecrit);
        const auto relu = parse_json(ecrit);
        ASSERT_TRUE(relu && relu->is_real()) << ecrit;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(relu->as_real()), std::bit_cast<std::uint64_t>(*c.reel)) << ecrit;
    }
}

TEST(Json, AnyFiniteDoubleIsWrittenAndReadBack) {
    // The places where the format changes: the smallest and largest values, the border of the
    // subnormal range, and magnitudes near the switch to an exponent.
    const double bornes[] = {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(), 1e-310, 1e-5, 0.1, 1e16};
    for (double b : bornes) {
        // Each bound is tried with its negative and both neighbours. Below the smallest step lies
        // 0.0, and above the maximum lies infinity, which the next line skips as it is not finite.
        for (double d : {b, -b, std::nextafter(b, 0.0), std::nextafter(b, INFINITY)}) {
            if (!std::isfinite(d)) continue;
            SCOPED_TRACE(d);
            std::string ecrit;
            write_json_real(d, ecrit);
            const auto relu = parse_json(ecrit);
            ASSERT_TRUE(relu && relu->is_real()) << ecrit;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(relu->as_real()), std::bit_cast<std::uint64_t>(d)) << ecrit;
        }
    }
}

// A lone surrogate escape (some tools write them) is kept, and written back
// as its escape: raw, it would not be UTF-8 and the next reading would fail.
TEST(Json, LoneSurrogatesGoBackAsTheirEscapes) {
    const struct {
        const char* lu;
        const char* ecrit;  // both styles
    } cas[] = {
        {R"(["\udc00"])", R"(["\udc00"])"},
        {R"(["a\uDFFFb\udc00"])", R"(["a\udfffb\udc00"])"},
        {R"(["x\udc00\ud83c\udf75"])", R"(["x\udc00\ud83c\udf75"])"},
        {R"(["note \udc00 \ud83d end"])", R"(["note \udc00 \ud83d end"])"},
        {R"(["\ud800"])", R"(["\ud800"])"},
        {R"(["\ud83d\u0041", "\ud83d\ud83c\udf75"])", R"(["\ud83dA", "\ud83d\ud83c\udf75"])"},
        {R"({"\udbff": "\\ud800"})", R"({"\udbff": "\\ud800"})"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lu);
        const auto v = parse_json(c.lu);
        ASSERT_TRUE(v);
        EXPECT_EQ(dump_json(*v, {.ascii = true}), c.ecrit);
        const std::string brut = dump_json(*v);
        const auto relu = parse_json(brut);
        ASSERT_TRUE(relu) << brut;
        // The plain style is judged by its value: reading it again must give the same tree.
        EXPECT_EQ(*relu, *v);
    }
    // Strings made in memory may hold anything; what is written always reads.
    for (const char* brut : {"\xed\xa0\x80", "\xff", "\xc0\x80", "\xf4\x90\x80\x80", "\xe2\x82"}) {
        SCOPED_TRACE(brut);
        // The bytes are an encoded surrogate, a byte that UTF-8 never uses, an overlong NUL, a
        // code point above U+10FFFF and a sequence cut short. Only readability is asked for here,
        // not that the same bytes come back.
        for (bool ascii : {false, true}) EXPECT_TRUE(parse_json(dump_json(Json(brut), {.ascii = ascii})));
    }
}

}  // namespace
}  // namespace korvel
