#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <functional>

namespace korvel::test {

// Pointer events as Qt delivers them to a widget.
inline void entrer(QWidget* w, QPointF ou = {1, 1}) {
    QEnterEvent e(ou, w->mapToGlobal(ou), w->mapToGlobal(ou));
    QApplication::sendEvent(w, &e);
}

inline void quitter(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

inline void souris(QWidget* w, QEvent::Type type, QPointF ou, Qt::MouseButtons boutons,
                   Qt::MouseButton bouton = Qt::NoButton) {
    QMouseEvent e(type, ou, w->mapToGlobal(ou), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void appuyer(QWidget* w, QPointF ou) { souris(w, QEvent::MouseButtonPress, ou, Qt::LeftButton, Qt::LeftButton); }
inline void relacher(QWidget* w, QPointF ou) {
    souris(w, QEvent::MouseButtonRelease, ou, Qt::NoButton, Qt::LeftButton);
}
inline void glisser(QWidget* w, QPointF ou) { souris(w, QEvent::MouseMove, ou, Qt::LeftButton); }
inline void bouger(QWidget* w, QPointF ou) { souris(w, QEvent::MouseMove, ou, Qt::NoButton); }

// Runs the event loop until `condition` holds; false after two seconds.
inline bool attendre(const std::function<bool()>& condition) {
    QDeadlineTimer limite(2000);
    while (!condition()) {
        if (limite.hasExpired()) return false;
        QTest::qWait(2);
    }
    return true;
}

// Counts the paint events a shown widget receives.
class CompteurPeintures : public QObject {
public:
    explicit CompteurPeintures(QWidget* w) : w_(w) {
        w_->installEventFilter(this);
        w_->show();
        (void)QTest::qWaitForWindowExposed(w_);
        vider();
    }
    // Lets pending repaints happen, then forgets them.
    void vider() {
        QApplication::processEvents();
        n_ = 0;
    }
    int apres_evenements() {
        QApplication::processEvents();
        return n_;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::Paint) ++n_;
        return false;
    }

private:
    QWidget* w_;
    int n_ = 0;
};

// What a widget's paint helper draws, at 1x.
template <typename W>
QImage rendu(const W& w) {
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    w.peindre(p);
    return img;
}

// Equal but for the last bit of antialiasing.
inline bool proche(const QColor& a, const QColor& b, int ecart = 3) {
    return std::abs(a.red() - b.red()) <= ecart && std::abs(a.green() - b.green()) <= ecart &&
           std::abs(a.blue() - b.blue()) <= ecart;
}

}  // namespace korvel::test
