#pragma once

#include <functional>
#include <memory>

namespace korvel {

// Follows a compositing manager that starts or stops while the program
// runs: a see-through window needs one, or its clear pixels show black. The
// window system says so itself, nothing is polled. Where every window is
// always composited (Windows, macOS) there is nothing to follow and the
// object stays silent. Destroying it stops the watch.
class SuiviComposition {
public:
    SuiviComposition() = default;
    virtual ~SuiviComposition() = default;
    SuiviComposition(const SuiviComposition&) = delete;
    SuiviComposition& operator=(const SuiviComposition&) = delete;
};

// This system's watch; `changee` is called on the event loop with whether
// a compositing manager runs now.
std::unique_ptr<SuiviComposition> creer_suivi_composition(std::function<void(bool active)> changee);

}  // namespace korvel
