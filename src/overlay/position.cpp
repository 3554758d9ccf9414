#include "overlay/position.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace korvel {

namespace {

// One signed whole number at the start of `s`, which it then leaves behind.
std::optional<int> entier(std::string_view& s) {
    int v = 0;
    const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (err != std::errc() || fin == s.data()) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(fin - s.data()));
    return v;
}

}  // namespace

std::optional<QPoint> lire_position(std::string_view texte) {
    if (texte.empty() || texte.front() != '+') return std::nullopt;
    texte.remove_prefix(1);
    const auto x = entier(texte);
    if (!x || texte.empty() || texte.front() != '+') return std::nullopt;
    texte.remove_prefix(1);
    const auto y = entier(texte);
    if (!y || !texte.empty()) return std::nullopt;
    return QPoint(*x, *y);
}

std::string ecrire_position(QPoint position) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "+%d+%d", position.x(), position.y());
    return texte;
}

QPoint position_par_defaut(const QRect& ecran, int largeur_totale) {
    return {ecran.x() + std::max(0, ecran.width() - largeur_totale - 40), ecran.y() + 170};
}

bool position_visible(QPoint position, QSize taille, int hauteur_chiffres, const std::vector<QRect>& ecrans) {
    // In 64 bits: a place edited by hand may lie at the very ends of the coordinates.
    const std::int64_t x = std::int64_t{position.x()} + taille.width() / 2;
    const std::int64_t y = std::int64_t{position.y()} + hauteur_chiffres / 2;
    return std::any_of(ecrans.begin(), ecrans.end(), [&](const QRect& e) {
        return x >= e.left() && x <= e.right() && y >= e.top() && y <= e.bottom();
    });
}

}  // namespace korvel
