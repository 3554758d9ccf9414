#include "storage/fichiers.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#endif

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

long process_id() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

bool flush_to_disk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

}  // namespace

fs::path dossier_maison() {
#ifdef _WIN32
    if (const char* p = std::getenv("USERPROFILE"); p && *p) return fs::path(p);
#else
    if (const char* p = std::getenv("HOME"); p && *p) return fs::path(p);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return fs::path(pw->pw_dir);
#endif
    return fs::current_path();
}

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

std::optional<std::string> lire_fichier(const fs::path& path) {
#ifdef _WIN32
    std::FILE* f = _wfopen(path.c_str(), L"rb");
#else
    std::FILE* f = std::fopen(path.c_str(), "rb");
#endif
    if (!f) return std::nullopt;
    std::string data;
    std::error_code ec;
    const auto taille = fs::file_size(path, ec);
    // The size is a hint: the file may change while it is read.
    if (!ec) data.resize(static_cast<size_t>(taille));
    size_t lu = std::fread(data.data(), 1, data.size(), f);
    data.resize(lu);
    char tampon[65536];
    while (true) {
        const size_t n = std::fread(tampon, 1, sizeof tampon, f);
        if (n == 0) break;
        data.append(tampon, n);
    }
    const bool erreur = std::ferror(f) != 0;
    std::fclose(f);
    if (erreur) return std::nullopt;
    return data;
}

bool ecrire_fichier(const fs::path& path, std::string_view contenu, bool sur_disque) {
#ifdef _WIN32
    std::FILE* f = _wfopen(path.c_str(), L"wb");
#else
    std::FILE* f = std::fopen(path.c_str(), "wb");
#endif
    if (!f) return false;
    bool ok = std::fwrite(contenu.data(), 1, contenu.size(), f) == contenu.size();
    ok = (sur_disque ? flush_to_disk(f) : std::fflush(f) == 0) && ok;
    return std::fclose(f) == 0 && ok;
}

bool ecrire_atomique(const fs::path& path, std::string_view contenu) {
    fs::path tmp = path;
    tmp += "." + std::to_string(process_id()) + ".tmp";
    bool ok = ecrire_fichier(tmp, contenu, true);
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        if (fs::is_regular_file(tmp, ec)) fs::remove(tmp, ec);
        return false;
    }
#ifndef _WIN32
    // Make the rename itself durable.
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
    return true;
}

}  // namespace korvel
