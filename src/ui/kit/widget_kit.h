#pragma once

#include <QPainterPath>
#include <QWidget>

#include <string>

#include "ui/kit/accessible.h"

class QPainter;

namespace korvel {

// A widget of the kit. It paints itself from its state only, through a const
// peindre that a test can call on a QImage. A control among them takes the
// keyboard focus from Tab alone (a click leaves the window's single-letter
// keys with the window) and shows it with a ring in the accent; keys it does
// not use go on to the window.
class WidgetKit : public QWidget {
public:
    explicit WidgetKit(QWidget* parent);

    virtual void peindre(QPainter& p) const = 0;

    // The ring takes its colours from the window, which gives the accent of
    // the moment and its surface (for the thin line that keeps the ring apart
    // from a fill in the accent) and repaints the focused control when they change.
    static void poser_couleurs_focus(QWidget* fenetre, const std::string& anneau, const std::string& fond);
    std::string couleur_anneau() const;
    // The ring over what peindre drew, where contour_focus says.
    void peindre_focus(QPainter& p) const;

protected:
    // Makes the widget a control: Tab reaches it.
    void rendre_focalisable();
    // The ring's path; by default the widget's box with the corners of its shape.
    virtual QPainterPath contour_focus() const;
    double rayon_focus_ = 4;
    // A key on the focused control; false leaves it to the window. By
    // default Enter and Space press, arrows move to the nearest control of
    // the same kind beside it.
    virtual bool touche(QKeyEvent* e);
    // The press of Enter or Space.
    virtual void presser() {}
    // The nearest control of the same kind in the arrow's direction, given the focus.
    bool vers_voisin(int cle);

    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A kit control pressed with the left button, the keyboard or through
// assistive technologies, and lit while the pointer is over it.
class BoutonKit : public WidgetKit, public ControleAccessible {
public:
    explicit BoutonKit(QWidget* parent);

    bool survole() const { return survole_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void presser() override;
    // Whether the pointer's coming and going changes the picture.
    virtual bool eclaire_au_survol() const { return true; }

    bool survole_ = false;
};

}  // namespace korvel
