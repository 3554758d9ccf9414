#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/systeme.h"

namespace korvel {

// A value put into a text's placeholder: a whole number, a real or a text.
class Valeur {
public:
    Valeur(int v) : v_(static_cast<std::int64_t>(v)) {}
    Valeur(long v) : v_(static_cast<std::int64_t>(v)) {}
    Valeur(long long v) : v_(static_cast<std::int64_t>(v)) {}
    Valeur(unsigned v) : v_(static_cast<std::int64_t>(v)) {}
    Valeur(double v) : v_(v) {}
    Valeur(const char* v) : v_(std::string(v)) {}
    Valeur(std::string v) : v_(std::move(v)) {}
    Valeur(std::string_view v) : v_(std::string(v)) {}

    const std::variant<std::int64_t, double, std::string>& get() const { return v_; }

private:
    std::variant<std::int64_t, double, std::string> v_;
};

struct ValeurNommee {
    std::string_view nom;
    Valeur valeur;
};

using Textes = std::map<std::string, std::string, std::less<>>;

// Language code to key to text. "fr" and "en" hold the same keys.
const std::map<std::string, Textes, std::less<>>& STRINGS();

// Makes `langue` current when the table has it; anything else makes French current.
void set_langue(std::string_view langue);
const std::string& get_langue();

// The desktop the texts speak of: a few name the menu bar and the Dock on
// macOS, the system tray and the task bar elsewhere. Linux until told.
void set_systeme(Systeme systeme);
Systeme get_systeme();

// The text of `cle` in the current language, else in French, else the key itself.
std::string t(std::string_view cle);

// The same text with its {name} and {name:format} placeholders filled. When
// filling fails (a placeholder without a value, a value that does not fit its
// format, unbalanced braces) the raw text comes back. Unused values are ignored.
std::string t(std::string_view cle, std::initializer_list<ValeurNommee> valeurs);

// Fills the placeholders of any text, as `t` does; nothing when it fails.
bool remplir(std::string_view brut, std::initializer_list<ValeurNommee> valeurs, std::string& sortie);

}  // namespace korvel
