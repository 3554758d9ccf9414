#include "ui/window/valeurs_face.h"

#include <algorithm>
#include <cmath>

#include "core/config.h"
#include "core/couleurs.h"
#include "core/identite.h"
#include "core/moteur.h"
#include "core/texte.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"

namespace korvel {

double etendue_arc(double remaining, double total) {
    double fait = total <= 0 ? 0.0 : 1.0 - remaining / total;
    if (!(fait >= 0)) fait = 0;  // NaN too
    fait = std::min(fait, 1.0);
    return std::nearbyint(-359.999 * fait * 2.0) / 2.0;
}

namespace {

double secondes_affichees(const Moteur& m) { return std::max(0.0, std::floor(std::min(m.remaining(), 1e15) + 0.999)); }

// A stopped office day follows the clock: only a suspension by the user is a pause.
bool est_en_pause(const Moteur& m, bool bureau) {
    return !m.running() && m.remaining() < m.total() && (!bureau || m.plan_suspendu());
}

}  // namespace

ValeursFace valeurs_face(const Moteur& m, const Config& cfg, bool bureau) {
    ValeursFace f;
    f.secondes = secondes_affichees(m);
    f.clock = format_horloge(f.secondes);
    f.phase = libelle_phase(m.phase());
    const bool en_pause = est_en_pause(m, bureau);
    f.title_fixe = std::string(APP_NAME) + " - " + f.phase + (en_pause ? t("en_pause_suffixe") : "");
    f.title = f.clock + " " + f.title_fixe;
    if (bureau)
        f.cycle = texte_ligne_bureau(m.bureau_info());
    else if (m.phase() == "work")
        f.cycle = t("session_n_sur_total", {{"n", m.session()}, {"total", m.sessions_total()}});
    else
        f.cycle = t("apres_session_n", {{"n", m.session()}});
    f.arc = etendue_arc(m.remaining(), m.total());
    if (bureau)
        f.long_note = t("long_note_bureau");
    else
        f.long_note = t("long_note_normal", {{"n", static_cast<long long>(std::max<std::int64_t>(1, cfg.entier(cles::long_every)))}});
    return f;
}

EtatBarre etat_barre(const Moteur& m, const Config& cfg) {
    // Asked every second: only what the item shows, not the face's session
    // line and note, each a text to fill.
    EtatBarre e;
    e.secondes = secondes_affichees(m);
    e.clock = format_horloge(e.secondes);
    e.phase = m.phase();
    e.finished = m.finished();
    e.running = m.running();
    e.couleur = couleur_phase(cfg.booleen(cles::dark) ? "dark" : "light", m.phase(), &cfg);
    e.encre = encre_sur(e.couleur);
    // A finished series keeps the title the end gave the window. Otherwise
    // the minutes, as the icon: a tray host reads the tooltip back at each
    // change, and a clock there would wake it, and us, every second.
    e.infobulle = m.finished() ? std::string(APP_NAME) + " - " + minuscules(t("phase_terminee"))
                               : t("infobulle_minutes", {{"phase", libelle_phase(m.phase())}, {"n", static_cast<long long>(std::ceil(e.secondes / 60))}}) +
                                     (est_en_pause(m, m.bureau_actif()) ? t("en_pause_suffixe") : "");
    return e;
}

}  // namespace korvel
