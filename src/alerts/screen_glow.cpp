#include "alerts/screen_glow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel {

namespace {

// One band: a borderless window in one colour that never takes the focus,
// stays out of the task bar and answers a press by ending the glow.
class Bande : public QWidget {
public:
    Bande(const QColor& couleur, Qt::WindowFlags drapeaux, std::function<void()> appui)
        : QWidget(nullptr, drapeaux), couleur_(couleur), appui_(std::move(appui)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_X11DoNotAcceptFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
        setWindowTitle("Korvel-lueur");
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), couleur_); }
    void mousePressEvent(QMouseEvent*) override {
        // The band goes away during this call: the call must come last.
        if (appui_) appui_();
    }

private:
    QColor couleur_;
    std::function<void()> appui_;
};

Qt::WindowFlags drapeaux_bande(Systeme systeme) {
    Qt::WindowFlags f = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    // On X11 the window manager would otherwise place, decorate or list the
    // bands; outside its management they stay where they are put.
    if (systeme == Systeme::Linux) f |= Qt::X11BypassWindowManagerHint;
    return f;
}

std::vector<ScreenGlow::Ecran> ecrans_qt() {
    std::vector<ScreenGlow::Ecran> out;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        out.push_back({{g.x(), g.y(), g.width(), g.height()}, s});
    }
    return out;
}

}  // namespace

std::vector<Rect> ScreenGlow::bandes_ecran(const Rect& e, int t, int ep) {
    const int W = e.largeur, H = e.hauteur;
    const Rect toutes[] = {
        {e.x, e.y + t, W, ep},
        {e.x, e.y + H - ep, W, ep},
        {e.x, e.y + t + ep, ep, H - t - 2 * ep},
        {e.x + W - ep, e.y + t + ep, ep, H - t - 2 * ep},
    };
    std::vector<Rect> out;
    for (const Rect& r : toutes)
        if (r.largeur > 0 && r.hauteur > 0) out.push_back(r);
    return out;
}

double ScreenGlow::opacite(double t, bool reduce_motion) {
    if (reduce_motion) return ALPHA_REDUIT;
    const double p = std::fmod(t, PERIODE) / PERIODE;
    const double k = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * p);
    return ALPHA_BAS + (ALPHA_HAUT - ALPHA_BAS) * k;
}

ScreenGlow::ScreenGlow(const Config& cfg, Horloge& horloge, Planificateur& planificateur, Systeme systeme,
                       std::function<bool()> opacite_possible, QObject* parent)
    : QObject(parent),
      ecrans(ecrans_qt),
      cfg_(cfg),
      horloge_(horloge),
      planificateur_(planificateur),
      systeme_(systeme),
      opacite_possible_(std::move(opacite_possible)) {}

ScreenGlow::~ScreenGlow() {
    if (anim_) planificateur_.annuler(*anim_);
    for (QWidget* b : bandes_) delete b;
}

void ScreenGlow::start(const std::string& couleur, double duree) {
    stop();
    if (!cfg_.booleen(cles::glow)) return;
    if (duree == 0) duree = cfg_.nombre(cles::glow_duree);
    // Ended at its first step: nothing would be seen.
    if (!(duree > 0)) return;
    const bool translucide = !opacite_possible_ || opacite_possible_();
    const int epaisseur = translucide ? EPAISSEUR : EPAISSEUR_OPAQUE;
    const QColor c(QString::fromStdString(couleur));
    for (const Ecran& ecran : ecrans()) {
        for (const Rect& r : bandes_ecran(ecran.zone, haut_systeme(systeme_), epaisseur)) {
            auto* b = new Bande(c.isValid() ? c : QColor(Qt::gray), drapeaux_bande(systeme_), [this] { stop(); });
            if (ecran.ecran) b->setScreen(ecran.ecran);
            b->setGeometry(r.x, r.y, r.largeur, r.hauteur);
            // Invisible until the first step gives it its opacity.
            if (translucide) b->setWindowOpacity(0.0);
            b->show();
            bandes_.push_back(b);
        }
    }
    if (bandes_.empty()) return;
    couleur_ = couleur;
    fin_ = horloge_.monotone() + duree;
    if (translucide)
        pulser();
    else
        attendre_fin();
}

void ScreenGlow::stop() {
    if (anim_) planificateur_.annuler(*anim_);
    anim_.reset();
    // Later: the press that stops the glow is still inside one of them.
    for (QWidget* b : bandes_) {
        b->hide();
        b->deleteLater();
    }
    bandes_.clear();
    fin_.reset();
    couleur_.clear();
}

void ScreenGlow::pulser() {
    anim_.reset();
    if (bandes_.empty()) return;
    const double maintenant = horloge_.monotone();
    // Timers count whole milliseconds: within one of the end is the end.
    if (fin_ && maintenant >= *fin_ - 1e-3) {
        stop();
        return;
    }
    const double a = opacite(maintenant, reduce_motion);
    for (QWidget* b : bandes_) b->setWindowOpacity(a);
    // The last step falls on the end time, not up to a step after it.
    int pas = reduce_motion ? PAS_REDUIT_MS : PAS_MS;
    if (fin_) pas = std::clamp(static_cast<int>(std::ceil((*fin_ - maintenant) * 1000 - 1e-6)), 1, pas);
    anim_ = planificateur_.apres(pas, [this] { pulser(); });
}

// The steady frame has nothing to animate: one wake-up, at the end.
void ScreenGlow::attendre_fin() {
    // A hand-edited duration of years waits in steps of an hour.
    const double reste = std::clamp(*fin_ - horloge_.monotone(), 0.0, 3600.0);
    anim_ = planificateur_.apres(static_cast<int>(std::ceil(reste * 1000)), [this] {
        anim_.reset();
        if (fin_ && horloge_.monotone() >= *fin_ - 1e-3)
            stop();
        else if (fin_)
            attendre_fin();
    });
}

}  // namespace korvel
