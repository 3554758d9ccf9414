#include "core/couleurs.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

#include "core/config.h"

namespace korvel {

namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

int chiffre_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Channel at hex positions [pos, pos+2); 0 when it cannot be read.
int canal(std::string_view c, std::size_t pos) {
    if (c.size() < pos + 2) return 0;
    const int hi = chiffre_hex(c[pos]);
    const int lo = chiffre_hex(c[pos + 1]);
    return hi < 0 || lo < 0 ? 0 : hi * 16 + lo;
}

Rgb lire(std::string_view c) { return {double(canal(c, 1)), double(canal(c, 3)), double(canal(c, 5))}; }

// Nearest whole number, halves to even (the default rounding mode).
int arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

std::string ecrire(int r, int g, int b) {
    // Out-of-range fractions are the caller's business; keep the text well formed.
    auto borne = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", borne(r), borne(g), borne(b));
    return s;
}

double lineaire(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Code points, not bytes: the seven characters of the rule are characters.
std::size_t longueur_utf8(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

const std::map<std::string, Palette, std::less<>>& THEMES() {
    static const std::map<std::string, Palette, std::less<>> themes{
        {"dark", {"#0f1320", "#171c2c", "#222941", "#eaeef7", "#8f9cb8", "#2a3247", "#232a3c"}},
        {"light", {"#f2f4f8", "#ffffff", "#e6eaf2", "#0f1320", "#5b6478", "#d3d9e6", "#dfe3ec"}},
    };
    return themes;
}

const Palette& palette_du_theme(std::string_view theme_name) {
    return THEMES().find(theme_name == "light" ? "light" : "dark")->second;
}

const std::string* couleur_du_role(const Palette& p, std::string_view role) {
    if (role == "bg") return &p.bg;
    if (role == "card") return &p.card;
    if (role == "elevated") return &p.elevated;
    if (role == "text") return &p.text;
    if (role == "muted") return &p.muted;
    if (role == "track") return &p.track;
    if (role == "separator") return &p.separator;
    return nullptr;
}

const CouleursPhases& PHASE_COLORS() {
    static const CouleursPhases c{
        {"work", "#ff7d63"}, {"short", "#3ddba0"}, {"long", "#6aa6ff"}, {"attente", "#8f9cb8"}, {"dej", "#c58cff"},
    };
    return c;
}

const CouleursPhases& PHASE_COLORS_LIGHT() {
    static const CouleursPhases c{
        {"work", "#cc3712"}, {"short", "#0a7d5b"}, {"long", "#1966e7"}, {"attente", "#626d87"}, {"dej", "#8a3af0"},
    };
    return c;
}

double luminance(std::string_view couleur) {
    const Rgb c = lire(couleur);
    return 0.2126 * lineaire(c.r) + 0.7152 * lineaire(c.g) + 0.0722 * lineaire(c.b);
}

double contraste(std::string_view a, std::string_view b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string encre_sur(std::string_view fond) {
    return std::string(contraste(fond, ENCRE_CLAIRE) >= contraste(fond, ENCRE_SOMBRE) ? ENCRE_CLAIRE : ENCRE_SOMBRE);
}

std::string melange_hex(std::string_view a, std::string_view b, double t) {
    const Rgb x = lire(a);
    const Rgb y = lire(b);
    return ecrire(arrondi(x.r + (y.r - x.r) * t), arrondi(x.g + (y.g - x.g) * t), arrondi(x.b + (y.b - x.b) * t));
}

std::string eclaircir(std::string_view couleur, double t) {
    const Rgb c = lire(couleur);
    return ecrire(arrondi(c.r + (255 - c.r) * t), arrondi(c.g + (255 - c.g) * t), arrondi(c.b + (255 - c.b) * t));
}

std::string couleur_phase(std::string_view theme_name, std::string_view phase, const Config* cfg) {
    if (cfg) {
        const Json& perso = cfg->brut(cles::couleurs_phases);
        if (perso.is_object()) {
            const Json* v = perso.find(phase);
            if (v && v->is_string() && longueur_utf8(v->as_string()) == 7 && v->as_string().front() == '#')
                return v->as_string();
        }
    }
    const CouleursPhases& table = theme_name == "light" ? PHASE_COLORS_LIGHT() : PHASE_COLORS();
    auto it = table.find(phase);
    // Every phase has an accent; a name from elsewhere gets the neutral one.
    if (it == table.end()) it = table.find("attente");
    return it->second;
}

}  // namespace korvel
