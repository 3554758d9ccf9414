#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// What the system tools answer, read back. Each reader takes the tool's
// whole output and gives nothing (empty, false) for an output it does not know.

// `lsappinfo info -only name …`: the text between the last two double quotes, in lower case.
std::string nom_lsappinfo(std::string_view sortie);

// `say -v ?`: the French voices (France and Canada), in the tool's order, without repeats.
std::vector<std::string> voix_say(std::string_view sortie);

// `spd-say -L`: the voices whose language is French, without their variants, in order, without repeats.
std::vector<std::string> voix_spd(std::string_view sortie);

// `defaults read com.apple.universalaccess reduceMotion`: true for "1".
bool reduire_defaults(std::string_view sortie);

// `pactl list source-outputs` and `pactl list short sources`: whether another
// program records from a real source (not the monitor of an output, not a
// level meter), that is, a microphone is in use.
bool micro_en_usage(std::string_view flux, std::string_view sources);

// A desktop's do-not-disturb read with requete_ne_pas_deranger: on when the
// answer, blanks aside, is `si_actif`.
bool ne_pas_deranger_lu(std::string_view sortie, std::string_view si_actif);

// ASCII letters in lower case; other bytes kept.
std::string minuscules_ascii(std::string_view texte);

}  // namespace korvel
