/*
 * Asks Windows when the last input of the session came and answers before the call returns, in
 * whole seconds, or with nothing when the system refuses.
 */
#include <windows.h>

#include "platform/inactivite_systeme.h"

namespace korvel {

namespace {

class InactiviteWindows final : public SourceInactivite {
public:
    void secondes_inactivite(Reponse reponse) override {
        LASTINPUTINFO derniere{};
        // GetLastInputInfo fails unless the structure's size is filled in.
        derniere.cbSize = sizeof derniere;
        if (!GetLastInputInfo(&derniere)) {
            reponse(std::nullopt);
            return;
        }
        reponse(static_cast<std::int64_t>(ms_depuis_entree(GetTickCount(), derniere.dwTime) / 1000));
    }
};

}  // namespace

std::unique_ptr<SourceInactivite> source_inactivite_systeme() { return std::make_unique<InactiviteWindows>(); }

}  // namespace korvel
