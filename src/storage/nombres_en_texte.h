#pragma once

#include <cstdint>

namespace korvel {

// For the handlers of the JSON reader, which is told to hand numbers over
// as their text (RawNumber): the library's own conversions, which would
// round or refuse what the program's reader keeps, are never used.
struct NombresEnTexte {
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }
};

}  // namespace korvel
