#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/horloge.h"

class QWidget;

namespace korvel {

class Overlay;

// The floating timer's hand: it lights the overlay and its buttons while the
// pointer is over it, turns a press on a button into its action, a drag into
// a move, and a plain click anywhere else into opening the main window.
//
// Where the window system gives the see-through overlay the pointer (X11),
// it listens to the overlay itself, entering and leaving included. Elsewhere
// the pointer falls through the clear pixels: it is then a second window laid
// exactly over the overlay, drawing nothing at 1 to 2 % opacity, shown while
// the pointer is over the overlay (which the application polls for).
class ControlStrip : public QObject {
    Q_OBJECT
public:
    static constexpr double ALPHA_POIGNEE = 0.02;
    static constexpr double DUREE_ANIMATION = 0.18;
    static constexpr int FRAME_MS = 16;
    // Moves of this many pixels or fewer on both axes still make a click.
    static constexpr int SEUIL_DEPLACEMENT = 3;
    static constexpr const char* TITRE = "Korvel-poignee-flottante";

    enum class Mode { SurOverlay, Fenetre };

    ControlStrip(Overlay& overlay, Mode mode, Horloge& horloge, Planificateur& planificateur);
    ~ControlStrip() override;

    // Resizes to the overlay and goes to `position`, or where the overlay is.
    void se_placer(std::optional<QPoint> position = std::nullopt);
    // On screen while shown.
    std::optional<QRect> rect() const;
    void on_tick();
    // The overlay lit with its buttons (and the strip's window shown), or back at rest.
    void montrer();
    void cacher();
    void stay_on_top();
    // Eases `progression` toward `cible` in 16-ms frames over 0.18 s, then calls `puis`.
    void animer(double cible, std::function<void()> puis = {});
    void appliquer();
    std::optional<std::string> cible_sous(double x, double y) const;

    // The pointer, in the strip's (the overlay's) coordinates and on the screen.
    void on_motion(QPointF point);
    void on_press(QPoint ecran);
    void on_drag(QPoint ecran);
    void on_release(QPointF point, QPoint ecran);
    // The pointer came over the overlay, or left it; a press in progress keeps it lit.
    void pointeur_entre();
    void pointeur_sort();

    Mode mode() const { return mode_; }
    bool visible() const { return visible_; }
    double progression() const { return progression_; }
    bool presse() const { return presse_.has_value(); }
    bool deplace() const { return deplace_; }
    bool animation_en_cours() const { return anim_.has_value(); }
    const std::optional<std::string>& survole() const { return survole_; }
    // The strip's own window, or nullptr when it listens to the overlay.
    QWidget* fenetre() const;
    bool reduce_motion = false;

signals:
    void toggle_demande();
    void show_main_demande();
    void stop_glow_demande();
    // The overlay was dragged there (the window's top-left corner).
    void deplace_vers(QPoint position);
    // A drag ended: the position is worth keeping.
    void deplacement_fini();

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    struct Appui {
        QPoint pointeur;
        QPoint overlay;
    };

    Overlay& overlay_;
    Mode mode_;
    Horloge& horloge_;
    Planificateur& planificateur_;
    std::unique_ptr<QWidget> fenetre_;
    bool visible_ = false;
    double progression_ = 0;
    std::optional<Planificateur::Id> anim_;
    std::optional<std::string> survole_;
    std::optional<Appui> presse_;
    bool deplace_ = false;

    void pas(double depart, double cible, double debut, std::function<void()> puis);
};

}  // namespace korvel
