#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// The menu-bar item (macOS) or tray icon (other systems): what it shows and
// the orders it hands to the event loop. Nothing here knows the toolkit.

// What the item can ask of the program.
enum class OrdreBarre { BasculerFenetre, Basculer, Passer, Remettre, Fenetre, Ramener, Quitter };

struct OrdreNomme {
    std::string_view nom;
    OrdreBarre ordre;
};

// The menu-bar logo: "barre-menus@2x.png" in the resources folder, or in
// its "icone" folder; nothing when neither exists.
std::optional<std::filesystem::path> chemin_icone_barre(const std::filesystem::path& ressources);

// The orders by name, as the native callbacks append them.
inline constexpr std::array<OrdreNomme, 7> ORDRES_BARRE = {{
    {"basculer_fenetre", OrdreBarre::BasculerFenetre},
    {"basculer", OrdreBarre::Basculer},
    {"passer", OrdreBarre::Passer},
    {"remettre", OrdreBarre::Remettre},
    {"fenetre", OrdreBarre::Fenetre},
    {"ramener", OrdreBarre::Ramener},
    {"quitter", OrdreBarre::Quitter},
}};

// Nothing for a name the table does not hold.
std::optional<OrdreBarre> ordre_barre(std::string_view nom);

// The entries of the item's menu, in order; a separator stands before
// `ramener` and before `quitter`.
struct EntreeMenu {
    std::string_view membre;  // entree_bascule...
    std::string_view cle;     // string key of its text (the first entry also has menu_pause)
    std::string_view ordre;   // the order it appends
    bool separateur_avant;
};
inline constexpr std::array<EntreeMenu, 6> ENTREES_MENU = {{
    {"entree_bascule", "menu_demarrer", "basculer", false},
    {"entree_passer", "menu_phase_suivante", "passer", false},
    {"entree_remise", "menu_remise_zero", "remettre", false},
    {"entree_ramener", "menu_ramener_minuteur", "ramener", true},
    {"entree_fenetre", "menu_ouvrir_fenetre", "fenetre", false},
    {"entree_quitter", "menu_quitter", "quitter", true},
}};

// The menu's texts in the current language: the first entry's two forms,
// then the five others in the order of ENTREES_MENU.
struct TextesMenu {
    std::string demarrer;
    std::string pause;
    std::array<std::string, 5> autres;

    friend bool operator==(const TextesMenu&, const TextesMenu&) = default;
};

// The timer as the item shows it.
struct EtatBarre {
    std::string clock;       // "24:59", as the face shows it
    std::string phase;       // work, short...
    bool finished = false;
    bool running = false;
    double secondes = 0;     // the seconds the clock text shows
    std::string couleur;     // the phase's accent, "#rrggbb"
    std::string encre;       // the ink that reads on it
    std::string infobulle;   // the window's title for this state

    friend bool operator==(const EtatBarre&, const EtatBarre&) = default;
};

// The first entry reads "Pause" while the timer runs, "Démarrer" otherwise.
const std::string& texte_bascule(const TextesMenu& textes, const EtatBarre& etat);

// The menu-bar title: with the logo, a space and the clock text; without
// it, the dot "● " then the clock text, the dot alone coloured.
struct TitreBarre {
    std::string texte;
    std::size_t octets_point = 0;  // length of the coloured dot at the start, in UTF-8 bytes
    bool gris = false;             // a finished series: the system's secondary colour
    double rouge = 0, vert = 0, bleu = 0;  // otherwise the phase's colour, 0 to 1
};
TitreBarre titre_barre(const EtatBarre& etat, bool logo);

// The state the menu-bar title shows; it is rebuilt only when this changes.
struct TupleTitre {
    std::string clock;
    std::string phase;
    bool finished = false;
    bool running = false;

    friend bool operator==(const TupleTitre&, const TupleTitre&) = default;
};
TupleTitre tuple_titre(const EtatBarre& etat);

// The tray icon: the remaining minutes, rounded up ("25" from 24:01 to
// 25:00), hours past 99 minutes ("2h"), nothing once the series is finished.
std::string texte_icone(const EtatBarre& etat);

// What the tray icon's picture depends on; it is redrawn only when this changes.
struct CleIcone {
    std::string texte;
    std::string couleur;
    std::string encre;
    bool finished = false;

    friend bool operator==(const CleIcone&, const CleIcone&) = default;
};
CleIcone cle_icone(const EtatBarre& etat);

// A native frame, origin at the bottom left (macOS screen coordinates).
struct CadreNatif {
    double x = 0, y = 0, largeur = 0, hauteur = 0;
};
struct Point {
    double x = 0, y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// The point under the middle of the item, top-down, from the frame of the
// item's window and the screens; nothing for a frame narrower than 4 points
// or an anchor not strictly between 0 and 200 from the top.
std::optional<Point> ancrage(const CadreNatif& bouton, const std::vector<CadreNatif>& ecrans);

inline constexpr int ECART_BARRE = 6;
inline constexpr int LARGEUR_FENETRE_BARRE = 680;
inline constexpr int MARGE_BARRE = 8;

// Where the main window goes under the item: centred on the anchor, 6
// pixels below it, and kept 8 pixels inside the screen (the left margin wins
// on a screen too narrow for both); halves rounded to even.
struct PositionFenetre {
    int x = 0, y = 0;

    friend bool operator==(const PositionFenetre&, const PositionFenetre&) = default;
};
PositionFenetre position_sous_la_barre(Point ancre, int hauteur_actuelle, int hauteur_demandee, int largeur_ecran,
                                       int hauteur_ecran);

// Orders waiting for the event loop. Native callbacks append from outside
// the toolkit; the first order after a drain calls `reveiller`, which posts
// one call of `pomper_barre` to the event loop, so an idle program is never
// woken for nothing.
class FileBarre {
public:
    explicit FileBarre(std::function<void()> reveiller);
    FileBarre(const FileBarre&) = delete;
    FileBarre& operator=(const FileBarre&) = delete;

    // Never throws: it is called from inside the native framework.
    void ajouter(std::string_view ordre) noexcept;
    // Runs the waiting orders in arrival order: an unknown name is dropped,
    // a failing action does not stop the next ones, and nothing runs after
    // "quitter" (the program is closing). True when "quitter" ran.
    bool pomper_barre(const std::function<void(OrdreBarre)>& executer);
    // After the program's end: orders are no longer taken.
    void fermer();
    std::size_t en_attente() const;

private:
    std::function<void()> reveiller_;
    mutable std::mutex verrou_;
    std::vector<std::string> ordres_;
    bool reveil_poste_ = false;
    bool fermee_ = false;
};

}  // namespace korvel
