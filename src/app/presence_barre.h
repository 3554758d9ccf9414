#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "platform/barre_menus.h"
#include "platform/services.h"
#include "storage/reglages.h"

namespace korvel {

class FenetrePrincipale;
class MenuBarItem;
class Moteur;

// Where the program lives besides its window: the menu-bar item or tray
// icon and its orders, living in it without a Dock icon or task-bar entry,
// and what the window does when it is closed, reduced or called for (folded
// into the item, under the item, to the front). The orders that belong to
// the timer and the program are handed on as signals.
class PresenceBarre : public QObject {
    Q_OBJECT
public:
    // `garde_flottant`: whether the floating timer is on screen; `avant_repli`:
    // run before the window is folded away (its position kept).
    PresenceBarre(Reglages& reglages, ServicesSysteme& services, FenetrePrincipale& fenetre, const Moteur& moteur,
                  std::function<bool()> garde_flottant, std::function<void()> avant_repli);
    ~PresenceBarre() override;

    // Creates or removes the menu-bar item or tray icon.
    void set_menubar(bool on);
    // Applies "live in the menu bar" (no Dock icon); switched back off where
    // the system cannot, or without an item to find the program by; kept
    // while a tray is on its way.
    void appliquer_mode_discret();
    // Moves the main window under the menu-bar item; false without an anchor.
    bool poser_sous_la_barre();
    // Brings the main window to the front, under the menu-bar item where there is one.
    void show_main();
    // The window is on screen (shown and not minimised).
    bool fenetre_visible() const;
    // A left click on the item: hides the window when it shows, shows it otherwise.
    void basculer_fenetre();
    // Whether something outside the window keeps the timer in view (the
    // floating timer, the tray icon); "Réduire" and the close button then
    // fold the window away.
    bool garde_en_vue() const;
    // The window manager's close button: folds the window away, or asks to
    // quit when nothing else keeps the timer in view.
    void on_close();
    // "Réduire": never ends the program. With nothing else to find the window
    // again by, it goes to the task bar (or the Dock).
    void reduire();
    // The item's picture and tooltip, from the engine's state.
    void refresh_barre();
    void actualiser_langue();
    // The program ends: no order runs any more, the item goes.
    void fermer();

    MenuBarItem* menubar() const { return menubar_.get(); }
    FileBarre& file_barre() { return *file_barre_; }

signals:
    void basculer_demande();
    void passer_demande();
    void remettre_demande();
    // "Ramener le minuteur ici": the floating timer comes to the pointer's screen.
    void ramener_demande();
    void quitter_demande();

private:
    Reglages& reglages_;
    ServicesSysteme& services_;
    FenetrePrincipale& fenetre_;
    const Moteur& moteur_;
    std::function<bool()> garde_flottant_;
    std::function<void()> avant_repli_;
    bool ferme_ = false;
    // Orders of the menu-bar item, run on the event loop in arrival order.
    std::unique_ptr<FileBarre> file_barre_;
    std::unique_ptr<MenuBarItem> menubar_;
    std::vector<Reglages::Abonnement> abonnements_;

    // Out of the way with the position of the floating timer kept: hidden,
    // or minimised on Windows, where the task bar is how windows come back.
    void replier();
    void pomper_barre();
    void executer(OrdreBarre ordre);
};

}  // namespace korvel
