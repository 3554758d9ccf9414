#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>

namespace korvel {

// Ctrl + Alt + P from any application starts or pauses the timer. Each
// system has its own way (a global key monitor on macOS, a key grab or the
// desktop portal on Linux, a hot key on Windows); where there is none, the
// object exists and does nothing.
class RaccourciGlobal {
public:
    // `action`: what the shortcut does, posted to the event loop; `permis`:
    // whether the settings allow it now.
    RaccourciGlobal(std::function<void()> action, std::function<bool()> permis);
    virtual ~RaccourciGlobal();
    RaccourciGlobal(const RaccourciGlobal&) = delete;
    RaccourciGlobal& operator=(const RaccourciGlobal&) = delete;

    // Takes the shortcut when allowed and not already held.
    void installer();
    // Gives it back; nothing when it is not held.
    void retirer();
    // Whether the shortcut is held (or being asked for, where the desktop answers later).
    bool ok() const { return ok_; }

protected:
    // The system's part: true when the shortcut is (or may soon be) held.
    virtual bool poser() = 0;
    virtual void enlever() = 0;
    // A matching key press: the action runs on the event loop, outside the
    // callback that saw it.
    void declencher();
    // The system took the shortcut back, or refused it later on.
    void perdu() { ok_ = false; }

private:
    std::function<void()> action_;
    std::function<bool()> permis_;
    // Receives the posted actions: gone with the object, they are dropped.
    QObject contexte_;
    bool ok_ = false;
};

// The shortcut of this system. `description`: what it does, in the
// interface's language, for the desktops that list shortcuts.
std::unique_ptr<RaccourciGlobal> creer_raccourci(std::function<void()> action, std::function<bool()> permis,
                                                 const std::string& description);

}  // namespace korvel
