// The JSON reader and writer: whatever is read is written in every style
// so that it reads back to the same values; a lone number the same bits.

#include "cibles/outils_fuzz.h"
#include "storage/texte_json.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte = fuzz::texte(data, size);
    if (const auto n = lire_nombre(texte)) {
        const std::string ecrit = dump_json(*n);
        const auto relu = lire_nombre(ecrit);
        VERIFIER(relu && fuzz::memes_valeurs(*relu, *n));
    }
    const auto v = parse_json(texte);
    if (!v) return 0;
    for (const JsonStyle style : {JsonStyle{}, JsonStyle{.ascii = true}, JsonStyle{.indent = 2}}) {
        const std::string ecrit = dump_json(*v, style);
        const auto relu = parse_json(ecrit);
        VERIFIER(relu);
        VERIFIER(fuzz::memes_valeurs(*relu, *v));
        VERIFIER(dump_json(*relu, style) == ecrit);
        if (style.ascii)
            for (unsigned char c : ecrit) VERIFIER(c < 0x80);
    }
    return 0;
}
