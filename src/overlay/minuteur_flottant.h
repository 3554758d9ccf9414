#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/horloge.h"
#include "overlay/control_strip.h"
#include "overlay/overlay.h"
#include "platform/ecrans.h"
#include "storage/reglages.h"

namespace korvel {

// The floating timer as the application sees it: it exists or not, follows
// the display refresh, keeps its place across restarts, comes to the screen
// under the pointer, and follows its settings: on and off, size, opacity,
// shape, typeface and colour, whoever changes them.
class MinuteurFlottant : public QObject {
    Q_OBJECT
public:
    static constexpr int PERIODE_POLL_MS = 250;
    static constexpr int DUREE_RAMENE_MS = 1400;

    struct Options {
        // How the pointer is followed: events on the overlay, or a strip window and a poll.
        ControlStrip::Mode mode = ControlStrip::Mode::SurOverlay;
        // Whether the desktop can show through a window; asked at each creation.
        std::function<bool()> translucide;
        bool reduce_motion = false;
    };

    MinuteurFlottant(Reglages& reglages, Horloge& horloge, Planificateur& planificateur,
                     std::function<EtatOverlay()> etat, Options options);
    ~MinuteurFlottant() override;

    void set_overlay(bool on);
    void refresh_overlay(bool force = false);
    void remember_overlay_pos();
    // The F key: flips the option, which creates or removes the timer.
    void basculer_overlay();
    // The M key: to the screen under the pointer, opaque for a moment.
    void ramener_minuteur();
    void poll_pointer();
    void stop_poll();
    void apply_theme();
    // A compositing manager started or stopped: the timer turns see-through
    // or solid where it stands.
    void composition_changee(bool active);

    bool existe() const { return overlay_ != nullptr; }
    Overlay* overlay() const { return overlay_.get(); }
    ControlStrip* strip() const { return strip_.get(); }
    bool poll_en_attente() const { return poll_id_.has_value(); }

    // Run on each poll beside the hover: the absence probe and the show request.
    std::function<void()> sonde;
    // The pointer on the screen, or nothing when it cannot be read.
    std::function<std::optional<QPoint>()> pointeur;
    // The screens, the main one first.
    std::function<std::vector<QRect>()> ecrans;
    // The screen under a point.
    std::function<Rect(int x, int y)> ecran_sous;

signals:
    void toggle_demande();
    void show_main_demande();
    void stop_glow_demande();

private:
    Reglages& reglages_;
    Horloge& horloge_;
    Planificateur& planificateur_;
    std::function<EtatOverlay()> etat_;
    Options options_;
    std::unique_ptr<Overlay> overlay_;
    std::unique_ptr<ControlStrip> strip_;
    std::optional<Planificateur::Id> poll_id_;
    std::optional<Planificateur::Id> ramene_id_;
    std::vector<Reglages::Abonnement> abonnements_;

    QPoint position_de_depart() const;
    void verifier_position();
};

}  // namespace korvel
