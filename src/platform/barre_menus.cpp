#include "platform/barre_menus.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

int canal(std::string_view couleur, std::size_t debut) {
    if (couleur.size() != 7 || couleur[0] != '#') return 0;
    int v = 0;
    for (std::size_t i = debut; i < debut + 2; ++i) {
        const char c = couleur[i];
        int n = 0;
        if (c >= '0' && c <= '9')
            n = c - '0';
        else if (c >= 'a' && c <= 'f')
            n = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            n = c - 'A' + 10;
        else
            return 0;
        v = v * 16 + n;
    }
    return v;
}

}  // namespace

std::optional<std::filesystem::path> chemin_icone_barre(const std::filesystem::path& ressources) {
    for (const auto& chemin : {ressources / "barre-menus@2x.png", ressources / "icone" / "barre-menus@2x.png"}) {
        std::error_code e;
        if (std::filesystem::is_regular_file(chemin, e)) return chemin;
    }
    return std::nullopt;
}

std::optional<OrdreBarre> ordre_barre(std::string_view nom) {
    for (const auto& o : ORDRES_BARRE)
        if (o.nom == nom) return o.ordre;
    return std::nullopt;
}

const std::string& texte_bascule(const TextesMenu& textes, const EtatBarre& etat) {
    return etat.running && !etat.finished ? textes.pause : textes.demarrer;
}

TitreBarre titre_barre(const EtatBarre& etat, bool logo) {
    TitreBarre t;
    if (logo) {
        t.texte = " " + etat.clock;
    } else {
        static constexpr std::string_view POINT = "\u25CF";
        t.texte = std::string(POINT) + " " + etat.clock;
        t.octets_point = POINT.size();
    }
    t.gris = etat.finished;
    if (!t.gris) {
        t.rouge = canal(etat.couleur, 1) / 255.0;
        t.vert = canal(etat.couleur, 3) / 255.0;
        t.bleu = canal(etat.couleur, 5) / 255.0;
    }
    return t;
}

TupleTitre tuple_titre(const EtatBarre& etat) {
    return {etat.clock, etat.phase, etat.finished, etat.running};
}

std::string texte_icone(const EtatBarre& etat) {
    if (etat.finished) return {};
    const double s = std::isfinite(etat.secondes) ? std::clamp(etat.secondes, 0.0, 1e9) : 0.0;
    const auto minutes = static_cast<long long>(std::ceil(s / 60.0));
    if (minutes <= 99) return std::to_string(minutes);
    return std::to_string((minutes + 30) / 60) + "h";
}

CleIcone cle_icone(const EtatBarre& etat) {
    return {texte_icone(etat), etat.couleur, etat.encre, etat.finished};
}

std::optional<Point> ancrage(const CadreNatif& bouton, const std::vector<CadreNatif>& ecrans) {
    double hauteur_totale = 0;
    for (const auto& e : ecrans) hauteur_totale = std::max(hauteur_totale, e.y + e.hauteur);
    const Point p{bouton.x + bouton.largeur / 2.0, hauteur_totale - bouton.y};
    if (!(bouton.largeur >= 4) || !(p.y > 0 && p.y < 200)) return std::nullopt;
    return p;
}

PositionFenetre position_sous_la_barre(Point ancre, int hauteur_actuelle, int hauteur_demandee, int largeur_ecran,
                                       int hauteur_ecran) {
    const int hauteur = std::max({1, hauteur_actuelle, hauteur_demandee});
    // Halves to even, as the program rounds elsewhere.
    auto arrondi = [](double v) {
        return std::isfinite(v) ? static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9))) : 0;
    };
    int x = arrondi(ancre.x - LARGEUR_FENETRE_BARRE / 2.0);
    x = std::max(MARGE_BARRE, std::min(x, largeur_ecran - LARGEUR_FENETRE_BARRE - MARGE_BARRE));
    int y = arrondi(ancre.y) + ECART_BARRE;
    y = std::max(0, std::min(y, std::max(0, hauteur_ecran - hauteur - MARGE_BARRE)));
    return {x, y};
}

FileBarre::FileBarre(std::function<void()> reveiller) : reveiller_(std::move(reveiller)) {}

void FileBarre::ajouter(std::string_view ordre) noexcept {
    try {
        bool reveiller = false;
        {
            std::lock_guard<std::mutex> l(verrou_);
            if (fermee_) return;
            ordres_.emplace_back(ordre);
            reveiller = !reveil_poste_;
            reveil_poste_ = true;
        }
        if (reveiller && reveiller_) reveiller_();
    } catch (...) {
        // Out of memory inside a native callback: the order is lost, the program goes on.
    }
}

bool FileBarre::pomper_barre(const std::function<void(OrdreBarre)>& executer) {
    std::vector<std::string> lot;
    {
        std::lock_guard<std::mutex> l(verrou_);
        lot.swap(ordres_);
        reveil_poste_ = false;
    }
    for (const auto& nom : lot) {
        const auto ordre = ordre_barre(nom);
        if (!ordre) continue;
        try {
            executer(*ordre);
        } catch (...) {
            // One failing order leaves the others to run.
        }
        if (*ordre == OrdreBarre::Quitter) {
            fermer();
            return true;
        }
    }
    return false;
}

void FileBarre::fermer() {
    std::lock_guard<std::mutex> l(verrou_);
    fermee_ = true;
    ordres_.clear();
}

std::size_t FileBarre::en_attente() const {
    std::lock_guard<std::mutex> l(verrou_);
    return ordres_.size();
}

}  // namespace korvel
