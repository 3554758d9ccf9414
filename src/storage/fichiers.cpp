#include "storage/fichiers.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/systeme_fichiers.h"
#include "platform/processus.h"

namespace korvel {

namespace fs = std::filesystem;

namespace {

struct Anciens {
    std::string_view courant;
    std::array<std::string_view, 2> anciens;
};

// Names the program had before it was called Korvel, newest first.
constexpr std::array<Anciens, 2> ANCIENS_CHEMINS{{
    {".korvel.json", {".velmaro.json", ".tavrino_timer.json"}},
    {".korvel_historique.json", {".velmaro_historique.json", ".tavrino_historique.json"}},
}};

bool existe(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec) && !ec;
}

// Where a write to `path` must go: the file a symbolic link points to (a
// dotfile kept in a repository, say), so that the link stays a link.
fs::path cible_reelle(const fs::path& path) {
    fs::path cible = path;
    std::error_code ec;
    for (int sauts = 0; sauts < 40 && fs::is_symlink(cible, ec); ++sauts) {
        const fs::path lien = fs::read_symlink(cible, ec);
        if (ec) return path;
        cible = lien.is_absolute() ? lien : cible.parent_path() / lien;
    }
    return cible;
}

}  // namespace

fs::path chemin_a_lire(const fs::path& home, std::string_view nom) {
    const fs::path courant = home / nom;
    try {
        if (existe(courant)) return courant;
        for (const auto& entree : ANCIENS_CHEMINS) {
            if (entree.courant != nom) continue;
            for (auto ancien : entree.anciens) {
                if (existe(home / ancien)) return home / ancien;
            }
        }
    } catch (...) {
    }
    return courant;
}

std::optional<std::string> lire_fichier(const fs::path& path, std::size_t taille_max) {
    std::FILE* f = ouvrir_lecture(path);
    if (!f) return std::nullopt;
    std::string data;
    std::error_code ec;
    const auto taille = fs::file_size(path, ec);
    // The size is a hint: the file may change while it is read.
    if (!ec && taille <= taille_max) data.resize(static_cast<size_t>(taille));
    size_t lu = std::fread(data.data(), 1, data.size(), f);
    data.resize(lu);
    char tampon[65536];
    bool trop_grand = !ec && taille > taille_max;
    while (!trop_grand) {
        const size_t n = std::fread(tampon, 1, sizeof tampon, f);
        if (n == 0) break;
        data.append(tampon, n);
        trop_grand = data.size() > taille_max;
    }
    const bool erreur = std::ferror(f) != 0;
    std::fclose(f);
    if (erreur || trop_grand) return std::nullopt;
    return data;
}

std::optional<fs::path> renommer_a_cote(const fs::path& chemin, const std::string& nom) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const fs::path cible = chemin.parent_path() / (n == 1 ? nom : nom + "-" + std::to_string(n));
        // A name held by anything, a dangling link included, is taken.
        if (fs::symlink_status(cible, ec).type() != fs::file_type::not_found) continue;
        fs::rename(chemin, cible, ec);
        if (ec) return std::nullopt;
        return cible;
    }
    return std::nullopt;
}

bool ecrire_fichier(const fs::path& path, std::string_view contenu, bool sur_disque) {
    std::FILE* f = ouvrir_ecriture(path);
    if (!f) return false;
    bool ok = std::fwrite(contenu.data(), 1, contenu.size(), f) == contenu.size();
    ok = (sur_disque ? vider_sur_disque(f) : std::fflush(f) == 0) && ok;
    return std::fclose(f) == 0 && ok;
}

void retirer_temporaires_abandonnes(const fs::path& path) {
    try {
        const fs::path cible = cible_reelle(path);
        const std::string debut = cible.filename().string() + ".";
        constexpr std::string_view FIN = ".tmp";
        std::error_code ec;
        const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");
        for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
            const std::string nom = it->path().filename().string();
            if (nom.size() <= debut.size() + FIN.size() || nom.compare(0, debut.size(), debut) != 0 ||
                nom.compare(nom.size() - FIN.size(), FIN.size(), FIN) != 0)
                continue;
            const std::string chiffres = nom.substr(debut.size(), nom.size() - debut.size() - FIN.size());
            if (chiffres.size() > 18 || chiffres.find_first_not_of("0123456789") != std::string::npos) continue;
            const long pid = std::stol(chiffres);
            if (pid != processus_courant() && processus_existe(pid)) continue;
            std::error_code ec2;
            if (fs::is_regular_file(fs::symlink_status(it->path(), ec2))) fs::remove(it->path(), ec2);
        }
    } catch (...) {
    }
}

bool ecrire_atomique(const fs::path& path, std::string_view contenu) {
    const fs::path cible = cible_reelle(path);
    std::error_code ec;
    // The new file takes the permissions of the one it replaces; a new one is the user's alone.
    std::optional<fs::perms> droits;
    if (const auto st = fs::status(cible, ec); !ec && fs::exists(st)) {
        // A pipe or a device in the file's place is the user's doing: never replaced.
        if (!fs::is_regular_file(st)) return false;
        droits = st.permissions();
    }
    fs::path tmp = cible;
    tmp += "." + std::to_string(processus_courant()) + ".tmp";
    // A file left by an earlier run that had our process number.
    if (fs::is_regular_file(fs::symlink_status(tmp, ec))) fs::remove(tmp, ec);
    std::FILE* f = creer_fichier(tmp, droits);
    if (!f) return false;
    bool ok = std::fwrite(contenu.data(), 1, contenu.size(), f) == contenu.size();
    ok = vider_sur_disque(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && remplacer_fichier(tmp, cible);
    if (!ok) {
        fs::remove(tmp, ec);
        return false;
    }
    synchroniser_dossier(cible.has_parent_path() ? cible.parent_path() : fs::path("."));
    return true;
}

}  // namespace korvel
