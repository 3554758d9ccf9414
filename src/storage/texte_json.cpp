#include "storage/texte_json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>

#include "storage/nombres_en_texte.h"

namespace korvel {

namespace {

// Builds a Json tree straight from the reader's events, without an
// intermediate document.
class Builder : public NombresEnTexte {
public:
    Json root;

    bool Null() { return put(Json()); }
    bool Bool(bool b) { return put(Json(b)); }
    // Numbers come as text (see parse_json).
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        auto v = lire_nombre(std::string_view(s, n));
        return v && put(std::move(*v));
    }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        return put(Json(std::string(s, n)));
    }
    bool StartObject() { return open(Json::object()); }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        key_.assign(s, n);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Json::array()); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    std::vector<Json*> stack_;
    std::string key_;

    Json* put_slot(Json v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Json* top = stack_.back();
        if (top->is_array()) {
            top->as_array().push_back(std::move(v));
            return &top->as_array().back();
        }
        top->as_object().emplace_back(std::move(key_), std::move(v));
        key_.clear();
        return &top->as_object().back().second;
    }
    bool put(Json v) {
        put_slot(std::move(v));
        return true;
    }
    // Containers are filled in place; pointers stay valid because a parent
    // only grows while its last child is closed.
    bool open(Json v) {
        // Deeper documents are refused: building, writing and freeing them recurse.
        if (stack_.size() >= JSON_PROFONDEUR_MAX) return false;
        stack_.push_back(put_slot(std::move(v)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }
};

constexpr char HEX[] = "0123456789abcdef";

void put_u16(unsigned u, std::string& out) {
    out += "\\u";
    out += HEX[(u >> 12) & 0xF];
    out += HEX[(u >> 8) & 0xF];
    out += HEX[(u >> 4) & 0xF];
    out += HEX[u & 0xF];
}

// Decodes one UTF-8 sequence at s[i]. The reader keeps an escaped lone
// surrogate (\udc00) as its three-byte form, which comes back as that code
// unit. A string made in memory may hold bad bytes: each gives MAUVAIS.
constexpr char32_t MAUVAIS = 0x110000;

char32_t next_code_point(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return MAUVAIS;
    }
    char32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return MAUVAIS;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    constexpr char32_t MIN[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < MIN[len] || cp > 0x10FFFF) {
        ++i;
        return MAUVAIS;
    }
    i += len;
    return cp;
}

bool est_surrogat(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

void newline(std::string& out, int indent, int depth) {
    out += '\n';
    out.append(static_cast<size_t>(indent) * depth, ' ');
}

void dump(const Json& v, std::string& out, const JsonStyle& style, int depth) {
    switch (v.kind()) {
    case Json::Kind::Null: out += "null"; break;
    case Json::Kind::Bool: out += v.as_bool() ? "true" : "false"; break;
    case Json::Kind::Int: {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v.as_int());
        out.append(buf, r.ptr);
        break;
    }
    case Json::Kind::Real: write_json_real(v.as_real(), out); break;
    case Json::Kind::String: write_json_string(v.as_string(), out, style.ascii); break;
    case Json::Kind::Array: {
        const auto& a = v.as_array();
        if (a.empty()) {
            out += "[]";
            break;
        }
        out += '[';
        for (size_t i = 0; i < a.size(); ++i) {
            if (i) out += style.indent > 0 ? "," : ", ";
            if (style.indent > 0) newline(out, style.indent, depth + 1);
            dump(a[i], out, style, depth + 1);
        }
        if (style.indent > 0) newline(out, style.indent, depth);
        out += ']';
        break;
    }
    case Json::Kind::Object: {
        const auto& o = v.as_object();
        if (o.empty()) {
            out += "{}";
            break;
        }
        out += '{';
        for (size_t i = 0; i < o.size(); ++i) {
            if (i) out += style.indent > 0 ? "," : ", ";
            if (style.indent > 0) newline(out, style.indent, depth + 1);
            write_json_string(o[i].first, out, style.ascii);
            out += ": ";
            dump(o[i].second, out, style, depth + 1);
        }
        if (style.indent > 0) newline(out, style.indent, depth);
        out += '}';
        break;
    }
    }
}

}  // namespace

std::optional<Json> lire_nombre(std::string_view texte) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    if (texte == "NaN") return Json(std::numeric_limits<double>::quiet_NaN());
    if (texte == "Infinity") return Json(INF);
    if (texte == "-Infinity") return Json(-INF);
    // from_chars takes more than JSON does ("1.", ".5", "inf"): check the grammar first.
    const char* p = texte.data();
    const char* const fin = p + texte.size();
    auto chiffres = [&] {
        const char* debut = p;
        while (p < fin && *p >= '0' && *p <= '9') ++p;
        return p > debut;
    };
    if (p < fin && *p == '-') ++p;
    if (p < fin && *p == '0') ++p;
    else if (p == fin || *p < '1' || *p > '9' || !chiffres()) return std::nullopt;
    bool entier = true;
    if (p < fin && *p == '.') {
        ++p;
        entier = false;
        if (!chiffres()) return std::nullopt;
    }
    if (p < fin && (*p == 'e' || *p == 'E')) {
        ++p;
        entier = false;
        if (p < fin && (*p == '+' || *p == '-')) ++p;
        if (!chiffres()) return std::nullopt;
    }
    if (p != fin) return std::nullopt;
    if (entier) {
        std::int64_t i = 0;
        // A whole number beyond 64 bits goes on as a real, as Python's readers give a float.
        if (std::from_chars(texte.data(), fin, i).ec == std::errc()) return Json(static_cast<long long>(i));
    }
    double d = 0;
    const auto r = std::from_chars(texte.data(), fin, d);
    if (r.ec != std::errc() || r.ptr != fin) return std::nullopt;
    return Json(d);
}

namespace {

int chiffre_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of a \uXXXX escape at s[i] (at the backslash), or -1.
int unite_echappee(std::string_view s, size_t i) {
    if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return -1;
    int u = 0;
    for (size_t k = 2; k < 6; ++k) {
        const int h = chiffre_hex(s[i + k]);
        if (h < 0) return -1;
        u = u << 4 | h;
    }
    return u;
}

}  // namespace

std::optional<std::string> remplacer_surrogats_seuls(std::string_view texte, bool meme_longueur) {
    // Most texts have no escape of a surrogate at all: a quick look first.
    bool peut_etre = false;
    for (size_t i = texte.find('\\'); i != std::string_view::npos; i = texte.find('\\', i + 1)) {
        const int u = unite_echappee(texte, i);
        if (u >= 0xD800 && u <= 0xDFFF) {
            peut_etre = true;
            break;
        }
    }
    if (!peut_etre) return std::nullopt;
    std::string out;
    out.reserve(texte.size());
    bool remplace = false;
    bool dans_chaine = false;
    for (size_t i = 0; i < texte.size();) {
        const char c = texte[i];
        if (c == '"') {
            dans_chaine = !dans_chaine;
        } else if (dans_chaine && c == '\\') {
            const int u = unite_echappee(texte, i);
            if (u < 0xD800 || u > 0xDFFF) {
                // Any other escape, copied whole so that its second character is not read again.
                const size_t n = u >= 0 ? 6 : std::min<size_t>(2, texte.size() - i);
                out.append(texte.substr(i, n));
                i += n;
                continue;
            }
            const int bas = u <= 0xDBFF ? unite_echappee(texte, i + 6) : -1;
            if (bas >= 0xDC00 && bas <= 0xDFFF) {
                out.append(texte.substr(i, 12));
                i += 12;
                continue;
            }
            if (meme_longueur) {
                out += "\\ufffd";
            } else {
                out += static_cast<char>(0xE0 | (u >> 12));
                out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (u & 0x3F));
            }
            remplace = true;
            i += 6;
            continue;
        }
        out += c;
        ++i;
    }
    if (!remplace) return std::nullopt;
    return out;
}

bool utf8_valide(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* fin = p + s.size();
    while (p < fin) {
        // Runs of ASCII, most of any of our files, are crossed eight bytes at a time.
        if (fin - p >= 8) {
            std::uint64_t mot;
            std::memcpy(&mot, p, 8);
            if ((mot & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int n;
        unsigned min, cp;
        if ((c & 0xE0) == 0xC0) n = 1, min = 0x80, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) n = 2, min = 0x800, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) n = 3, min = 0x10000, cp = c & 0x07;
        else return false;
        if (fin - p <= n) return false;
        for (int k = 1; k <= n; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += n + 1;
    }
    return true;
}

std::optional<Json> parse_json(std::string_view text) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.remove_prefix(3);
    // The library takes a NUL byte for the end of the text and would drop what follows.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    // Checked here, over the text as written: the escapes of lone surrogates
    // are then handed to the library as their three-byte forms, which its
    // own check would refuse.
    if (!utf8_valide(text)) return std::nullopt;
    const auto sans_seuls = remplacer_surrogats_seuls(text, false);
    if (sans_seuls) text = *sans_seuls;
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    Builder builder;
    // The library's number conversions misread some texts (subnormals,
    // exponents on NaN, values out of range): it hands numbers over as text.
    constexpr unsigned flags =
        rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseIterativeFlag;
    if (reader.Parse<flags>(stream, builder).IsError()) return std::nullopt;
    return std::move(builder.root);
}

void write_json_string(std::string_view s, std::string& out, bool ascii) {
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // DEL counts as a control character when only ASCII may be written.
        const unsigned fin_plain = ascii ? 0x7F : 0x80;
        if (c >= 0x20 && c < fin_plain && c != '"' && c != '\\') {
            // Copy the longest run of plain characters at once.
            size_t j = i + 1;
            while (j < s.size()) {
                const auto d = static_cast<unsigned char>(s[j]);
                if (d < 0x20 || d >= fin_plain || d == '"' || d == '\\') break;
                ++j;
            }
            out.append(s.data() + i, j - i);
            i = j;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; ++i; continue;
        case '\\': out += "\\\\"; ++i; continue;
        case '\n': out += "\\n"; ++i; continue;
        case '\r': out += "\\r"; ++i; continue;
        case '\t': out += "\\t"; ++i; continue;
        case '\b': out += "\\b"; ++i; continue;
        case '\f': out += "\\f"; ++i; continue;
        default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            put_u16(c, out);
            ++i;
            continue;
        }
        const size_t start = i;
        char32_t cp = next_code_point(s, i);
        // A lone surrogate is no UTF-8 a strict reader takes: it goes back as its escape.
        if (!ascii && cp != MAUVAIS && !est_surrogat(cp)) {
            out.append(s.data() + start, i - start);
            continue;
        }
        if (cp == MAUVAIS) cp = 0xFFFD;
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            put_u16(0xD800 | (v >> 10), out);
            put_u16(0xDC00 | (v & 0x3FF), out);
        } else {
            put_u16(cp, out);
        }
    }
    out += '"';
}

std::string dump_json(const Json& value, JsonStyle style) {
    std::string out;
    dump(value, out, style, 0);
    return out;
}

void dump_json(const Json& value, std::string& out, JsonStyle style) { dump(value, out, style, 0); }

}  // namespace korvel
