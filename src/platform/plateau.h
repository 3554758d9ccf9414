#pragma once

#include <QObject>

#include <functional>

namespace korvel {

// Whether a system tray can take an icon now. On Linux: a StatusNotifierItem
// host on the session bus, or an XEmbed tray on the X screen. Windows always
// has its notification area.
bool plateau_present();

// Calls `apparu` once, when a tray appears after all (a desktop's panel that
// starts after the program, at login): told by the bus, nothing is polled.
// Destroying the object stops the watch.
class GuetPlateau : public QObject {
    Q_OBJECT
public:
    explicit GuetPlateau(std::function<void()> apparu, QObject* parent = nullptr);

private slots:
    void peut_etre();

private:
    std::function<void()> apparu_;
    bool dit_ = false;
};

}  // namespace korvel
