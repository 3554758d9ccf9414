#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "platform/commandes.h"
#include "platform/ecrans.h"

class QWidget;

namespace korvel {

// The native window of a Qt window on macOS (an NSWindow), else nullptr.
void* fenetre_cocoa(QWidget* fenetre);
// Rounded corners for a window without a title bar (macOS); false elsewhere or on failure.
bool arrondir_fenetre(QWidget* fenetre, double rayon = 14.0);
// The system recomputes the window's shadow: a see-through window otherwise
// keeps the outline of its previous size (macOS).
void rafraichir_ombre(QWidget* fenetre);
// No shadow behind a borderless window, and with `fond_clair` no native background (macOS).
bool enlever_ombre_fenetre(QWidget* fenetre, bool fond_clair = true);
// The window shows on every desktop and over full-screen applications (macOS).
bool suivre_tous_les_bureaux(QWidget* fenetre);
// A click on the Dock icon, or the application un-hidden, calls `show_main` (macOS).
void brancher_dock(std::function<void()> show_main);

// The bounds of the screen that holds the point, from Qt's screen list.
Rect ecran_sous_le_pointeur(int x, int y, int largeur_defaut, int hauteur_defaut);

// The icon of every window of the application; false when the file is missing or unreadable.
bool set_window_icon(Systeme systeme, const std::filesystem::path& ressources);

// The window follows the pointer while a handle is dragged.
void rendre_deplacable(QWidget* fenetre, const QList<QWidget*>& poignees);

// Calls `action` at each move or resize of the window itself (not of its
// children), for as long as the window lives.
void sur_configuration(QWidget* fenetre, std::function<void()> action);

inline constexpr double RAYON_FENETRE_EPUREE = 16.0;
inline constexpr int DELAI_ARRONDI_MS = 250;

// The main window without title bar nor frame where the system allows it
// (macOS) and `voulu` (the setting fenetre_epuree); to be called before the
// window is first shown. It is then dragged by `poignees` (and by their
// children that leave the mouse to them, such as a title), its corners are
// rounded once its native window exists and its shadow is refreshed after
// each resize. False, with nothing changed, elsewhere or when not wanted.
bool epurer_fenetre(QWidget* fenetre, const QList<QWidget*>& poignees, Systeme systeme, bool voulu);

// The shadow refresh after a resize, once per burst: each resize of the
// window itself (not of its children) restarts a 60 ms wait.
class SuiviRedimension : public QObject {
public:
    static constexpr int DELAI_MS = 60;

    explicit SuiviRedimension(QWidget* fenetre, std::function<void()> rafraichir = {});
    bool en_attente() const { return attente_.isActive(); }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    QWidget* fenetre_;
    QTimer attente_;
    std::function<void()> rafraichir_;

    void sur_redimension();
};

}  // namespace korvel
