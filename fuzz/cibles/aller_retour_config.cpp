// Settings saved and loaded again: once a file has been loaded, what is
// saved loads back to the same settings, written the same way.

#include "cibles/outils_fuzz.h"
#include "storage/fichier_config.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Config cfg = lire_config(fuzz::texte(data, size));
    const std::string ecrit = texte_config(cfg);
    for (unsigned char c : ecrit) VERIFIER(c < 0x80);
    const Config relu = lire_config(ecrit);
    VERIFIER(fuzz::memes_valeurs(relu.en_objet(), cfg.en_objet()));
    VERIFIER(texte_config(relu) == ecrit);
    return 0;
}
