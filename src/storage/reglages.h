#pragma once

#include <bitset>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "core/config.h"
#include "core/horloge.h"

namespace korvel {

// The settings of the run and their file. A change made through the
// interface asks for a write; a burst of changes (a name being typed, a
// rail clicked five times) gives one write, DELAI_ECRITURE_MS after the last
// of them. The program writes them at once when it ends.
//
// Whoever depends on a setting subscribes to it and is told after each
// change of its value, whoever made it; nobody routes settings by name.
class Reglages {
    struct Abonne;

public:
    static constexpr int DELAI_ECRITURE_MS = 400;

    // Ends its subscription when it goes; keep it as long as the subscriber lives.
    class Abonnement {
    public:
        Abonnement() = default;
        explicit Abonnement(std::shared_ptr<Abonne> a) : abonne_(std::move(a)) {}
        Abonnement(Abonnement&&) noexcept = default;
        Abonnement& operator=(Abonnement&& autre) noexcept;
        ~Abonnement();

    private:
        std::shared_ptr<Abonne> abonne_;
    };

    Reglages(std::filesystem::path home, Planificateur& planificateur);
    ~Reglages();
    Reglages(const Reglages&) = delete;
    Reglages& operator=(const Reglages&) = delete;

    const Config& cfg() const { return cfg_; }
    // Changes one setting, tells its subscribers and asks for a write.
    void changer(IdCle cle, Json valeur);
    // For the rules that change several settings at once; then call
    // sauver_bientot, which tells the subscribers of what changed.
    Config& modifier() { return cfg_; }

    void sauver_bientot();
    // Writes now, pending or not. Returns false when the write failed.
    bool sauver_maintenant();
    bool en_attente() const { return attente_.has_value(); }

    // `change` runs after any of `cles` took another value.
    [[nodiscard]] Abonnement abonner(std::initializer_list<IdCle> cles, std::function<void()> change);
    [[nodiscard]] Abonnement abonner(const std::vector<IdCle>& cles, std::function<void()> change);

private:
    struct Abonne {
        std::bitset<NB_CLES> cles;
        std::function<void()> change;
        bool actif = true;
    };

    std::filesystem::path home_;
    Planificateur& planificateur_;
    Config cfg_;
    // The record as the subscribers were last told of it.
    Config annonce_;
    std::vector<std::shared_ptr<Abonne>> abonnes_;
    std::optional<Planificateur::Id> attente_;

    // Tells the subscribers of every setting that changed since the last time.
    void annoncer();
};

}  // namespace korvel
