#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/json.h"

// What the fuzz targets share: a check that stops the run and names the
// broken property, and an equality of values that NaN passes.

namespace korvel::fuzz {

[[noreturn]] inline void echec(const char* propriete, const char* fichier, int ligne) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", fichier, ligne, propriete);
    std::abort();
}

inline std::string_view texte(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Same kinds, same reals bit for bit (NaN equals itself, -0.0 differs from
// 0.0), same keys in the same order.
inline bool memes_valeurs(const Json& a, const Json& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case Json::Kind::Real: return std::bit_cast<std::uint64_t>(a.as_real()) == std::bit_cast<std::uint64_t>(b.as_real()) ||
                                  (a.as_real() != a.as_real() && b.as_real() != b.as_real());
    case Json::Kind::Array: {
        const auto &x = a.as_array(), &y = b.as_array();
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!memes_valeurs(x[i], y[i])) return false;
        return true;
    }
    case Json::Kind::Object: {
        const auto &x = a.as_object(), &y = b.as_object();
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].first != y[i].first || !memes_valeurs(x[i].second, y[i].second)) return false;
        return true;
    }
    default: return a == b;
    }
}

}  // namespace korvel::fuzz

#define VERIFIER(propriete) ((propriete) ? (void)0 : ::korvel::fuzz::echec(#propriete, __FILE__, __LINE__))
