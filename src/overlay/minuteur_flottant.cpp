/*
 * Creates and removes the overlay window with its control strip, and keeps both in step with the
 * settings. Changes to the settings arrive through subscriptions, the strip's requests are passed
 * on as signals, and each move is written back as the saved position. In window mode a poll that
 * rearms itself compares the pointer with the two rectangles and tells the strip when to light up
 * or go dark. The overlay and the strip are built and dropped together, so methods that may run
 * without a timer test overlay_ first.
 */
#include "overlay/minuteur_flottant.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/couleurs.h"
#include "i18n/strings.h"
#include "overlay/position.h"
#include "platform/fenetre.h"
#include "storage/reglages.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

// The primary screen goes first because callers take the front of the list as the main one.
std::vector<QRect> ecrans_qt() {
    std::vector<QRect> out;
    if (const QScreen* p = QGuiApplication::primaryScreen()) out.push_back(p->geometry());
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) out.push_back(s->geometry());
    return out;
}

}  // namespace

MinuteurFlottant::MinuteurFlottant(Reglages& reglages, Horloge& horloge, Planificateur& planificateur,
                                   std::function<EtatOverlay()> etat, Options options)
    : reglages_(reglages),
      horloge_(horloge),
      planificateur_(planificateur),
      etat_(std::move(etat)),
      options_(std::move(options)) {
    pointeur = []() -> std::optional<QPoint> { return QCursor::pos(); };
    ecrans = ecrans_qt;
    // Calls the ecrans member rather than ecrans_qt, so a replaced screen list is used here too.
    ecran_sous = [this](int x, int y) {
        const std::vector<QRect> tous = ecrans();
        const QRect p = tous.empty() ? QRect(0, 0, 1280, 800) : tous.front();
        return ecran_sous_le_pointeur(x, y, p.width(), p.height());
    };
    // A monitor unplugged may take the timer's place with it.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { verifier_position(); });
    abonnements_.push_back(
        reglages_.abonner({cles::overlay}, [this] { set_overlay(reglages_.cfg().booleen(cles::overlay)); }));
    abonnements_.push_back(reglages_.abonner({cles::overlay_forme, cles::overlay_police, cles::overlay_couleur}, [this] {
        if (overlay_) overlay_->appliquer_reglages();
    }));
    // A new size or opacity is measured from the same corner, kept as it is now.
    abonnements_.push_back(reglages_.abonner({cles::overlay_taille, cles::overlay_alpha}, [this] {
        if (!overlay_) return;
        overlay_->appliquer_reglages();
        remember_overlay_pos();
    }));
}

// Removing the timer here still writes its position, so the settings and the scheduler must
// outlive this object.
MinuteurFlottant::~MinuteurFlottant() { set_overlay(false); }

// Asking for the state already in force does nothing, so the settings subscription may call this
// freely.
void MinuteurFlottant::set_overlay(bool on) {
    if (on && !overlay_) {
        // With no function given, the desktop is taken to show through.
        const bool translucide = !options_.translucide || options_.translucide();
        overlay_ = std::make_unique<Overlay>(reglages_.cfg(), etat_, translucide);
        strip_ = std::make_unique<ControlStrip>(*overlay_, options_.mode, horloge_, planificateur_);
        strip_->reduce_motion = options_.reduce_motion;
        connect(strip_.get(), &ControlStrip::toggle_demande, this, &MinuteurFlottant::toggle_demande);
        connect(strip_.get(), &ControlStrip::show_main_demande, this, &MinuteurFlottant::show_main_demande);
        connect(strip_.get(), &ControlStrip::stop_glow_demande, this, &MinuteurFlottant::stop_glow_demande);
        // Each step of a drag only updates the setting; the save is asked for once, when the drag
        // ends.
        connect(strip_.get(), &ControlStrip::deplace_vers, this,
                [this](QPoint p) { reglages_.modifier().set(cles::overlay_pos, ecrire_position(p)); });
        connect(strip_.get(), &ControlStrip::deplacement_fini, this, [this] {
            remember_overlay_pos();
            reglages_.sauver_bientot();
        });
        overlay_->move(position_de_depart());
        overlay_->show();
        // The native window exists once shown: no need to wait for it.
        overlay_->stay_on_top();
        refresh_overlay(true);
        // Where the window system tells when the pointer comes and goes, nothing is polled.
        if (options_.mode == ControlStrip::Mode::Fenetre) poll_pointer();
    } else if (!on && overlay_) {
        // The position must be read while the window exists. The strip goes before the overlay
        // because it holds a reference to it and may use it in its destructor.
        remember_overlay_pos();
        stop_poll();
        if (ramene_id_) planificateur_.annuler(*ramene_id_);
        ramene_id_.reset();
        strip_.reset();
        overlay_.reset();
    }
}

// Needs overlay_ already built, since its measures decide whether the saved place still counts as
// visible. A place that cannot be read or is off the present screens gives way to the default one
// on the main screen.
QPoint MinuteurFlottant::position_de_depart() const {
    const std::vector<QRect> tous = ecrans();
    const QRect principal = tous.empty() ? QRect(0, 0, 1280, 800) : tous.front();
    const Overlay::Mesures& m = overlay_->mesures();
    const auto lue = lire_position(reglages_.cfg().texte(cles::overlay_pos));
    if (lue && position_visible(*lue, QSize(m.L_TOTAL, m.H_TOTAL), m.H, tous)) return *lue;
    return position_par_defaut(principal, m.L_TOTAL);
}

void MinuteurFlottant::verifier_position() {
    if (!overlay_) return;
    const Overlay::Mesures& m = overlay_->mesures();
    if (position_visible(overlay_->pos(), QSize(m.L_TOTAL, m.H_TOTAL), m.H, ecrans())) return;
    reglages_.modifier().set(cles::overlay_pos, "");
    overlay_->move(position_de_depart());
    if (strip_) strip_->se_placer();
    remember_overlay_pos();
    reglages_.sauver_bientot();
}

// The overlay skips a tick whose displayed values are unchanged, and the theme is not among those
// compared. Forcing forgets the last render first, so a new theme does get drawn.
void MinuteurFlottant::refresh_overlay(bool force) {
    if (!overlay_) return;
    if (force) overlay_->apply_theme();
    overlay_->on_tick();
}

void MinuteurFlottant::remember_overlay_pos() {
    if (!overlay_) return;
    reglages_.modifier().set(cles::overlay_pos, ecrire_position(overlay_->pos()));
}

void MinuteurFlottant::basculer_overlay() { reglages_.changer(cles::overlay, !reglages_.cfg().booleen(cles::overlay)); }

void MinuteurFlottant::ramener_minuteur() {
    if (!overlay_) return;
    const std::optional<QPoint> p = pointeur ? pointeur() : std::nullopt;
    if (!p) return;
    // On a screen 1920 wide starting at x = 0, a digit zone of 200 puts the window's left edge at
    // 1920 - 200 - 40 = 1680. On a screen too narrow for that, it falls back to the screen's left
    // edge.
    const Rect e = ecran_sous(p->x(), p->y());
    // The digit zone's width, not the whole window's: the right-hand
    // reserve may go past the screen's edge, the digits do not.
    const QPoint position(e.x + std::max(0, e.largeur - overlay_->mesures().L - 40), e.y + 120);
    overlay_->move(position);
    overlay_->stay_on_top();
    // This raises the opacity only; the buttons stay unlit until the strip is shown.
    overlay_->survol(true);
    // A second call within the delay restarts it, so the first one's end cannot dim the timer
    // early.
    if (ramene_id_) planificateur_.annuler(*ramene_id_);
    ramene_id_ = planificateur_.apres(DUREE_RAMENE_MS, [this] {
        ramene_id_.reset();
        // Under the pointer by then, it stays lit.
        if (overlay_ && !(strip_ && strip_->visible())) overlay_->survol(false);
    });
    remember_overlay_pos();
    reglages_.sauver_bientot();
    if (strip_) strip_->se_placer();
}

// Call it only when no poll is waiting: the id is dropped without cancelling, as suits a poll that
// has just fired. The chain ends by itself once the overlay or the strip is gone.
void MinuteurFlottant::poll_pointer() {
    poll_id_.reset();
    if (!overlay_ || !strip_) return;
    // When the pointer cannot be read, the hover stays as it was, and the probe and the next poll
    // still go ahead.
    if (const std::optional<QPoint> p = pointeur ? pointeur() : std::nullopt) {
        // Bounds included: the outer edge of the expand band counts as over it.
        const auto dedans = [&p](const QRect& r) {
            // With left 100 and width 50, x = 150 is accepted, where QRect::contains would stop at
            // 149.
            return r.left() <= p->x() && p->x() <= r.left() + r.width() && r.top() <= p->y() &&
                   p->y() <= r.top() + r.height();
        };
        const std::optional<QRect> bande = strip_->rect();
        const bool sur = dedans(overlay_->rect()) || (bande && dedans(*bande));
        // Repeating the same answer at each poll is harmless: the strip ignores an entry while
        // shown, and an exit while hidden or pressed.
        if (sur)
            strip_->pointeur_entre();
        else
            strip_->pointeur_sort();
    }
    if (sonde) sonde();
    poll_id_ = planificateur_.apres(PERIODE_POLL_MS, [this] { poll_pointer(); });
}

void MinuteurFlottant::stop_poll() {
    if (poll_id_) planificateur_.annuler(*poll_id_);
    poll_id_.reset();
}

void MinuteurFlottant::apply_theme() { refresh_overlay(true); }

// Nothing is kept when no timer exists, since the next one asks options_.translucide for itself.
void MinuteurFlottant::composition_changee(bool active) {
    if (overlay_) overlay_->set_translucide(active);
}

}  // namespace korvel
