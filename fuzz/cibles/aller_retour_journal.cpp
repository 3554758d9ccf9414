// The journal saved and read again: what the reader accepts is written back
// so that it reads again with the same entries, including entries rewritten
// through a JSON value (as completing a break entry does), and the exports
// of any journal are well formed.

#include "cibles/outils_fuzz.h"
#include "storage/export.h"
#include "storage/journal.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lu = lire_journal(fuzz::texte(data, size));
    if (!lu) return 0;
    const std::string ecrit = texte_journal(*lu);
    const auto relu = lire_journal(ecrit);
    VERIFIER(relu && *relu == *lu);
    VERIFIER(texte_journal(*relu) == ecrit);

    std::vector<EntreeJournal> refaites;
    for (const auto& e : *lu) {
        const auto valeur = parse_json(e.brut);
        VERIFIER(valeur);
        refaites.push_back(EntreeJournal::depuis_json(*valeur));
        VERIFIER(fuzz::memes_valeurs(refaites.back().en_json(), *valeur));
    }
    const auto relues = lire_journal(texte_journal(refaites));
    VERIFIER(relues && *relues == refaites);

    const auto exporte = parse_json(texte_json_export(*lu));
    VERIFIER(exporte && exporte->is_array() && exporte->as_array().size() == lu->size());
    texte_csv(*lu);
    return 0;
}
