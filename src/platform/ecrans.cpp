#include "platform/ecrans.h"

namespace korvel {

Rect ecran_contenant(const std::vector<Rect>& ecrans, int x, int y, int largeur_defaut, int hauteur_defaut) {
    for (const Rect& e : ecrans) {
        // In 64 bits: a screen at the far end of the int range does not overflow.
        const long long droite = static_cast<long long>(e.x) + e.largeur;
        const long long bas = static_cast<long long>(e.y) + e.hauteur;
        if (e.x <= x && x < droite && e.y <= y && y < bas) return e;
    }
    return {0, 0, largeur_defaut, hauteur_defaut};
}

std::filesystem::path fichier_icone(Systeme systeme, const std::filesystem::path& ressources) {
    // Both icons are delivered in the "icone" folder.
    if (systeme == Systeme::Windows) return ressources / "icone" / "Korvel.ico";
    return ressources / "icone" / "korvel-128.png";
}

}  // namespace korvel
