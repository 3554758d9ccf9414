#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace korvel {

// Identifier of this process.
long processus_courant();

// Whether a process with this identifier is alive. The probe has no effect
// on that process; a process that may not be probed counts as absent.
bool processus_existe(long pid);

// An advisory lock on a file, taken at construction if no other process
// holds it, the file created if needed. The system lets it go when the
// holder ends, however it ends, so a lock file left by a crash, whatever it
// holds, stops no one. Only one of two processes trying at the same instant
// gets it.
class VerrouFichier {
public:
    enum class Etat { pris, tenu_ailleurs, impossible };

    explicit VerrouFichier(const std::filesystem::path& chemin);
    ~VerrouFichier();
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;

    Etat etat() const { return etat_; }
    // Replaces the file's content; only while the lock is held.
    bool ecrire(std::string_view contenu);
    // Removes the file, then lets the lock go.
    void retirer();

private:
    std::filesystem::path chemin_;
    Etat etat_ = Etat::impossible;
    std::intptr_t poignee_ = -1;
};

}  // namespace korvel
