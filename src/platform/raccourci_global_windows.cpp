#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "platform/combinaison.h"
#include "platform/raccourci_global.h"

namespace korvel {

namespace {

// Identifiers of our hot keys, one per modifier set; the range an
// application may use.
constexpr int PREMIER_ID = 0x4B50;

// RegisterHotKey without a window: WM_HOTKEY comes to the thread's queue,
// which Qt's event loop reads and shows to its native event filters.
class RaccourciWindows final : public RaccourciGlobal, public QAbstractNativeEventFilter {
public:
    using RaccourciGlobal::RaccourciGlobal;
    ~RaccourciWindows() override { retirer(); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_HOTKEY) return false;
        const auto id = static_cast<int>(msg->wParam);
        if (id < PREMIER_ID || id >= PREMIER_ID + static_cast<int>(ids_)) return false;
        const auto lparam = static_cast<std::uint32_t>(msg->lParam);
        if (raccourci_correspond(Systeme::Windows, lparam & 0xffff, lparam >> 16)) declencher();
        return true;
    }

protected:
    bool poser() override {
        const auto ensembles = modificateurs_windows();
        bool base = false;
        ids_ = 0;
        for (std::size_t i = 0; i < ensembles.size(); ++i) {
            // MOD_NOREPEAT: a held key does not send the shortcut again.
            const bool pris = RegisterHotKey(nullptr, PREMIER_ID + static_cast<int>(i),
                                             ensembles[i] | MOD_NOREPEAT, VK_P_WINDOWS) != 0;
            ids_ = i + 1;
            if (i == 0) base = pris;
        }
        // Another application holding Ctrl + Alt + P: the shortcut is theirs.
        if (!base) {
            enlever();
            return false;
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
        return true;
    }

    void enlever() override {
        if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
        for (std::size_t i = 0; i < ids_; ++i) UnregisterHotKey(nullptr, PREMIER_ID + static_cast<int>(i));
        ids_ = 0;
    }

private:
    std::size_t ids_ = 0;
};

}  // namespace

std::unique_ptr<RaccourciGlobal> creer_raccourci(std::function<void()> action, std::function<bool()> permis,
                                                 const std::string&) {
    return std::make_unique<RaccourciWindows>(std::move(action), std::move(permis));
}

}  // namespace korvel
