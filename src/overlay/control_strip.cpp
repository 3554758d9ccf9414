#include "overlay/control_strip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "overlay/overlay.h"
#include "platform/fenetre.h"
#include "platform/fenetre_flottante.h"

namespace korvel {

namespace {

// A window that draws nothing but black: at 1 to 2 % opacity it cannot be
// seen, yet the window system gives it the pointer over its whole surface.
std::unique_ptr<QWidget> fenetre_poignee() {
    auto w = std::make_unique<QWidget>(nullptr, drapeaux_fenetre_flottante());
    w->setWindowTitle(ControlStrip::TITRE);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setAttribute(Qt::WA_X11DoNotAcceptFocus);
    // AppKit hides a tool window whenever another application is in front,
    // which is all the time for a floating timer; read when the native
    // window is made, so set before it is.
    w->setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    w->setFocusPolicy(Qt::NoFocus);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    w->setMouseTracking(true);
    w->setWindowOpacity(0.0);
    return w;
}

}  // namespace

ControlStrip::ControlStrip(Overlay& overlay, Mode mode, Horloge& horloge, Planificateur& planificateur)
    : overlay_(overlay), mode_(mode), horloge_(horloge), planificateur_(planificateur) {
    if (mode_ == Mode::Fenetre) {
        fenetre_ = fenetre_poignee();
        se_placer();
        fenetre_->installEventFilter(this);
    } else {
        overlay_.installEventFilter(this);
    }
    connect(&overlay_, &Overlay::remesure, this, [this] { se_placer(); });
    overlay_.set_action_boutons([this](const std::string& nom) {
        emit stop_glow_demande();
        if (nom == "agrandir") {
            emit show_main_demande();
        } else {
            emit toggle_demande();
            on_tick();
        }
    });
}

ControlStrip::~ControlStrip() {
    if (anim_) planificateur_.annuler(*anim_);
    if (!fenetre_) overlay_.removeEventFilter(this);
}

QWidget* ControlStrip::fenetre() const { return fenetre_.get(); }

void ControlStrip::se_placer(std::optional<QPoint> position) {
    if (!fenetre_) return;
    // During a drag the caller gives the place it has just given the overlay:
    // the window system may not have moved it yet.
    const Overlay::Mesures& m = overlay_.mesures();
    fenetre_->setGeometry(QRect(position.value_or(overlay_.pos()), QSize(m.L_TOTAL, m.H_TOTAL)));
}

std::optional<QRect> ControlStrip::rect() const {
    if (!visible_) return std::nullopt;
    return fenetre_ ? fenetre_->geometry() : overlay_.rect();
}

void ControlStrip::on_tick() { overlay_.on_tick(); }

void ControlStrip::montrer() {
    if (visible_) return;
    visible_ = true;
    overlay_.set_survole(true);
    if (fenetre_) fenetre_->show();
    stay_on_top();
    on_tick();
    animer(1);
}

void ControlStrip::cacher() {
    if (!visible_) return;
    visible_ = false;
    survole_.reset();
    overlay_.set_survole(false);
    overlay_.set_bouton_survole(std::nullopt);
    overlay_.on_tick();
    animer(0, [this] {
        if (fenetre_ && !visible_) fenetre_->hide();
    });
}

void ControlStrip::stay_on_top() {
    if (!fenetre_) return;
    enlever_ombre_fenetre(fenetre_.get(), false);
    fenetre_->raise();
}

void ControlStrip::animer(double cible, std::function<void()> puis) {
    if (anim_) planificateur_.annuler(*anim_);
    anim_.reset();
    // Without a window of its own there is nothing to fade.
    if (!fenetre_ || reduce_motion) {
        progression_ = cible;
        appliquer();
        if (puis) puis();
        return;
    }
    pas(progression_, cible, horloge_.monotone(), std::move(puis));
}

void ControlStrip::pas(double depart, double cible, double debut, std::function<void()> puis) {
    anim_.reset();
    const double p = std::clamp((horloge_.monotone() - debut) / DUREE_ANIMATION, 0.0, 1.0);
    progression_ = depart + (cible - depart) * (1 - std::pow(1 - p, 3));
    appliquer();
    if (p >= 1) {
        if (puis) puis();
        return;
    }
    anim_ = planificateur_.apres(FRAME_MS, [this, depart, cible, debut, puis = std::move(puis)]() mutable {
        pas(depart, cible, debut, std::move(puis));
    });
}

void ControlStrip::appliquer() {
    if (!fenetre_) return;
    se_placer();
    // Never under 1 % while it is on screen, so that it keeps the pointer.
    poser_opacite(fenetre_.get(), ALPHA_POIGNEE * std::max(0.5, progression_));
}

std::optional<std::string> ControlStrip::cible_sous(double x, double y) const { return overlay_.bouton_sous(x, y); }

void ControlStrip::on_motion(QPointF point) {
    auto b = cible_sous(point.x(), point.y());
    if (b == survole_) return;
    survole_ = b;
    overlay_.set_bouton_survole(b);
    on_tick();
}

void ControlStrip::on_press(QPoint ecran) {
    presse_ = Appui{ecran, overlay_.pos()};
    deplace_ = false;
}

void ControlStrip::on_drag(QPoint ecran) {
    if (!presse_) return;
    const QPoint d = ecran - presse_->pointeur;
    if (std::abs(d.x()) > SEUIL_DEPLACEMENT || std::abs(d.y()) > SEUIL_DEPLACEMENT) deplace_ = true;
    const QPoint position = presse_->overlay + d;
    overlay_.move(position);
    emit deplace_vers(position);
    se_placer(position);
}

void ControlStrip::on_release(QPointF point, QPoint ecran) {
    const std::optional<Appui> appui = presse_;
    presse_.reset();
    if (deplace_) {
        deplace_ = false;
        emit deplacement_fini();
    } else if (appui) {
        emit stop_glow_demande();
        const auto b = cible_sous(point.x(), point.y());
        if (b && *b != "agrandir") {
            emit toggle_demande();
            on_tick();
        } else {
            // The expand button, the digits, the reserves, the band around the button.
            emit show_main_demande();
        }
    }
    // No poll will notice a pointer that the drag left outside.
    if (mode_ == Mode::SurOverlay && !overlay_.rect().contains(ecran)) pointeur_sort();
}

void ControlStrip::pointeur_entre() {
    if (visible_) return;
    montrer();
    overlay_.survol(true);
}

void ControlStrip::pointeur_sort() {
    if (!visible_ || presse_) return;
    cacher();
    overlay_.survol(false);
}

bool ControlStrip::eventFilter(QObject* objet, QEvent* event) {
    if (objet != fenetre_.get() && objet != &overlay_) return false;
    switch (event->type()) {
        case QEvent::Enter:
            if (mode_ == Mode::SurOverlay) pointeur_entre();
            return false;
        case QEvent::Leave:
            if (mode_ == Mode::SurOverlay) pointeur_sort();
            return false;
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            if ((e->buttons() & Qt::LeftButton) && presse_)
                on_drag(e->globalPosition().toPoint());
            else
                on_motion(e->position());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) {
                // A press that comes before any crossing (the overlay appeared under the pointer).
                if (mode_ == Mode::SurOverlay) pointeur_entre();
                on_press(e->globalPosition().toPoint());
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) on_release(e->position(), e->globalPosition().toPoint());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace korvel
