#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/horloge.h"
#include "platform/commandes.h"
#include "platform/ecrans.h"

class QScreen;
class QWidget;

namespace korvel {

// A coloured halo along the edges of every screen, breathing in and out,
// after a phase end. The centre stays free; a press on a band, any user
// action on the timer or the end time removes it.
class ScreenGlow : public QObject {
    Q_OBJECT
public:
    static constexpr int EPAISSEUR = 46;
    static constexpr double ALPHA_BAS = 0.1;
    static constexpr double ALPHA_HAUT = 0.42;
    static constexpr double PERIODE = 2.6;
    static constexpr double ALPHA_REDUIT = (ALPHA_BAS + ALPHA_HAUT) / 2;
    static constexpr int PAS_MS = 40;
    static constexpr int PAS_REDUIT_MS = 400;
    static constexpr double DUREE_DEFAUT = 40;
    // Where windows cannot be see-through: a thin steady frame instead of
    // four solid 46-pixel slabs.
    static constexpr int EPAISSEUR_OPAQUE = 8;
    // Pixels left free at the top of each screen for the macOS menu bar.
    static int haut_systeme(Systeme systeme) { return systeme == Systeme::MacOS ? 44 : 0; }

    // The bands that frame one screen: top, bottom, then the sides between
    // them; those without a positive size are left out.
    static std::vector<Rect> bandes_ecran(const Rect& ecran, int haut, int epaisseur);
    // The opacity at monotonic instant `t`: a breath from ALPHA_BAS to
    // ALPHA_HAUT and back every PERIODE seconds, or steady with reduced motion.
    static double opacite(double t, bool reduce_motion);

    // `opacite_possible`: asked at each start, since a compositing manager may come or go.
    ScreenGlow(const Config& cfg, Horloge& horloge, Planificateur& planificateur, Systeme systeme,
               std::function<bool()> opacite_possible, QObject* parent = nullptr);
    ~ScreenGlow() override;

    // Shows the glow in `couleur` ("#rrggbb") for `duree` seconds (0: the
    // setting); a running glow gives way to it.
    void start(const std::string& couleur, double duree = 0);
    void stop();

    bool reduce_motion = false;
    // A screen to frame: its bounds and, where X11 runs one server screen
    // per monitor, the screen its bands must be created on (nullptr: the main one).
    struct Ecran {
        Rect zone;
        QScreen* ecran = nullptr;
    };
    // The screens framed; Qt's screen list unless a test gives its own.
    std::function<std::vector<Ecran>()> ecrans;

    const std::vector<QWidget*>& bandes() const { return bandes_; }
    // The colour of the glow on screen, or empty.
    const std::string& couleur() const { return couleur_; }
    bool etape_en_attente() const { return anim_.has_value(); }
    std::optional<double> fin() const { return fin_; }

private:
    const Config& cfg_;
    Horloge& horloge_;
    Planificateur& planificateur_;
    Systeme systeme_;
    std::function<bool()> opacite_possible_;
    std::vector<QWidget*> bandes_;
    std::optional<Planificateur::Id> anim_;
    std::optional<double> fin_;
    std::string couleur_;

    void pulser();
    void attendre_fin();
};

}  // namespace korvel
