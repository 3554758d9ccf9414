#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/barre_menus.h"

class QWidget;

namespace korvel {

// The running countdown outside the window: a status item in the macOS
// menu bar, a tray icon elsewhere. A left click appends "basculer_fenetre",
// the menu's six entries their orders, all to the program's FileBarre; the
// item itself runs nothing.
class MenuBarItem {
public:
    virtual ~MenuBarItem() = default;

    // Whether the item is on screen now: the status item was built, or a
    // tray host shows the icon. Without it nothing may be folded into it.
    virtual bool ok() const = 0;
    // Whether the item waits for a tray that is not there yet (a desktop's
    // panel that starts after the program, at login).
    virtual bool attend_plateau() const { return false; }
    // Called when an item that waited is on screen at last.
    std::function<void()> apparu;
    // Called on every display refresh; redraws only what changed.
    virtual void refresh(const EtatBarre& etat) = 0;
    // Re-titles the six entries.
    virtual void actualiser_langue(const TextesMenu& textes) = 0;
    // The point under the item, top-down, for the window to come out of it.
    virtual std::optional<Point> ancrage() const { return std::nullopt; }
    // Takes the item off the bar; nothing is shown afterwards.
    virtual void destroy() = 0;
};

// The item of this system, appending to `file`; `ressources`: the folder of
// the program's own files (the menu-bar logo).
std::unique_ptr<MenuBarItem> creer_menubar(FileBarre& file, const std::filesystem::path& ressources);

// No Dock icon and no place in the application switcher (`discret`), or both
// back; true if applied. macOS: for the whole application. Linux (X11): the
// main window `fenetre` leaves the task bar and the pager. Windows: false.
bool vivre_dans_la_barre(bool discret, QWidget* fenetre);
// macOS: makes the application active, taking the keyboard, as it does not
// come forward by itself without a Dock icon. Elsewhere nothing.
void mettre_au_premier_plan();

}  // namespace korvel
