#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::test {

// A fresh, empty folder removed with everything in it when the object goes.
class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    std::filesystem::path operator/(std::string_view nom) const { return chemin_ / nom; }

    void ecrire(std::string_view nom, std::string_view contenu) const;
    std::string lire(std::string_view nom) const;
    bool existe(std::string_view nom) const;
    // Names of the files in the folder, sorted.
    std::vector<std::string> fichiers() const;

private:
    std::filesystem::path chemin_;
};

}  // namespace korvel::test
