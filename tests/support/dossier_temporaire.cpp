#include "support/dossier_temporaire.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace korvel::test {

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
    static std::atomic<unsigned> compteur{0};
    std::random_device rd;
    for (int essai = 0; essai < 100; ++essai) {
        auto p = fs::temp_directory_path() /
                 ("korvel-test-" + std::to_string(rd()) + "-" + std::to_string(compteur++));
        if (fs::create_directory(p)) {
            chemin_ = p;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

DossierTemporaire::~DossierTemporaire() {
    std::error_code ec;
    fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(chemin_, ec);
}

void DossierTemporaire::ecrire(std::string_view nom, std::string_view contenu) const {
    std::ofstream out(chemin_ / nom, std::ios::binary);
    out.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
}

std::string DossierTemporaire::lire(std::string_view nom) const {
    std::ifstream in(chemin_ / nom, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool DossierTemporaire::existe(std::string_view nom) const { return fs::exists(chemin_ / nom); }

std::vector<std::string> DossierTemporaire::fichiers() const {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(chemin_)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

}  // namespace korvel::test
