#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>
#include <vector>

class QWidget;

namespace korvel {

// The kit's eased transition: moves some of a widget's values to their
// targets with a cubic ease-out in 16-ms frames, repainting the widget at
// each frame. A new transition starts from the values where they are. With
// reduce-motion, or while the widget is hidden, the values jump at once.
class Transition : public QObject {
public:
    static constexpr int FRAME_MS = 16;

    // `valeurs` point at members of `widget`; the transition is itself one of
    // its members, so it goes first.
    Transition(QWidget* widget, double duree_s, std::vector<double*> valeurs);

    // One target per value; nothing keeps that value on its way to its
    // current target (or where it is, at rest).
    void aller_vers(const std::vector<std::optional<double>>& cibles, bool reduce_motion);
    // Whether a frame is pending.
    bool en_cours() const { return frame_.isActive(); }

    static double ease(double p);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    QWidget* widget_;
    double duree_ms_;
    std::vector<double*> valeurs_;
    std::vector<double> departs_;
    std::vector<double> cibles_;
    QElapsedTimer debut_;
    QTimer frame_;

    void pas();
    void atteindre();
};

}  // namespace korvel
