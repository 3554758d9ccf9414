#include "overlay/minuteur_flottant.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/couleurs.h"
#include "i18n/strings.h"
#include "overlay/position.h"
#include "platform/fenetre.h"
#include "storage/reglages.h"
#include "ui/kit/nuancier.h"
#include "ui/kit/pilule.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

std::vector<QRect> ecrans_qt() {
    std::vector<QRect> out;
    if (const QScreen* p = QGuiApplication::primaryScreen()) out.push_back(p->geometry());
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) out.push_back(s->geometry());
    return out;
}

// A slider's value: a decimal number, cut to a whole one; nothing for anything else.
std::optional<long long> entier_de(std::string_view texte) {
    const std::string s(texte);
    const char* debut = s.c_str();
    char* fin = nullptr;
    const double v = std::strtod(debut, &fin);
    if (fin == debut || !std::isfinite(v) || std::abs(v) > 1e9) return std::nullopt;
    while (*fin == ' ') ++fin;
    if (*fin != '\0') return std::nullopt;
    return static_cast<long long>(std::trunc(v));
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
    ecran_sous = [this](int x, int y) {
        const std::vector<QRect> tous = ecrans();
        const QRect p = tous.empty() ? QRect(0, 0, 1280, 800) : tous.front();
        return ecran_sous_le_pointeur(x, y, p.width(), p.height());
    };
    // A monitor unplugged may take the timer's place with it.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { verifier_position(); });
}

MinuteurFlottant::~MinuteurFlottant() { set_overlay(false); }

void MinuteurFlottant::set_overlay(bool on) {
    if (on && !overlay_) {
        const bool translucide = !options_.translucide || options_.translucide();
        overlay_ = std::make_unique<Overlay>(reglages_.cfg(), etat_, translucide);
        strip_ = std::make_unique<ControlStrip>(*overlay_, options_.mode, horloge_, planificateur_);
        strip_->reduce_motion = options_.reduce_motion;
        connect(strip_.get(), &ControlStrip::toggle_demande, this, &MinuteurFlottant::toggle_demande);
        connect(strip_.get(), &ControlStrip::show_main_demande, this, &MinuteurFlottant::show_main_demande);
        connect(strip_.get(), &ControlStrip::stop_glow_demande, this, &MinuteurFlottant::stop_glow_demande);
        connect(strip_.get(), &ControlStrip::deplace_vers, this,
                [this](QPoint p) { reglages_.modifier().set("overlay_pos", ecrire_position(p)); });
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
        remember_overlay_pos();
        stop_poll();
        if (ramene_id_) planificateur_.annuler(*ramene_id_);
        ramene_id_.reset();
        strip_.reset();
        overlay_.reset();
    }
}

QPoint MinuteurFlottant::position_de_depart() const {
    const std::vector<QRect> tous = ecrans();
    const QRect principal = tous.empty() ? QRect(0, 0, 1280, 800) : tous.front();
    const Overlay::Mesures& m = overlay_->mesures();
    const auto lue = lire_position(reglages_.cfg().texte("overlay_pos"));
    if (lue && position_visible(*lue, QSize(m.L_TOTAL, m.H_TOTAL), m.H, tous)) return *lue;
    return position_par_defaut(principal, m.L_TOTAL);
}

void MinuteurFlottant::verifier_position() {
    if (!overlay_) return;
    const Overlay::Mesures& m = overlay_->mesures();
    if (position_visible(overlay_->pos(), QSize(m.L_TOTAL, m.H_TOTAL), m.H, ecrans())) return;
    reglages_.modifier().set("overlay_pos", "");
    overlay_->move(position_de_depart());
    if (strip_) strip_->se_placer();
    remember_overlay_pos();
    reglages_.sauver_bientot();
}

void MinuteurFlottant::refresh_overlay(bool force) {
    if (!overlay_) return;
    if (force) overlay_->apply_theme();
    overlay_->on_tick();
}

void MinuteurFlottant::remember_overlay_pos() {
    if (!overlay_) return;
    reglages_.modifier().set("overlay_pos", ecrire_position(overlay_->pos()));
}

void MinuteurFlottant::basculer_overlay() {
    const bool on = !reglages_.cfg().booleen("overlay");
    reglages_.changer("overlay", on);
    set_overlay(on);
    emit overlay_bascule(on);
}

void MinuteurFlottant::ramener_minuteur() {
    if (!overlay_) return;
    const std::optional<QPoint> p = pointeur ? pointeur() : std::nullopt;
    if (!p) return;
    const Rect e = ecran_sous(p->x(), p->y());
    // The digit zone's width, not the whole window's: the right-hand
    // reserve may go past the screen's edge, the digits do not.
    const QPoint position(e.x + std::max(0, e.largeur - overlay_->mesures().L - 40), e.y + 120);
    overlay_->move(position);
    overlay_->stay_on_top();
    overlay_->survol(true);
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

void MinuteurFlottant::poll_pointer() {
    poll_id_.reset();
    if (!overlay_ || !strip_) return;
    if (const std::optional<QPoint> p = pointeur ? pointeur() : std::nullopt) {
        // Bounds included: the outer edge of the expand band counts as over it.
        const auto dedans = [&p](const QRect& r) {
            return r.left() <= p->x() && p->x() <= r.left() + r.width() && r.top() <= p->y() &&
                   p->y() <= r.top() + r.height();
        };
        const std::optional<QRect> bande = strip_->rect();
        const bool sur = dedans(overlay_->rect()) || (bande && dedans(*bande));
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

void MinuteurFlottant::apply_theme() {
    refresh_overlay(true);
    marquer_forme_overlay();
    marquer_police_overlay();
    marquer_couleur_overlay();
}

void MinuteurFlottant::composition_changee(bool active) {
    if (overlay_) overlay_->poser_translucide(active);
}

void MinuteurFlottant::on_overlay_reglage(std::string_view cle, std::string_view valeur) {
    if (cle != "overlay_taille" && cle != "overlay_alpha") return;
    const auto v = entier_de(valeur);
    if (!v || *v == reglages_.cfg().entier(cle)) return;
    reglages_.changer(cle, static_cast<std::int64_t>(*v));
    if (controles_) {
        QLabel* etiquette = cle == "overlay_taille" ? controles_->valeur_taille : controles_->valeur_opacite;
        if (etiquette) etiquette->setText(QString::fromStdString(t("pourcentage", {{"n", *v}})));
    }
    if (overlay_) {
        overlay_->appliquer_reglages();
        remember_overlay_pos();
    }
}

void MinuteurFlottant::choix_pilule(std::string_view cle, const std::string& choix) {
    reglages_.changer(cle, choix);
    if (overlay_) overlay_->appliquer_reglages();
}

void MinuteurFlottant::on_overlay_forme(const std::string& choix) {
    choix_pilule("overlay_forme", choix);
    marquer_forme_overlay();
}

void MinuteurFlottant::on_overlay_police(const std::string& choix) {
    choix_pilule("overlay_police", choix);
    marquer_police_overlay();
}

void MinuteurFlottant::on_overlay_couleur(const std::string& choix) {
    choix_pilule("overlay_couleur", choix);
    marquer_couleur_overlay();
}

void MinuteurFlottant::set_controles(const ControlesOverlay& controles) {
    controles_ = controles;
    marquer_forme_overlay();
    marquer_police_overlay();
    marquer_couleur_overlay();
}

namespace {

// The pills sit on a card, in the colours of the moment.
struct Teintes {
    Palette pal;
    std::string accent;
};

Teintes teintes(const Config& cfg, const EtatOverlay& e) {
    return {palette_du_theme(e.theme), couleur_phase(e.theme, e.phase, &cfg)};
}

}  // namespace

void MinuteurFlottant::marquer_forme_overlay() {
    if (!controles_) return;
    const Teintes t = teintes(reglages_.cfg(), etat_());
    const std::string forme = reglages_.cfg().texte("overlay_forme") == "anneau" ? "anneau" : "chiffres";
    for (auto& [cle, pilule] : controles_->formes) {
        if (!pilule) continue;
        pilule->apply_theme(t.pal, t.accent, t.pal.card);
        pilule->set_ton(cle == forme ? "accent" : "neutre");
    }
}

void MinuteurFlottant::marquer_police_overlay() {
    if (!controles_) return;
    const Teintes t = teintes(reglages_.cfg(), etat_());
    const std::string_view choisie = police_overlay(reglages_.cfg().texte("overlay_police")).cle;
    for (auto& [cle, pilule] : controles_->polices) {
        if (!pilule) continue;
        pilule->apply_theme(t.pal, t.accent, t.pal.card);
        pilule->set_ton(cle == choisie ? "accent" : "discret");
    }
}

void MinuteurFlottant::marquer_couleur_overlay() {
    if (!controles_) return;
    const Teintes t = teintes(reglages_.cfg(), etat_());
    const std::string choix = reglages_.cfg().texte("overlay_couleur");
    if (controles_->nuancier) {
        controles_->nuancier->apply_theme(t.pal);
        controles_->nuancier->marquer(choix == "phase" ? std::nullopt : std::optional<std::string>(choix));
    }
    if (controles_->bouton_phase) {
        controles_->bouton_phase->apply_theme(t.pal, t.accent, t.pal.card);
        controles_->bouton_phase->set_ton(choix == "phase" ? "accent" : "neutre");
    }
}

}  // namespace korvel
