#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/horloge.h"
#include "core/moteur.h"
#include "ui/window/habillage.h"
#include "ui/window/raccourcis.h"
#include "ui/window/vue_reglages.h"

class QScreen;
class QScrollArea;

namespace korvel {

class CarteStats;
class CarteVoix;
class Entete;
class Reglages;
class VueAccueil;
class VueReglages;

// The main window: the header and, below it, the home view or the settings
// view. It is 680 pixels wide and as tall as what it shows (the settings as
// tall as their tallest section, whichever is shown), fitted once per turn
// of the event loop however many elements appeared or went, but never
// taller than its screen's work area: beyond it, the view scrolls under the
// header, and the break's actions stay below it in sight. It shows the
// engine's state and hands the user's commands out as signals.
class FenetrePrincipale : public QWidget {
    Q_OBJECT
public:
    FenetrePrincipale(Reglages& reglages, const Moteur& moteur, Planificateur& planificateur,
                      const ContexteReglages& contexte);
    ~FenetrePrincipale() override;

    Entete& entete() const { return *entete_; }
    VueAccueil& vue_accueil() const { return *vue_accueil_; }
    VueReglages& vue_reglages() const { return *reglages_vue_; }

    // The settings view in place of the home view, and back. The home view
    // is only hidden: whatever it showed is there again when it comes back.
    bool reglages_ouverts() const;
    void montrer_reglages();
    void cacher_reglages();
    void basculer_reglages();
    // A repaint and a height fit after the view changed.
    void forcer_repeinture();
    // "Modifier mes horaires": the timer section, the arrival field ready.
    void ouvrir_horaires_bureau();

    // The colours of the moment: the theme of the settings and the accent of the current phase.
    Habillage habillage() const;
    void apply_theme();
    // Every text of the window again in the language now in force; nothing is built anew.
    void actualiser_langue();
    void toggle_theme();
    bool reduce_motion = false;
    // Read once at start-up: the switches take it too; the round buttons at each theme.
    void set_reduce_motion(bool reduire);

    // The height fit: any number of requests in a turn give one fit.
    void ajuster_hauteur();
    void ajuster_maintenant();
    int ajustements() const { return ajustements_; }
    // The height the window may take: its screen's work area, less the
    // window manager's frame; a test may give its own.
    int hauteur_disponible() const;
    void set_hauteur_disponible(std::optional<int> hauteur);
    // The view scrolls: it is taller than the window leaves it.
    bool defile() const;
    QScrollArea* defilement() const { return defilement_; }
    // The break panel in the home view, its action row below the scrolled view.
    void poser_panneau(QWidget* panneau, QWidget* actions);

    // What the engine shows.
    void update_display();
    void vider_cache_affichage();
    void set_bouton_principal(Glyphe glyphe, std::string_view cle);
    void afficher_fin(bool bureau);
    void set_titre(const std::string& titre);
    void refresh_durees();
    // A forced repaint and full refresh, for a window built while the screen slept.
    void first_paint();
    void on_shown();
    // The session's intention, for the journal.
    std::string intention_texte() const;
    // The clock as the face shows it, for what shows it elsewhere.
    std::string clock_text() const;
    // The voice card of the settings, which the alerts fill.
    CarteVoix& carte_voix() const;
    // The first-run welcome card, when it was never closed.
    void montrer_accueil();
    // The statistics card goes in the settings' tracking section; the break
    // panel under the home view's columns.
    void placer_stats(CarteStats* carte);
    void poser_panneau(QWidget* panneau);
    // The office-day fields take input only while the timer does not run.
    void activer_champs_bureau(bool actifs);

    // The break panel opened (the columns give way, the header shows the
    // phase and its countdown) or closed.
    void set_panneau_ouvert(bool ouvert);
    bool panneau_ouvert() const { return panneau_ouvert_; }
    // The controls Tab reaches now, in the order it reaches them.
    std::vector<QWidget*> ordre_de_lecture() const;

signals:
    void toggle_demande();
    void reset_demande();
    void skip_demande();
    // "Réduire" in the header.
    void reduire_demande();
    // The window manager's close button.
    void fermeture_demandee();
    void quitter_demande();
    // A window key whose action belongs to another part of the program.
    void raccourci(ActionClavier action);
    // The window was re-coloured; what lives in it but is not its own follows.
    void theme_applique(const Habillage& h);
    // From the settings: the voice card's two actions, a link, the floating
    // timer called to the pointer, another language.
    void voix_suivante_demandee();
    void essai_voix_demande();
    void lien_demande(const std::string& adresse);
    void ramener_minuteur_demande();
    void langue_demandee(const std::string& langue);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab walk the controls in reading order: line by line from
    // the top, left to right within a line, as they lie now.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    Reglages& reglages_;
    const Moteur& moteur_;
    Planificateur& planificateur_;
    Entete* entete_ = nullptr;
    VueAccueil* vue_accueil_ = nullptr;
    VueReglages* reglages_vue_ = nullptr;
    QScrollArea* defilement_ = nullptr;
    QWidget* corps_ = nullptr;
    QWidget* pied_ = nullptr;
    std::optional<int> hauteur_disponible_;
    QScreen* ecran_suivi_ = nullptr;
    // The control the user gave the keys to, by Tab, arrows or a click; none
    // while the window holds them.
    QPointer<QWidget> clavier_;
    std::optional<Planificateur::Id> ajustement_en_attente_;
    int ajustements_ = 0;
    // Layout requests handled, anywhere in the program.
    int requetes_mise_en_page_ = 0;
    bool expose_suivie_ = false;
    bool exposee_ = false;
    bool panneau_ouvert_ = false;
    // The last press of a window key that acted, and its time: a held key's
    // repeats are told from a press of its own by it.
    int touche_ = 0;
    quint64 touche_instant_ = 0;

    // A repeat of a held key, which does not act again.
    bool repetition(const QKeyEvent& event) const;
    void agir(ActionClavier action);
    // A move to another screen, or a change of its work area or scale, fits the height again.
    void suivre_ecran(QScreen* ecran);
    // The header's face: the break's phase and clock while the panel is open.
    void maj_entete();
};

}  // namespace korvel
