// The journal loader: its fast reader takes exactly the texts the general
// reader takes as an array, cuts them into the same elements and reads the
// same typed fields; what reads the journal then copes with any entry.

#include "breaks/choix.h"
#include "cibles/outils_fuzz.h"
#include "storage/journal.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte = fuzz::texte(data, size);
    const auto lu = lire_journal(texte);
    const auto arbre = parse_json(texte);
    VERIFIER(lu.has_value() == (arbre && arbre->is_array()));
    if (!lu) return 0;
    const auto& elements = arbre->as_array();
    VERIFIER(lu->size() == elements.size());
    for (std::size_t i = 0; i < lu->size(); ++i) {
        const EntreeJournal& e = (*lu)[i];
        const auto brut = parse_json(e.brut);
        VERIFIER(brut && fuzz::memes_valeurs(*brut, elements[i]));
        EntreeJournal attendue = EntreeJournal::depuis_json(elements[i]);
        attendue.brut = e.brut;
        VERIFIER(e == attendue);
    }

    const Scores scores = score_pauses(*lu);
    for (const auto& e : *lu) pause_vue_aujourdhui(*lu, e.pause_id, 1781000000.0);
    (void)scores;
    return 0;
}
