// The timer face: what the window shows of the engine's state, written
// through a cache so that a refresh that changes nothing writes nothing.
#include <QLabel>
#include <QShowEvent>

#include <cmath>

#include "app/korvel.h"
#include "ui/window/valeurs_face.h"
#include "core/identite.h"
#include "core/texte.h"
#include "i18n/strings.h"
#include "ui/kit/circle_button.h"
#include "ui/kit/peinture.h"
#include "ui/window/cadran.h"

namespace korvel {

void Korvel::draw(const std::string& slot, const std::string& valeur,
                  const std::function<void(const std::string&)>& ecrire) {
    auto it = _cache.find(slot);
    if (it != _cache.end() && it->second == valeur) return;
    _cache[slot] = valeur;
    ecrire(valeur);
}

void Korvel::update_display() {
    if (!moteur || !canvas) return;
    const ValeursFace f = valeurs_face(*moteur, cfg, moteur->bureau_actif());
    clock_text = f.clock;
    if (!moteur->finished()) draw("title", f.title, [this](const std::string& v) { setWindowTitle(qs(v)); });
    if (pause_visible) maj_entete();
    if (!isVisible()) return;
    draw("clock", f.clock, [this](const std::string& v) { dessine_horloge(v); });
    if (!moteur->finished()) {
        draw("phase", f.phase, [this](const std::string& v) { phase_label->setText(qs(v)); });
        draw("cycle", f.cycle, [this](const std::string& v) { canvas->set_cycle(v); });
        char arc[32];
        std::snprintf(arc, sizeof arc, "%.1f", f.arc);
        draw("arc", arc, [this, e = f.arc](const std::string&) { canvas->set_arc(e); });
    }
    draw("long_note", f.long_note, [this](const std::string& v) { long_note->setText(qs(v)); });
}

void Korvel::vider_cache_affichage() { _cache.clear(); }

void Korvel::dessine_horloge(const std::string& texte) {
    if (canvas) canvas->set_horloge(texte);
}

void Korvel::set_bouton_principal(Glyphe glyphe, std::string_view cle) {
    if (!start_btn) return;
    start_btn->set_glyphe(glyphe == Glyphe::Lecture ? "lecture" : "pause");
    start_btn_label->setText(qs(t(cle)));
}

void Korvel::afficher_fin(bool bureau) {
    set_titre(std::string(APP_NAME) + " - " + minuscules(t("phase_terminee")));
    if (!canvas) return;
    dessine_horloge("00:00");
    canvas->set_cycle(t(bureau ? "a_demain" : "toutes_sessions_faites"));
    canvas->set_arc(0);
    phase_label->setText(qs(t(bureau ? "phase_journee_terminee" : "phase_terminee")));
}

void Korvel::set_titre(const std::string& titre) {
    _cache["title"] = titre;
    win->setWindowTitle(qs(titre));
}

void Korvel::first_paint() {
    // A window built while the screen sleeps may never get a paint pass.
    if (isVisible()) {
        hide();
        QCoreApplication::processEvents();
        show();
        raise();
    }
    vider_cache_affichage();
    update_display();
}

void Korvel::on_shown() {
    for (const char* slot : {"clock", "phase", "cycle", "arc"}) _cache.erase(slot);
    update_display();
}

void Korvel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    on_shown();
}

}  // namespace korvel
