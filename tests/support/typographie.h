#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::test {

// What French typography asks of a shown text, as this program writes it: an
// unbreakable space (plain or narrow) before ":", ";", "?", "!", "%" and inside
// « », an en dash rather than a hyphen between words, "À" and "ça" with their
// accents. One line per fault; placeholders, clock times and links are left alone.
inline std::vector<std::string> fautes_typographie(std::string_view texte) {
    constexpr std::string_view INSECABLE = "\u00a0", FINE = "\u202f";
    std::vector<std::string> fautes;
    const auto faute = [&](std::size_t i, std::string_view quoi) {
        const std::size_t debut = i > 12 ? i - 12 : 0;
        fautes.push_back(std::string(quoi) + " in \"" + std::string(texte.substr(debut, 24)) + "\"");
    };
    const auto insecable_avant = [&](std::size_t i) {
        const std::string_view avant = texte.substr(0, i);
        return avant.ends_with(INSECABLE) || avant.ends_with(FINE);
    };
    const auto insecable_apres = [&](std::size_t i) {
        const std::string_view apres = texte.substr(i);
        return apres.starts_with(INSECABLE) || apres.starts_with(FINE);
    };
    const auto lettre = [&](std::size_t i) {
        return i < texte.size() && (std::isalpha(static_cast<unsigned char>(texte[i])) || (texte[i] & 0x80));
    };
    bool champ = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '{') champ = true;
        if (champ) {
            champ = c != '}';
            continue;
        }
        const std::string_view reste = texte.substr(i);
        if (std::string_view(":;?!%").find(c) != std::string_view::npos) {
            const bool heure = c == ':' && i > 0 && std::isdigit(static_cast<unsigned char>(texte[i - 1]));
            const bool lien = c == ':' && reste.starts_with("://");
            if (!heure && !lien && !insecable_avant(i)) faute(i, "no unbreakable space before the sign");
        }
        if (reste.starts_with("«") && !insecable_apres(i + std::string_view("«").size()))
            faute(i, "no unbreakable space after «");
        if (reste.starts_with("»") && !insecable_avant(i)) faute(i, "no unbreakable space before »");
        if (reste.starts_with(" - ")) faute(i, "a hyphen for a dash");
        const bool debut_mot = i == 0 || !lettre(i - 1);
        if (debut_mot && c == 'A' && reste.starts_with("A ")) faute(i, "\"A\" for \"À\"");
        if (debut_mot && (reste.starts_with("ca") || reste.starts_with("Ca")) && !lettre(i + 2) &&
            (i + 2 >= texte.size() || texte[i + 2] != '\''))
            faute(i, "\"ca\" for \"ça\"");
    }
    return fautes;
}

}  // namespace korvel::test
