#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/moteur.h"
#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Cadran;
class CircleButton;
class Pastille;
class TitreNatif;

// The timer face: the phase line, the clock ring, the legend, the three
// round buttons with their captions, the long-break note and the window
// title. Each element is written only when its value changed (the display
// cache); the engine empties the cache to force a full redraw.
class Face : public QObject {
    Q_OBJECT
public:
    // The left column's elements are built in `colonne_g`, the buttons and
    // the note in `colonne_d`; the home view places them.
    Face(QWidget* colonne_g, QWidget* colonne_d, const Moteur& moteur, const Config& cfg,
         const Habillage& habillage);
    ~Face() override;

    QWidget* ligne_phase() const { return ligne_phase_; }
    Cadran* canvas() const { return canvas_; }
    QWidget* legende_ligne() const { return legende_ligne_; }
    QWidget* buttons() const { return buttons_; }
    QLabel* long_note() const { return long_note_; }

    void update_display();
    void vider_cache_affichage() { cache_.clear(); }
    void set_bouton_principal(Glyphe glyphe, std::string_view cle);
    void afficher_fin(bool bureau);
    void set_titre(const std::string& titre);
    // Sets the clock digits in the current theme's text colour.
    void dessine_horloge(const std::string& texte);
    // The window was shown: what it showed while hidden is written again.
    void on_shown();
    void apply_theme(const Habillage& h, bool reduce_motion);
    // Every text again in the language now in force, the timer's own at once.
    void actualiser_langue();

    // The clock as last shown ("24:59"), read by the other views of the timer.
    const std::string& clock_text() const { return clock_text_; }
    // The window title as last written.
    QString titre() const;

signals:
    void toggle_demande();
    void reset_demande();
    void skip_demande();

private:
    const Moteur& moteur_;
    const Config& cfg_;
    std::string clock_text_ = "00:00";
    // Last value written into each slot.
    std::map<std::string, std::string, std::less<>> cache_;

    QWidget* ligne_phase_ = nullptr;
    Pastille* phase_pastille_ = nullptr;
    QLabel* phase_label_ = nullptr;
    Cadran* canvas_ = nullptr;
    QWidget* legende_ligne_ = nullptr;
    std::vector<std::pair<Pastille*, QLabel*>> legende_;
    QWidget* buttons_ = nullptr;
    CircleButton* start_btn_ = nullptr;
    QLabel* start_btn_label_ = nullptr;
    std::vector<std::pair<CircleButton*, QLabel*>> boutons_ronds_;
    QLabel* long_note_ = nullptr;

    std::unique_ptr<TitreNatif> titre_natif_;
    std::string cle_bouton_ = "bouton_demarrer";
    bool fin_bureau_ = false;
    TextesLies textes_;

    TitreNatif& titre_natif();
    // `fixe`: the title without its clock, where there is one.
    void poser_titre(const std::string& titre, const std::string& fixe = {});
    void draw(std::string_view slot, const std::string& valeur, const std::function<void(const std::string&)>& ecrire);
};

}  // namespace korvel
