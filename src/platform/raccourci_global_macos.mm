#import <AppKit/AppKit.h>

#include "platform/combinaison.h"
#include "platform/raccourci_global.h"

namespace korvel {

namespace {

// A global key-down monitor: AppKit shows it the key presses of the other
// applications, once the user has given the program the Accessibility
// permission (without it the monitor installs and hears nothing).
class RaccourciMac final : public RaccourciGlobal {
public:
    using RaccourciGlobal::RaccourciGlobal;
    ~RaccourciMac() override { retirer(); }

    // Inside AppKit's event handling: only posts the action to the event loop.
    void touche(NSEvent* e) {
        @try {
            if (raccourci_correspond(Systeme::MacOS, [e modifierFlags], [e keyCode], [e isARepeat])) declencher();
        } @catch (NSException*) {
        } @catch (...) {
        }
    }

protected:
    bool poser() override {
        @try {
            RaccourciMac* soi = this;
            moniteur_ = [NSEvent addGlobalMonitorForEventsMatchingMask:NSEventMaskKeyDown
                                                               handler:^(NSEvent* e) {
                                                                 soi->touche(e);
                                                               }];
            return moniteur_ != nil;
        } @catch (NSException*) {
            moniteur_ = nil;
            return false;
        }
    }

    void enlever() override {
        @try {
            if (moniteur_) [NSEvent removeMonitor:moniteur_];
        } @catch (NSException*) {
        }
        moniteur_ = nil;
    }

private:
    id moniteur_ = nil;
};

}  // namespace

std::unique_ptr<RaccourciGlobal> creer_raccourci(std::function<void()> action, std::function<bool()> permis,
                                                 const std::string&) {
    return std::make_unique<RaccourciMac>(std::move(action), std::move(permis));
}

}  // namespace korvel
