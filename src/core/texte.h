#pragma once

#include <string>
#include <string_view>

namespace korvel {

// Lower case for ASCII and the Latin-1 capitals (É, À, Ç...), enough for the
// program's own French and English texts.
std::string minuscules(std::string_view s);

// The text without the white space around it.
std::string_view sans_blancs(std::string_view s);

}  // namespace korvel
