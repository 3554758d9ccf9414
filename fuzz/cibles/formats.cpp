// The string-table formatter with any format and any values. The input is
// one byte that picks the format's source, eight for a whole number, eight
// for a real, then the format and, after a 0xFF byte, a text value. With an
// odd first byte the format is a text of the table instead, picked by the
// rest of the input.

#include <cstring>

#include "cibles/outils_fuzz.h"
#include "i18n/strings.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 17) return 0;
    std::int64_t n;
    double x;
    std::memcpy(&n, data + 1, 8);
    std::memcpy(&x, data + 9, 8);
    const std::string_view reste = fuzz::texte(data + 17, size - 17);
    const std::size_t coupure = reste.find('\xff');
    std::string_view format = reste.substr(0, coupure);
    const std::string_view s = coupure == std::string_view::npos ? std::string_view() : reste.substr(coupure + 1);

    std::string depuis_table;
    if (data[0] & 1) {
        const auto& textes = STRINGS().at(data[0] & 2 ? "en" : "fr");
        std::size_t rang = 0;
        for (unsigned char c : reste) rang = rang * 31 + c;
        auto it = textes.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(rang % textes.size()));
        depuis_table = it->second;
        format = depuis_table;
    }

    const std::initializer_list<ValeurNommee> valeurs = {
        {"n", n}, {"x", x}, {"s", s}, {"m", static_cast<long long>(n % 3600)}, {"jours", 7}, {"nom", "Deep Work"}};
    std::string sortie;
    if (remplir(format, valeurs, sortie)) {
        // A field is at most 1000 wide, and a number with 1000 decimals at most 1400 long.
        VERIFIER(sortie.size() <= format.size() * (1400 + s.size()));
    }
    return 0;
}
