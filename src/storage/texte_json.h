#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"

namespace korvel {

struct JsonStyle {
    // Every character outside ASCII written as \uXXXX (pairs beyond the first plane).
    bool ascii = false;
    // 0: one line with ", " and ": ". Above 0: that many spaces per level, "," and ": ".
    int indent = 0;
};

inline constexpr std::size_t JSON_PROFONDEUR_MAX = 512;

// Parses one JSON text (UTF-8, checked). A leading byte order mark is skipped.
// NaN and Infinity are accepted, as the files may come from tools that write them.
// Nesting deeper than JSON_PROFONDEUR_MAX is refused, and so is a NUL byte
// anywhere (no JSON text holds one).
std::optional<Json> parse_json(std::string_view text);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool utf8_valide(std::string_view s);

// Other tools write lone surrogates as escapes (\udc00, or \ud83d not
// followed by a low one), which the JSON library refuses. The text with each
// such escape replaced: by its three-byte form, which the readers then keep
// and the writers give back as the same escape; or, with `meme_longueur`,
// by \ufffd, so that every offset in the text stays. Nothing when the text
// holds no lone surrogate.
std::optional<std::string> remplacer_surrogats_seuls(std::string_view texte, bool meme_longueur);

// One number as the readers take it: a JSON number, or NaN, Infinity or
// -Infinity. A whole number that fits 64 bits stays whole; any other becomes
// the nearest double. Nothing for any other text, nor for a value beyond the
// range of a double or below its smallest step (which would read as 0).
std::optional<Json> lire_nombre(std::string_view texte);

std::string dump_json(const Json& value, JsonStyle style = {});
void dump_json(const Json& value, std::string& out, JsonStyle style = {});

// Helpers for writers that stream JSON themselves.
void write_json_string(std::string_view s, std::string& out, bool ascii);

}  // namespace korvel
