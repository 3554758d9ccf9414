/*
 * A key becomes a function that looks it up at each call, so both kinds of text share one list,
 * replayed in tying order.
 */
#include "i18n/textes_lies.h"

#include "i18n/strings.h"

namespace korvel {

void TextesLies::lier(std::string cle, Poseur poser) {
    lier([cle = std::move(cle)] { return t(cle); }, std::move(poser));
}

void TextesLies::lier(std::function<std::string()> texte, Poseur poser) {
    poser(texte());
    liens_.emplace_back(std::move(texte), std::move(poser));
}

void TextesLies::relire() const {
    for (const auto& [texte, poser] : liens_) poser(texte());
}

}  // namespace korvel
