#pragma once

#include <QFont>
#include <QSet>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

class QWidget;

namespace korvel {

// Preference lists: the first installed family is taken.
inline constexpr std::array<std::string_view, 4> FAMILLES_TEXTE = {"Montserrat", "SF Pro Text", "Segoe UI",
                                                                   "Helvetica Neue"};
inline constexpr std::array<std::string_view, 5> FAMILLES_CHIFFRES = {"Avenir Next", "Lato", "Roboto", "Helvetica Neue",
                                                                      "Segoe UI"};
// Taken when none of a list is installed; the text system then substitutes.
inline constexpr std::string_view FAMILLE_DE_REPLI = "Helvetica Neue";

// A typeface of the floating timer's digits.
struct StylePolice {
    std::string_view cle;
    std::string_view libelle;  // string key of the name on its pill
    std::array<std::string_view, 5> familles;
};

inline constexpr std::array<StylePolice, 3> POLICES_OVERLAY = {{
    {"rounded", "police_rounded", {"SF Pro Rounded", "SF Pro Display", "Helvetica Neue", "Segoe UI", "Quicksand"}},
    {"mono", "police_mono", {"SF Mono", "Menlo", "Consolas", "Courier New", "JetBrains Mono"}},
    {"condensed", "police_condensed", {"DIN Condensed", "DIN Alternate", "Haettenschweiler", "Impact", "Bebas Neue"}},
}};

// The style of `cle`; an unknown key reads as "rounded".
const StylePolice& police_overlay(std::string_view cle);

// Pointer over what reads as a link (Qt gives the native pointing hand on macOS).
inline constexpr Qt::CursorShape CURSEUR_MAIN = Qt::PointingHandCursor;

// The faces shipped with the program (the .ttf and .otf files of `dossier`),
// made known to this process alone. To be called at start-up, before the
// first font is asked for: the installed families are read only once.
// Returns how many files were taken.
int charger_polices(const std::filesystem::path& dossier);

// The families the platform reports, read on first use and kept for the run
// (fonts are chosen during repaints; the platform is asked once). Empty for
// good when asked before the application object exists.
const QSet<QString>& familles_installees();

// First family of `preferences` found in `installees`, else FAMILLE_DE_REPLI.
QString famille_choisie(std::span<const std::string_view> preferences, const QSet<QString>& installees);

// A font from a preference list, a size and a style word ("normal", "bold"
// or "italic"; anything else reads as "normal"). The size is in pixels, as
// a point is on a 72-dpi desktop.
QFont police(std::span<const std::string_view> familles, int taille, std::string_view style = "normal");
QFont police(std::string_view famille, int taille, std::string_view style = "normal");

// Calls `poser` the first time `w` shows, or at once if it already shows.
// A typeface given to a widget is loaded as it is measured, and stays loaded
// while the widget lives: one that only a view opened later shows (the
// floating timer's faces on their pills) costs nothing until it opens.
void au_premier_affichage(QWidget* w, std::function<void()> poser);

}  // namespace korvel
