#include <dlfcn.h>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include "platform/inactivite_linux.h"

namespace korvel {

namespace {

using FnExtension = Bool (*)(Display*, int*, int*);
using FnInfo = Status (*)(Display*, Drawable, XScreenSaverInfo*);
using FnOuvrir = Display* (*)(const char*);
using FnFermer = int (*)(Display*);

// The library is loaded at run time: a desktop without it (a Wayland-only
// system, say) still starts the program, without this source.
class InactiviteX11 final : public SourceInactivite {
public:
    // `fermer` is given for a connection of our own, closed with the source.
    InactiviteX11(void* bibliotheque, Display* affichage, FnInfo info, FnFermer fermer)
        : bibliotheque_(bibliotheque),
          affichage_(affichage),
          racine_(DefaultRootWindow(affichage)),
          info_(info),
          fermer_(fermer) {}
    ~InactiviteX11() override {
        if (fermer_) fermer_(affichage_);
        dlclose(bibliotheque_);
    }
    InactiviteX11(const InactiviteX11&) = delete;
    InactiviteX11& operator=(const InactiviteX11&) = delete;

    void secondes_inactivite(Reponse reponse) override {
        // One round trip to the X server, on a connection of our own where
        // there is one: on the toolkit's, its reader thread would be woken
        // to hand the reply over, a second wake-up for each look.
        XScreenSaverInfo info{};
        if (!info_(affichage_, racine_, &info)) {
            reponse(std::nullopt);
            return;
        }
        reponse(static_cast<std::int64_t>(info.idle / 1000));
    }

private:
    void* bibliotheque_;
    Display* affichage_;
    Window racine_;
    FnInfo info_;
    FnFermer fermer_;
};

}  // namespace

std::unique_ptr<SourceInactivite> inactivite_x11(void* display) {
    if (!display) return nullptr;
    // Never unloaded: the extension leaves hooks in the display that Xlib
    // calls when the toolkit closes it, after this source is gone.
    void* bibliotheque = dlopen("libXss.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!bibliotheque) return nullptr;
    auto* extension = reinterpret_cast<FnExtension>(dlsym(bibliotheque, "XScreenSaverQueryExtension"));
    auto* info = reinterpret_cast<FnInfo>(dlsym(bibliotheque, "XScreenSaverQueryInfo"));
    auto* ouvrir = reinterpret_cast<FnOuvrir>(dlsym(bibliotheque, "XOpenDisplay"));
    auto* fermer = reinterpret_cast<FnFermer>(dlsym(bibliotheque, "XCloseDisplay"));
    auto* affichage = static_cast<Display*>(display);
    // The same display as the toolkit's, on a connection of our own.
    Display* propre = ouvrir && fermer ? ouvrir(DisplayString(affichage)) : nullptr;
    if (propre) affichage = propre;
    int evenement = 0;
    int erreur = 0;
    if (!extension || !info || !extension(affichage, &evenement, &erreur)) {
        if (propre) fermer(propre);
        dlclose(bibliotheque);
        return nullptr;
    }
    return std::make_unique<InactiviteX11>(bibliotheque, affichage, info, propre ? fermer : nullptr);
}

}  // namespace korvel
