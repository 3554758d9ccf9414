#pragma once

#include <QWidget>

#include "ui/kit/accessible.h"

class QPainter;

namespace korvel {

// A widget of the kit. It paints itself from its state only, through a const
// peindre that a test can call on a QImage, and never takes the keyboard
// focus: the window's keys stay with the window.
class WidgetKit : public QWidget {
public:
    explicit WidgetKit(QWidget* parent);

    virtual void peindre(QPainter& p) const = 0;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A kit control pressed with the left button or through assistive
// technologies, and lit while the pointer is over it.
class BoutonKit : public WidgetKit, public ControleAccessible {
public:
    explicit BoutonKit(QWidget* parent);

    bool survole() const { return survole_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    // Whether the pointer's coming and going changes the picture.
    virtual bool eclaire_au_survol() const { return true; }

    bool survole_ = false;
};

}  // namespace korvel
