#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/horloge.h"
#include "core/identite.h"
#include "core/moteur.h"
#include "stats/bilan.h"
#include "storage/reglages.h"

class QWidget;

namespace korvel {

class ScreenGlow;
class ServicesSysteme;

// What follows a phase end, as the engine leaves it.
struct EtatMinuteur {
    std::string phase;  // the new current phase
    bool finished = false;
    bool running = false;
    bool bureau = false;  // the office-day plan drives the timer
};

// The applications of a video call, matched as lower-case parts of the front application's name.
inline constexpr std::array<std::string_view, 13> APPS_APPEL = {
    "zoom",    "microsoft teams", "teams",      "webex",       "facetime",    "skype",     "google meet",
    "whereby", "discord",         "slack call", "ringcentral", "gotomeeting", "bluejeans",
};
bool est_application_appel(std::string_view nom);

// The string keys of a phase end: what is notified, what is said.
struct ClesAlerte {
    std::string_view notification;
    std::string_view parole;
};
ClesAlerte cles_alerte(const std::string& phase_finie, const EtatMinuteur& suite);

// The voice card of the settings: the chosen voice and the line under it.
class CarteVoix {
public:
    virtual ~CarteVoix() = default;
    virtual void montrer_voix(const std::string& nom, const std::string& aide) = 0;
};

// One burst of signals at each natural phase end (sound, a sentence 900 ms
// later, a notification, the glow, a raise of the main window), the
// keep-awake request while the timer runs, and the voice setting. The day
// summary is notified and said through it.
class Alertes : public QObject, public AlertesMoteur, public VoixBilan {
    Q_OBJECT
public:
    static constexpr int DELAI_PAROLE_MS = 900;
    static constexpr int DUREE_AU_DESSUS_MS = 1200;

    Alertes(Reglages& reglages, Planificateur& planificateur, ServicesSysteme& services, ScreenGlow& glow,
            std::function<EtatMinuteur()> etat, QObject* parent = nullptr);
    ~Alertes() override;

    // The window that comes forward at a phase end.
    void set_fenetre(QWidget* fenetre) { fenetre_ = fenetre; }
    // The voice card, once it exists; refresh_voix does nothing before. The
    // voices are asked for in the background, and the card filled when they come.
    void set_carte_voix(CarteVoix* carte);

    // Silent while the desktop asks for quiet (do-not-disturb, or another
    // application full screen with `discret_plein_ecran`): no sound, no
    // voice, and the notification, glow and raise wait until it ends.
    void alert(const std::string& phase_finie, bool rattrapage) override;
    // Whether the desktop asks for quiet now: do-not-disturb, or another
    // application full screen while `discret_plein_ecran` is on.
    bool calme_demande();
    // An alert is waiting for the quiet to end.
    bool alerte_retenue() const { return retenue_.has_value(); }
    // Gives the waiting alert once the desktop no longer asks for quiet;
    // asks at most every few seconds. `maintenant`: the continuous clock.
    void reprendre_si_calme(double maintenant);
    void set_awake(bool actif) override;
    void stop_glow() override;
    // The day summary belongs to the statistics, which listen for it.
    void annoncer_bilan() override { emit bilan_demande(); }

    void speak(const std::string& texte) override;
    void play_sound(const std::string& phase_finie);
    void notify(const std::string& message, const std::string& titre) override;
    void notify(const std::string& message) { notify(message, std::string(APP_NAME)); }
    void raise_window();
    // The front application, and whether it (or a microphone in use) means a call.
    std::string application_au_premier_plan();
    bool en_appel();
    std::vector<std::string> voix_francaises();

    // The empty text (the system's voice), then the French voices; built on first use, kept for the run.
    const std::vector<std::string>& liste_voix();
    void voix_suivante();
    void essayer_voix();
    void refresh_voix();
    // The voice card in the language now in force, once the voices are known.
    void actualiser_langue();

signals:
    void bilan_demande();

private:
    Reglages& reglages_;
    Planificateur& planificateur_;
    ServicesSysteme& services_;
    ScreenGlow& glow_;
    std::function<EtatMinuteur()> etat_;
    QPointer<QWidget> fenetre_;
    CarteVoix* carte_ = nullptr;
    std::optional<std::vector<std::string>> voix_cache_;
    std::vector<Planificateur::Id> paroles_;
    std::optional<Planificateur::Id> relache_;
    bool voix_forcee_ = false;
    // The keep-awake and glow options act at once.
    std::vector<Reglages::Abonnement> abonnements_;
    struct Retenue {
        std::string message;
        std::string couleur;
    };
    std::optional<Retenue> retenue_;
    double derniere_question_ = 0;


    void au_dessus(bool actif);
};

}  // namespace korvel
