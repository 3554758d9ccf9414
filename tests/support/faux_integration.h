#pragma once

#include <vector>

#include "platform/menubar.h"
#include "platform/raccourci_global.h"

namespace korvel::test {

// What the program did with its menu-bar item; kept by the test, as the
// application owns and destroys the item.
struct TraceBarre {
    bool plateau = false;  // whether a tray shows the item (its ok())
    bool attente = false;  // without one, whether the item waits for a tray to appear
    MenuBarItem* item = nullptr;  // the last one created
    // The awaited tray appears and shows the item.
    void apparition() {
        plateau = true;
        if (item && item->apparu) item->apparu();
    }
    int crees = 0;
    int detruits = 0;
    std::vector<EtatBarre> etats;
    TextesMenu textes;
    FileBarre* file = nullptr;
};

class FauxMenuBar : public MenuBarItem {
public:
    FauxMenuBar(TraceBarre& trace, FileBarre& file) : trace_(trace) {
        ++trace_.crees;
        trace_.file = &file;
        trace_.item = this;
    }
    ~FauxMenuBar() override {
        if (trace_.item == this) trace_.item = nullptr;
    }
    bool ok() const override { return trace_.plateau; }
    bool attend_plateau() const override { return !trace_.plateau && trace_.attente; }
    void refresh(const EtatBarre& etat) override { trace_.etats.push_back(etat); }
    void actualiser_langue(const TextesMenu& textes) override { trace_.textes = textes; }
    void destroy() override { ++trace_.detruits; }

private:
    TraceBarre& trace_;
};

struct TraceRaccourci {
    int poses = 0;
    int enleves = 0;
    bool possible = true;  // whether the system lets the shortcut be taken
};

// The shortcut, held or not as the system would; `appuyer` is the key press.
class FauxRaccourci : public RaccourciGlobal {
public:
    FauxRaccourci(TraceRaccourci& trace, std::function<void()> action, std::function<bool()> permis)
        : RaccourciGlobal(std::move(action), std::move(permis)), trace_(trace) {}
    ~FauxRaccourci() override { retirer(); }
    void appuyer() {
        if (ok()) declencher();
    }

protected:
    bool poser() override {
        ++trace_.poses;
        return trace_.possible;
    }
    void enlever() override { ++trace_.enleves; }

private:
    TraceRaccourci& trace_;
};

}  // namespace korvel::test
