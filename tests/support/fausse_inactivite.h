#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/inactivite.h"

namespace korvel::test {

// The system's idle time as the test sets it. Answers at once, or holds the
// answers until the test lets them go, as a source that asks another process.
class FausseInactivite : public SourceInactivite {
public:
    std::optional<std::int64_t> secondes;
    bool differee = false;
    int demandes = 0;

    void secondes_inactivite(Reponse reponse) override {
        ++demandes;
        if (differee)
            attente_.push_back(std::move(reponse));
        else
            reponse(secondes);
    }

    // Delivers the held answers with the idle time of now.
    void repondre() {
        auto a = std::move(attente_);
        attente_.clear();
        for (auto& r : a) r(secondes);
    }

private:
    std::vector<Reponse> attente_;
};

}  // namespace korvel::test
