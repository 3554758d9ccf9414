#include "platform/inactivite.h"

#include <limits>

namespace korvel {

std::vector<std::string> commande_inactivite(Systeme systeme) {
    if (systeme == Systeme::MacOS) return {"ioreg", "-c", "IOHIDSystem"};
    return {};
}

namespace {

// The number after the last "=" of a line, in nanoseconds, as whole seconds.
std::optional<std::int64_t> secondes_apres_egal(std::string_view ligne) {
    const std::size_t egal = ligne.rfind('=');
    if (egal == std::string_view::npos) return std::nullopt;
    std::string_view nombre = ligne.substr(egal + 1);
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!nombre.empty() && blanc(nombre.front())) nombre.remove_prefix(1);
    while (!nombre.empty() && blanc(nombre.back())) nombre.remove_suffix(1);
    if (nombre.empty()) return std::nullopt;
    std::uint64_t ns = 0;
    for (char c : nombre) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto chiffre = static_cast<std::uint64_t>(c - '0');
        if (ns > (std::numeric_limits<std::uint64_t>::max() - chiffre) / 10) return std::nullopt;
        ns = ns * 10 + chiffre;
    }
    return static_cast<std::int64_t>(ns / 1'000'000'000ULL);
}

}  // namespace

std::optional<std::int64_t> lire_hid_idle(std::string_view sortie) {
    constexpr std::string_view CLE = "HIDIdleTime";
    // The key may also appear inside another property's value on an earlier
    // line; the first line where it holds a number is the one.
    std::size_t debut = 0;
    while (debut < sortie.size()) {
        std::size_t fin = sortie.find('\n', debut);
        if (fin == std::string_view::npos) fin = sortie.size();
        const std::string_view ligne = sortie.substr(debut, fin - debut);
        if (ligne.find(CLE) != std::string_view::npos) {
            if (const auto s = secondes_apres_egal(ligne)) return s;
        }
        debut = fin + 1;
    }
    return std::nullopt;
}

std::uint32_t ms_depuis_entree(std::uint32_t maintenant, std::uint32_t derniere_entree) {
    // Unsigned subtraction wraps the same way as the counter.
    return maintenant - derniere_entree;
}

}  // namespace korvel
