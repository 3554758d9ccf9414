#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/commandes.h"
#include "platform/composition.h"
#include "platform/service_bus.h"

namespace korvel {

class FileBarre;
class MenuBarItem;
class RaccourciGlobal;

// What the desktop asks of a phase end right now.
struct Calme {
    // Do-not-disturb is on.
    bool ne_pas_deranger = false;
    // Another application fills the screen the alerts show on.
    bool plein_ecran = false;
};

// What the system does for the alerts and the windows: sounds, speech,
// notifications, keeping awake, the front application, the voices, the
// reduce-motion preference, links. Each service is optional: a missing tool
// or service does nothing, silently, and a query answers "nothing".
// Everything is called on the event loop; child processes are started and
// not waited for, except the bounded queries named below.
class ServicesSysteme {
public:
    virtual ~ServicesSysteme() = default;

    virtual Systeme systeme() const = 0;
    // The phase-end sound; false when nothing could be started (the caller rings the bell).
    virtual bool jouer_son(bool fin_travail) = 0;
    // `voix` empty: the system's voice; `langue`: the language of `texte`.
    virtual void dire(const std::string& texte, const std::string& voix, const std::string& langue) = 0;
    virtual void notifier(const std::string& message, const std::string& titre) = 0;
    // Held until released; repeating the same request does nothing more.
    // `raison`: why, for the systems that show it.
    virtual void garder_eveil(bool actif, const std::string& raison) = 0;
    // Lower-case name of the front application, or empty (bounded wait).
    virtual std::string application_au_premier_plan() = 0;
    // Whether another program records from a microphone (bounded wait).
    virtual bool micro_en_usage() = 0;
    // Starts asking for the voices in the background where the answer is
    // slow to come; `pret` is called on the event loop once it is known.
    virtual void preparer_voix(std::function<void()> pret) = 0;
    // Names of the installed French voices: what preparer_voix brought, or a
    // bounded wait for it.
    virtual std::vector<std::string> voix_francaises() = 0;
    // The desktop's reduce-motion preference (bounded wait, once at start-up).
    virtual bool reduire_animations() = 0;
    virtual void ouvrir_lien(const std::string& adresse) = 0;
    // Whether a window can be made see-through as a whole (on X11 only while
    // a compositing manager runs).
    virtual bool opacite_fenetres() = 0;
    // Tells `changee` when that answer changes (a compositing manager that
    // starts or stops), until the returned object is gone.
    virtual std::unique_ptr<SuiviComposition> suivre_composition(std::function<void(bool active)> changee) = 0;
    // The menu-bar item or tray icon, appending its orders to `file`.
    virtual std::unique_ptr<MenuBarItem> creer_menubar(FileBarre& file) = 0;
    // Ctrl + Alt + P from any application (see RaccourciGlobal).
    virtual std::unique_ptr<RaccourciGlobal> creer_raccourci(std::function<void()> action,
                                                             std::function<bool()> permis,
                                                             const std::string& description) = 0;
    // The program's service on the session bus, calling `ordre` with a
    // method's name; nothing where the system has no such bus.
    virtual std::unique_ptr<ServiceBus> ouvrir_service_bus(std::function<void(const std::string& methode)>) {
        return nullptr;
    }
    // Whether the desktop wants quiet now (bounded waits, a few milliseconds
    // where the desktop answers); "no" where the system cannot tell.
    virtual Calme calme() { return {}; }
};

// The services of the system the program was built for. `ressources`: the
// folder of the program's own files (icon, companion application).
std::unique_ptr<ServicesSysteme> services_systeme(const std::filesystem::path& ressources);

}  // namespace korvel
