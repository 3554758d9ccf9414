#pragma once

#include <QColor>
#include <QFont>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "ui/kit/accessible.h"

namespace korvel {

class JeuChiffres;

// What the floating timer shows of the timer.
struct EtatOverlay {
    std::string clock_text = "00:00";
    std::string phase = "work";
    bool running = false;
    bool finished = false;
    double remaining = 0;
    double total = 0;
    std::string theme = "light";
};

// The floating timer: the remaining time drawn on the desktop in a
// frameless window that stays on top, never takes the focus and never shows
// in the task bar. At rest it is partly transparent; under the pointer it is
// opaque and shows its three round buttons (pause on the left, play on the
// right, open the main window below). The pointer itself is handled by its
// ControlStrip.
class Overlay : public QWidget, public ControleAccessible {
    Q_OBJECT
public:
    static constexpr int L_BASE = 210;
    static constexpr int H_BASE = 64;
    static constexpr int CORPS_BASE = 44;
    static constexpr int MARGE_CHIFFRES = 14;
    static constexpr int RESERVE = 46;
    static constexpr int BANDE_AGRANDIR = 34;
    static constexpr int DIAMETRE_BOUTON = 38;
    static constexpr int DIAMETRE_AGRANDIR = 30;
    static constexpr int RAYON_CIBLE = 23;
    static constexpr int ANNEAU_BASE = 120;
    static constexpr int ANNEAU_TRAIT = 7;
    static constexpr double ALPHA_SURVOL = 1.0;
    // The digits keep a shadow only while they are solid enough at rest for it to read as one.
    static constexpr double SEUIL_OMBRE = 0.35;
    // Fixed colours of the ring and of the buttons that have nothing to do.
    static constexpr std::string_view DISQUE = "#12151f";
    static constexpr std::string_view PISTE = "#2a3247";
    static constexpr std::string_view CHIFFRES_ANNEAU = "#eaeef7";
    static constexpr std::string_view INACTIF = "#41465a";
    static constexpr std::string_view INACTIF_SURVOL = "#5a6070";
    static constexpr std::string_view ENCRE_INACTIF = "#c9cfdd";
    // The outline that keeps see-through digits legible on a light desktop.
    static constexpr std::string_view CONTOUR = "#12151f";
    // Corner of the solid panel at 100 %, as the window's cards.
    static constexpr int RAYON_PANNEAU = 14;
    static constexpr const char* TITRE = "Korvel-minuteur-flottant";

    // The geometry of one clock text at one size and shape (`mesurer`).
    struct Mesures {
        double facteur = 1.0;
        int gabarit = 5;  // length of the clock text measured
        int anneau = 0;   // ring diameter, 0 for digits alone
        int trait = 0;    // ring stroke
        int corps = CORPS_BASE;
        int L = 0;
        int H = 0;
        int L_TOTAL = 0;
        int H_TOTAL = 0;
        double X_HORLOGE = 0;
        double Y_HORLOGE = 0;
        double hauteur_texte = 0;  // the digits' font, ascent and descent
    };

    struct Bouton {
        std::string nom;  // "pause", "lecture", "agrandir"
        double cx = 0;
        double cy = 0;
        std::string picto;
        bool ouvre = false;  // opens the main window, rather than starting or pausing
    };

    // `translucide`: whether the desktop can show through (a compositing
    // manager runs); otherwise the window is a solid dark panel.
    Overlay(const Config& cfg, std::function<EtatOverlay()> etat, bool translucide);
    ~Overlay() override;

    bool en_anneau() const;
    void mesurer();
    double largeur_chiffres() const;
    double alpha_repos() const;
    std::span<const std::string_view> familles() const;
    std::string couleur_chiffres() const;
    void appliquer_reglages();
    void set_alpha(double valeur);
    // See-through or a solid panel, as a compositing manager starts or
    // stops: the same window, drawn again whole.
    void set_translucide(bool translucide);
    void survol(bool dessus);
    void stay_on_top();
    void redraw();
    // Draws again only when something shown changed; a new length of the
    // clock text measures the window again first.
    void on_tick();
    void apply_theme();
    // The window on screen (hides QWidget::rect, which is local).
    QRect rect() const;
    std::vector<Bouton> boutons() const;
    std::optional<std::string> bouton_sous(double x, double y) const;
    void dessiner_bouton(QPainter& p, std::string_view picto, double cx, double cy, bool utile, bool survole,
                         int diametre) const;

    // Without a compositing manager: what of the window is shown, the
    // panel under the digits or the ring at rest, the whole window with its
    // buttons while the pointer is over it. Nothing where a compositor runs.
    QRegion decoupe() const;
    // What the window tells a screen reader: the clock and the phase, and its
    // three buttons, which do what a click on them does.
    QAccessible::Role role_accessible() const override { return QAccessible::Window; }
    QString nom_accessible() const override;
    int parties_accessibles() const override { return static_cast<int>(boutons().size()); }
    Partie partie_accessible(int i) const override;
    void activer_partie(int i) override;
    // Set by the ControlStrip: a button pressed, by its name.
    void set_action_boutons(std::function<void(const std::string&)> action) { presser_bouton_ = std::move(action); }

    // Set by the ControlStrip.
    void set_survole(bool survole);
    void set_bouton_survole(std::optional<std::string> nom);
    bool survole() const { return survole_; }
    const std::optional<std::string>& bouton_survole() const { return bouton_survole_; }

    const Mesures& mesures() const { return m_; }
    const QColor& fond() const { return fond_; }
    bool translucide() const { return translucide_; }
    const QFont& police_chiffres() const { return police_; }
    // The state of the last drawing, and how many drawings and paints there were.
    const EtatOverlay& affiche() const { return affiche_; }
    int redessins() const { return redessins_; }
    int repeintures() const { return repeintures_; }
    // What a change of the shown second repaints: the cells of the characters
    // that differ, and in ring mode the piece of ring between the two extents.
    QRegion zone_changee(const EtatOverlay& avant, const EtatOverlay& apres) const;

    // Paints the window from its state; what lies outside the painter's clip is skipped.
    void peindre(QPainter& p) const;

signals:
    // The window's size changed with the settings or the clock text.
    void remesure();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void decouper();

    // What was last drawn; a change of any of it draws again.
    struct Rendu {
        std::string clock_text;
        std::string phase;
        bool finished = false;
        bool survole = false;
        std::optional<std::string> bouton_survole;
        bool running = false;
        friend bool operator==(const Rendu&, const Rendu&) = default;
    };

    const Config& cfg_;
    std::function<EtatOverlay()> etat_;
    bool transparence_possible_ = false;
    bool translucide_ = false;
    QColor fond_;
    Mesures m_;
    QFont police_;
    std::unique_ptr<JeuChiffres> jeu_;
    bool survole_ = false;
    std::optional<std::string> bouton_survole_;
    std::function<void(const std::string&)> presser_bouton_;
    double alpha_ = -1;  // as last set: the window keeps it in 255 steps
    std::optional<Rendu> dernier_rendu_;
    EtatOverlay affiche_;
    int redessins_ = 0;
    int repeintures_ = 0;

    double fait() const;
    QRect zone_anneau(double de, double a) const;
    QRectF cellule(const QString& texte, int i) const;
};

}  // namespace korvel
