#include "core/texte.h"

namespace korvel {

std::string minuscules(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            // U+00C0..U+00DE are encoded C3 80..C3 9E; their small forms are 32 further.
            const auto d = static_cast<unsigned char>(s[i + 1]);
            out += static_cast<char>(c);
            out += static_cast<char>(d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 32 : d);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string_view sans_blancs(std::string_view s) {
    constexpr std::string_view BLANCS = " \t\r\n\f\v";
    const auto debut = s.find_first_not_of(BLANCS);
    if (debut == std::string_view::npos) return {};
    return s.substr(debut, s.find_last_not_of(BLANCS) - debut + 1);
}

}  // namespace korvel
