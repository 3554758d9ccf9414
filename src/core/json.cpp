#include "core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvel {

std::optional<double> Json::number() const {
    if (is_int()) return static_cast<double>(as_int());
    if (is_real()) return as_real();
    return std::nullopt;
}

std::optional<std::int64_t> Json::whole() const {
    if (is_int()) return as_int();
    if (!is_real() || !std::isfinite(as_real())) return std::nullopt;
    const double d = std::trunc(as_real());
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (d >= 9223372036854775808.0 || d < -9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

const Json* Json::find(std::string_view key) const {
    if (!is_object()) return nullptr;
    const auto& members = as_object();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->first == key) return &it->second;
    }
    return nullptr;
}

void Json::set(std::string_view key, Json value) {
    if (!is_object()) *this = object();
    auto& members = as_object();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->first == key) {
            it->second = std::move(value);
            return;
        }
    }
    members.emplace_back(std::string(key), std::move(value));
}

bool Json::erase(std::string_view key) {
    if (!is_object()) return false;
    auto& members = as_object();
    const auto before = members.size();
    std::erase_if(members, [&](const Member& m) { return m.first == key; });
    return members.size() != before;
}

// Plain notation for exponents from -4 to 15, otherwise scientific with a
// two-digit exponent at least, and ".0" on whole values.
void write_json_real(double d, std::string& out) {
    if (std::isnan(d)) {
        out += "NaN";
        return;
    }
    if (std::isinf(d)) {
        out += d > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);

    if (negative) out += '-';
    const int n = static_cast<int>(digits.size());
    if (exponent >= -4 && exponent < 16) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else if (exponent + 1 >= n) {
            out += digits;
            out.append(static_cast<size_t>(exponent + 1 - n), '0');
            out += ".0";
        } else {
            out.append(digits, 0, static_cast<size_t>(exponent + 1));
            out += '.';
            out.append(digits, static_cast<size_t>(exponent + 1));
        }
        return;
    }
    out += digits[0];
    if (n > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    const int a = exponent < 0 ? -exponent : exponent;
    if (a < 10) out += '0';
    out += std::to_string(a);
}

}  // namespace korvel
