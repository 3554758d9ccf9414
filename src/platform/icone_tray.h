#pragma once

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QSystemTrayIcon>

#include <array>
#include <memory>
#include <optional>

#include "platform/menubar.h"
#include "platform/plateau.h"

class QAction;
class QMenu;

namespace korvel {

// The item as a tray icon (Linux and Windows): a disc in the phase's colour
// with the remaining minutes, the window's title as its tooltip, a left
// click to show or hide the window and the menu's six entries on a right
// click. On Linux Qt offers it to the desktop's StatusNotifierItem host over
// D-Bus, or to an XEmbed tray; when a tray appears later (a panel that
// starts after the program), the icon is given to it then.
class IconeTray : public QObject, public MenuBarItem {
    Q_OBJECT
public:
    // The icon sizes handed to the system; it picks the one its tray uses.
    static constexpr std::array<int, 6> TAILLES = {16, 22, 24, 32, 48, 64};

    // `systeme`: false builds the menu and the pictures without giving them
    // to the system, for the tests.
    explicit IconeTray(FileBarre& file, bool systeme = true);
    ~IconeTray() override;

    bool ok() const override;
    bool attend_plateau() const override { return guet_ && !systray_; }
    void refresh(const EtatBarre& etat) override;
    void actualiser_langue(const TextesMenu& textes) override;
    void destroy() override;

    // A click on the icon, as the system reports it.
    void au_clic(QSystemTrayIcon::ActivationReason raison);

    const QIcon& icone() const { return icone_; }
    const QString& infobulle() const { return infobulle_; }
    QMenu& menu() const { return *menu_; }
    // How many times the picture was drawn.
    int dessins() const { return dessins_; }

private:
    FileBarre& file_;
    std::unique_ptr<QMenu> menu_;
    std::array<QAction*, 6> entrees_{};
    std::unique_ptr<QSystemTrayIcon> systray_;
    std::unique_ptr<GuetPlateau> guet_;
    TextesMenu textes_;
    std::optional<EtatBarre> dernier_;
    std::optional<CleIcone> cle_;
    QIcon icone_;
    QString infobulle_;
    int dessins_ = 0;

    // Gives the icon to the system's tray.
    void creer();
};

// The icon's picture at one size: the disc, and the digits in the ink that
// reads on it; a finished series shows a grey disc alone.
QImage dessiner_icone_tray(const CleIcone& cle, int taille);

}  // namespace korvel
