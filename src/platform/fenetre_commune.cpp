/*
 * Adds window behaviour through the toolkit alone, mostly with event filters that watch events and
 * let them through. Handles drag a window, a callback follows its moves and resizes, and
 * SuiviRedimension waits for these to settle before it acts. epurer_fenetre joins the drag handles
 * and that delayed refresh on a frameless macOS window. Each filter is a child of the widget it
 * watches and is freed with it.
 */
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <vector>

#include "platform/fenetre.h"

namespace korvel {

namespace {

// Moves the window by the pointer's travel while a handle is held. Added
// beside whatever else the handle does with the mouse.
class Deplacement : public QObject {
public:
    Deplacement(QWidget* fenetre, QObject* parent) : QObject(parent), fenetre_(fenetre) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) dernier_ = e->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            if ((e->buttons() & Qt::LeftButton) && fenetre_) {
                const QPoint ici = e->globalPosition().toPoint();
                // Global positions are used because local ones shift as the window moves under the
                // pointer. From x = 100 to 107, a window at 40 goes to 47.
                fenetre_->move(fenetre_->pos() + (ici - dernier_));
                dernier_ = ici;
            }
        }
        return false;
    }

private:
    // The filter belongs to the handle, which may outlive the window; this pointer then turns
    // null.
    QPointer<QWidget> fenetre_;
    QPoint dernier_;
};

// Runs the action at once on each move or resize, where SuiviRedimension waits for a pause.
class Configuration : public QObject {
public:
    Configuration(QWidget* fenetre, std::function<void()> action)
        : QObject(fenetre), fenetre_(fenetre), action_(std::move(action)) {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (objet == fenetre_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) action_();
        return false;
    }

private:
    QWidget* fenetre_;
    std::function<void()> action_;
};

}  // namespace

Rect ecran_sous_le_pointeur(int x, int y, int largeur_defaut, int hauteur_defaut) {
    std::vector<Rect> ecrans;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        ecrans.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    return ecran_contenant(ecrans, x, y, largeur_defaut, hauteur_defaut);
}

bool set_window_icon(Systeme systeme, const std::filesystem::path& ressources) {
    const QIcon icone(QString::fromStdString(fichier_icone(systeme, ressources).string()));
    // An icon made from a file name can be non-null with no readable picture behind it, so its
    // sizes are checked too.
    if (icone.isNull() || icone.availableSizes().isEmpty()) return false;
    QApplication::setWindowIcon(icone);
    return true;
}

void rendre_deplacable(QWidget* fenetre, const QList<QWidget*>& poignees) {
    // One filter per handle: a second call with the same handle would double the window's travel.
    for (QWidget* p : poignees) p->installEventFilter(new Deplacement(fenetre, p));
}

void sur_configuration(QWidget* fenetre, std::function<void()> action) {
    if (fenetre && action) new Configuration(fenetre, std::move(action));
}

bool epurer_fenetre(QWidget* fenetre, const QList<QWidget*>& poignees, Systeme systeme, bool voulu) {
    if (!fenetre || !voulu || systeme != Systeme::MacOS) return false;
    // AppKit reads the style when the native window is made, before the
    // first showing; a borderless Qt window still takes the keyboard.
    fenetre->setWindowFlag(Qt::FramelessWindowHint, true);
    rendre_deplacable(fenetre, poignees);
    // The corner layer needs the native window, made by the first showing.
    QTimer::singleShot(DELAI_ARRONDI_MS, fenetre, [fenetre] { arrondir_fenetre(fenetre, RAYON_FENETRE_EPUREE); });
    new SuiviRedimension(fenetre);
    return true;
}

SuiviRedimension::SuiviRedimension(QWidget* fenetre, std::function<void()> rafraichir)
    : QObject(fenetre), fenetre_(fenetre), rafraichir_(std::move(rafraichir)) {
    // An empty function means the shadow refresh.
    if (!rafraichir_) rafraichir_ = [fenetre] { rafraichir_ombre(fenetre); };
    attente_.setSingleShot(true);
    attente_.setInterval(DELAI_MS);
    connect(&attente_, &QTimer::timeout, this, [this] { rafraichir_(); });
    fenetre->installEventFilter(this);
}

bool SuiviRedimension::eventFilter(QObject* objet, QEvent* event) {
    if (objet == fenetre_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) sur_redimension();
    return false;
}

// Starting a running timer restarts it: events closer together than DELAI_MS give one refresh,
// after the last.
void SuiviRedimension::sur_redimension() { attente_.start(); }

}  // namespace korvel
