/*
 * Checks what the end of a phase sets off: a notification, a sound, a coloured glow, the window
 * brought forward and, 0.9 s later, a spoken sentence. A typical test puts the phase that follows
 * in `etat`, calls `alert` with the phase that ended, moves the fake clock and reads what the fake
 * services recorded. Settings and the desktop's state decide which of these go through.
 * `modifier()` writes a setting without telling the subscribers, while `changer` reaches them,
 * which is how an option acts at once.
 */
#include "alerts/alertes.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "alerts/screen_glow.h"
#include "core/couleurs.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"

namespace korvel {
namespace {

using Textes = std::vector<std::string>;

// Members are built in the order written and destroyed in reverse. `alertes` stays last because it
// is given references to the settings, the clock, the services and the glow, which must exist
// before it and outlive it.
class AlertesTest : public ::testing::Test {
protected:
    test::DossierTemporaire home;
    test::FauxTemps temps;
    Reglages reglages{home.chemin(), temps};
    test::FauxServices services;
    ScreenGlow glow{reglages.cfg(), temps, temps, Systeme::Linux, [] { return true; }};
    EtatMinuteur etat{.phase = "short", .running = true};
    // The lambda reads `etat` when called, so a test only has to assign it before the next alert.
    Alertes alertes{reglages, temps, services, glow, [this] { return etat; }};

    void SetUp() override {
        set_langue("fr");
        // A single screen, hence the four bands counted after an alert.
        glow.ecrans = [] { return std::vector<ScreenGlow::Ecran>{{{0, 0, 1280, 800}}}; };
    }
    // The language is shared by the whole program: a test that ends in English would otherwise
    // change the texts expected by the next one.
    void TearDown() override { set_langue("fr"); }

    // Returns the messages alone, in the order sent, and checks the title of each on the way.
    std::vector<std::string> notifies() const {
        std::vector<std::string> out;
        for (const auto& [message, titre] : services.notifications) {
            EXPECT_EQ(titre, "Korvel");
            out.push_back(message);
        }
        return out;
    }
};

// Keeps the last texts it was given; `fois` tells a card never filled from one filled with empty
// texts.
class CarteFausse : public CarteVoix {
public:
    std::string nom, aide;
    int fois = 0;
    void montrer_voix(const std::string& n, const std::string& a) override {
        nom = n;
        aide = a;
        ++fois;
    }
};

// The texts and the colour come from the state that follows, the sound from the phase that ended.
// From "work" to "dej", for instance, the work sound plays, but the sentence is the lunch one and
// the glow takes #123456, the user's colour, instead of the theme's. A finished series or day has
// no next phase to show, so it glows in the muted colour.
TEST_F(AlertesTest, EachPhaseEndHasItsTextsSoundAndColour) {
    reglages.modifier().set(cles::couleurs_phases, Json::Object{{"dej", Json("#123456")}});
    const std::string muted_clair = palette_du_theme("light").muted;
    struct Cas {
        const char* quoi;
        std::string finie;
        EtatMinuteur suite;
        bool rattrapage;
        std::string langue;
        std::string notification;
        std::string parole;
        // True when the phase that ended is "work", whatever follows it.
        bool son_travail;
        std::string couleur;
    };
    const Cas cas[] = {
        {"series done", "work", {.phase = "work", .finished = true}, false, "fr", "Série terminée, bravo.",
         "Série terminée", true, muted_clair},
        {"office day done", "work", {.phase = "work", .finished = true, .bureau = true}, false, "fr",
         "Journée terminée, à demain.", "Journée terminée", true, muted_clair},
        {"office day starts", "attente", {.phase = "work", .bureau = true}, false, "fr",
         "La journée commence, au travail.", "Au travail", false, couleur_phase("light", "work")},
        {"lunch", "work", {.phase = "dej", .bureau = true}, false, "fr", "C'est l'heure du déjeuner, bon appétit.",
         "Bon appétit", true, "#123456"},
        {"back to work", "short", {.phase = "work"}, false, "fr", "Fin de la pause, on repart au travail.",
         "Reprise, au travail", false, couleur_phase("light", "work")},
        {"a break begins", "work", {.phase = "short"}, false, "fr", "Fin du temps de travail, place à la pause.",
         "Pause", true, couleur_phase("light", "short")},
        {"woken after a sleep", "work", {.phase = "long"}, true, "fr",
         "Réveil\u00a0: Fin du temps de travail, place à la pause.", "Pause", true, couleur_phase("light", "long")},
        {"woken, in English", "work", {.phase = "short"}, true, "en", "Wake up: Work time's up, time for a break.",
         "Break", true, couleur_phase("light", "short")},
        {"English apostrophes", "long", {.phase = "work"}, false, "en", "Break's over, back to work.",
         "Back to work", false, couleur_phase("light", "work")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        set_langue(c.langue);
        // Assigned in place: `alertes` refers to this very object, so it goes on using it with the
        // records emptied.
        services = {};
        etat = c.suite;
        alertes.alert(c.finie, c.rattrapage);
        EXPECT_EQ(notifies(), Textes{c.notification});
        EXPECT_EQ(services.sons, std::vector<bool>{c.son_travail});
        EXPECT_EQ(glow.couleur(), c.couleur);
        EXPECT_EQ(glow.bandes().size(), 4u);
        // Lets the delayed sentence out, which also leaves none pending to fall into the next
        // case's records.
        temps.avancer(0.9);
        EXPECT_EQ(services.textes_dits(), Textes{c.parole});
        EXPECT_EQ(services.paroles.at(0).langue, c.langue);
    }
}

// The sentence waits 0.9 s: nothing at 0.89 s, spoken at 0.90 s. The sound and the notification
// need no time to pass.
TEST_F(AlertesTest, TheSentenceComesAfterTheSound) {
    alertes.alert("work", false);
    EXPECT_EQ(services.sons.size(), 1u);
    EXPECT_EQ(services.notifications.size(), 1u);
    temps.avancer(0.89);
    EXPECT_TRUE(services.paroles.empty());
    temps.avancer(0.01);
    EXPECT_EQ(services.textes_dits(), Textes{"Pause"});
    alertes.alert("work", false);
    // Raised at the same instant as the alert above; its sentence must not replace the one already
    // waiting. Both say "Pause", since `etat` still holds "short" for each.
    alertes.alert("short", false);
    temps.avancer(0.9);
    EXPECT_EQ(services.textes_dits(), (Textes{"Pause", "Pause", "Pause"})) << "each end says its own sentence";
}

TEST_F(AlertesTest, TheDarkThemeGivesItsColours) {
    reglages.modifier().set(cles::dark, true);
    etat = {.phase = "short"};
    alertes.alert("work", false);
    EXPECT_EQ(glow.couleur(), couleur_phase("dark", "short"));
    etat = {.phase = "work", .finished = true};
    alertes.alert("work", false);
    EXPECT_EQ(glow.couleur(), palette_du_theme("dark").muted);
}

// Two signs of a call hold the voice back: the name of the application, or a microphone in use, as
// for "firefox" in the fourth row. The last row shows both signs at once ignored when
// `silence_appel` is off.
TEST_F(AlertesTest, CallsSilenceOnlyTheVoice) {
    struct Cas {
        std::string application;
        bool micro;
        bool silence_appel;
        bool parle;
    };
    const Cas cas[] = {
        {"zoom.us", false, true, false},
        {"microsoft teams (work or school)", false, true, false},
        {"Discord", false, true, false},
        {"firefox", true, true, false},
        {"firefox", false, true, true},
        {"", false, true, true},
        {"zoom", true, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.application);
        services = {};
        services.application = c.application;
        services.micro = c.micro;
        reglages.modifier().set(cles::silence_appel, c.silence_appel);
        alertes.alert("work", false);
        // Past the 0.9 s delay, so an empty list means silence and not a sentence still to come.
        temps.avancer(1);
        EXPECT_EQ(services.paroles.size(), c.parle ? 1u : 0u);
        EXPECT_EQ(services.sons.size(), 1u);
        EXPECT_EQ(services.notifications.size(), 1u);
        EXPECT_FALSE(glow.bandes().empty());
    }
}

// A name matches on a part of it, as "teams-for-linux" does. "slack" alone is no call, since that
// application stays open all day for messages; "slack call" is one.
TEST_F(AlertesTest, CallApplications) {
    for (auto [nom, appel] : {std::pair{"zoom.us", true}, {"Microsoft Teams", true}, {"teams-for-linux", true},
                              {"slack", false}, {"slack call", true}, {"FaceTime", true}, {"", false},
                              {"firefox", false}, {"Google Meet", true}})
        EXPECT_EQ(est_application_appel(nom), appel) << nom;
}

// `essayer_voix` speaks without any delay and in spite of the option, but leaves the saved option
// off.
TEST_F(AlertesTest, WithTheVoiceOffOnlyListenSpeaks) {
    reglages.modifier().set(cles::voice, false);
    reglages.modifier().set(cles::voix, "Thomas");
    alertes.alert("work", false);
    temps.avancer(1);
    EXPECT_TRUE(services.paroles.empty());
    alertes.essayer_voix();
    ASSERT_EQ(services.paroles.size(), 1u);
    EXPECT_EQ(services.paroles[0].texte, "Pause terminée, on reprend en douceur");
    EXPECT_EQ(services.paroles[0].voix, "Thomas");
    EXPECT_FALSE(reglages.cfg().booleen(cles::voice)) << "forced for one call only";
    // An ordinary sentence right after the trial stays unsaid: the count remains at 1, so the
    // forcing did not outlast its call.
    alertes.speak("encore");
    EXPECT_EQ(services.paroles.size(), 1u);

    services.application = "zoom";
    alertes.essayer_voix();
    EXPECT_EQ(services.paroles.size(), 1u) << "the call silence still applies";
}

// The hold asked of the system is the request and the option together: with the option off, even
// `set_awake(true)` sends false.
TEST_F(AlertesTest, KeepAwakeFollowsTheOption) {
    alertes.set_awake(true);
    alertes.set_awake(false);
    reglages.modifier().set(cles::awake, false);
    alertes.set_awake(true);
    EXPECT_EQ(services.eveils, (std::vector<bool>{true, false, false})) << "with the option off, a hold is released";

    reglages.sauver_bientot();  // the subscribers hear of the change made above
    // Emptied after the announcement, so that whatever the subscriber sent for the earlier change
    // is not counted below.
    services.eveils.clear();
    etat.running = true;
    reglages.changer(cles::awake, true);
    reglages.changer(cles::awake, false);
    // With the timer stopped, turning the option on must not keep the machine awake; this gives
    // the last false of the expected list.
    etat.running = false;
    reglages.changer(cles::awake, true);
    EXPECT_EQ(services.eveils, (std::vector<bool>{true, false, false}));
}

// Turning the option off removes bands already on screen, and later alerts show none, though their
// notification still goes out.
TEST_F(AlertesTest, TheGlowOptionActsAtOnce) {
    alertes.alert("work", false);
    ASSERT_FALSE(glow.bandes().empty());
    reglages.changer(cles::glow, true);
    EXPECT_FALSE(glow.bandes().empty()) << "still on";
    reglages.changer(cles::glow, false);
    EXPECT_TRUE(glow.bandes().empty());
    alertes.alert("short", false);
    EXPECT_TRUE(glow.bandes().empty());
    EXPECT_EQ(services.notifications.size(), 2u);
}

// The list starts with the empty name, the system voice, then the installed ones, and wraps at its
// end: "" → "Thomas" → "Amélie" → "". A saved voice that is not installed, "Zoé" here, leads to
// the first installed one.
TEST_F(AlertesTest, TheVoiceNameCyclesThroughTheList) {
    services.voix = {"Thomas", "Amélie"};
    CarteFausse carte;
    struct Cas {
        std::string avant;
        std::string apres;
    };
    for (const auto& c : {Cas{"", "Thomas"}, Cas{"Thomas", "Amélie"}, Cas{"Amélie", ""}, Cas{"Zoé", "Thomas"}}) {
        SCOPED_TRACE(c.avant);
        reglages.modifier().set(cles::voix, c.avant);
        services.paroles.clear();
        alertes.set_carte_voix(&carte);
        alertes.voix_suivante();
        EXPECT_EQ(reglages.cfg().texte(cles::voix), c.apres);
        EXPECT_TRUE(reglages.en_attente()) << "saved";
        ASSERT_EQ(services.paroles.size(), 1u) << "the new voice is tried";
        EXPECT_EQ(services.paroles[0].voix, c.apres);
        EXPECT_EQ(carte.nom, c.apres.empty() ? "Voix du système" : c.apres);
    }
    // The help counts the installed voices only: 2, while the list below has 3 entries with the
    // empty name.
    EXPECT_EQ(carte.aide, "Clique sur le nom pour passer à la voix suivante. 2 voix françaises sont installées.");
    EXPECT_EQ(services.requetes_voix, 1) << "the list is built once per run";
    EXPECT_EQ(alertes.liste_voix(), (Textes{"", "Thomas", "Amélie"}));
}

// The voices are asked for when a card is set, and the answer comes later through `voix_pretes`,
// which the test calls itself.
TEST_F(AlertesTest, WithOnlyTheSystemVoiceNothingChanges) {
    CarteFausse carte;
    alertes.refresh_voix();
    EXPECT_EQ(services.requetes_voix, 0) << "no card, no query";
    alertes.set_carte_voix(&carte);
    EXPECT_EQ(carte.fois, 0) << "filled when the voices come";
    ASSERT_TRUE(services.voix_pretes);
    // Changed between the query and its answer: the card's texts must be in the language in force
    // when it is filled.
    set_langue("en");
    services.voix_pretes();
    EXPECT_EQ(carte.nom, "System voice");
    EXPECT_EQ(carte.aide, "No extra voice is installed on this machine: the system voice is used.");
    // The only entry is already the current one, so there is nothing to save and no voice to try.
    alertes.voix_suivante();
    EXPECT_EQ(reglages.cfg().texte(cles::voix), "");
    EXPECT_FALSE(reglages.en_attente());
    EXPECT_TRUE(services.paroles.empty());
}

// A raise keeps the window above the others for 1.2 s, counted from the latest raise.
TEST_F(AlertesTest, TheWindowComesForwardForAMoment) {
    QWidget fenetre;
    fenetre.setWindowTitle("Korvel");
    fenetre.show();
    fenetre.showMinimized();
    alertes.set_fenetre(&fenetre);
    alertes.alert("work", false);
    EXPECT_FALSE(fenetre.isMinimized());
    EXPECT_TRUE(fenetre.isVisible());
    // A widget has no QWindow until its native window exists; the flags below are read from it.
    ASSERT_TRUE(fenetre.windowHandle());
    EXPECT_TRUE(fenetre.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    temps.avancer(1.0);
    alertes.raise_window();  // a second raise starts the moment again
    // 2.19 s after the first raise, whose own end at 1.2 s must not have lowered the window; the
    // second raise, made at 1.0 s, ends at 2.2 s.
    temps.avancer(1.19);
    EXPECT_TRUE(fenetre.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    temps.avancer(0.01);
    EXPECT_FALSE(fenetre.windowHandle()->flags() & Qt::WindowStaysOnTopHint);

    fenetre.hide();
    alertes.raise_window();
    EXPECT_TRUE(fenetre.isVisible()) << "a window folded away comes back";
}

// The window is destroyed at the end of the block while `alertes` was told of it. The 2 s that
// follow cover the 1.2 s after which a raise would be undone.
TEST_F(AlertesTest, AWindowGoneIsNotRaised) {
    {
        QWidget fenetre;
        alertes.set_fenetre(&fenetre);
    }
    alertes.alert("work", false);
    temps.avancer(2);
    EXPECT_EQ(services.notifications.size(), 1u);
}

// Do-not-disturb holds an alert back whatever the option; another application in full screen does
// so only with `discret_plein_ecran` on. A held alert later comes back as its notification and
// glow alone.
TEST_F(AlertesTest, QuietWhenTheDesktopAsksThenTheAlertComesOnceItEnds) {
    struct Cas {
        const char* quoi;
        Calme calme;
        bool discret_plein_ecran;
        bool retenue;
    };
    const Cas cas[] = {
        {"do-not-disturb", {.ne_pas_deranger = true}, true, true},
        {"another application full screen", {.plein_ecran = true}, true, true},
        {"full screen, the option off", {.plein_ecran = true}, false, false},
        {"do-not-disturb, the full-screen option off", {.ne_pas_deranger = true}, false, true},
        {"nothing asked", {}, true, false},
    };
    // The time handed to `reprendre_si_calme`, apart from the fake clock. It only grows from case
    // to case, because the last time the desktop was asked is remembered: in the first case it is
    // asked at 110, not at 111, and again at 121.
    double maintenant = 100;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        services.sons.clear();
        services.notifications.clear();
        services.paroles.clear();
        // A glow outlasts the single second of a case; bands left from the case before would make
        // a held alert look shown.
        glow.stop();
        reglages.modifier().set(cles::discret_plein_ecran, c.discret_plein_ecran);
        services.calme_voulu = c.calme;
        alertes.alert("work", false);
        temps.avancer(1.0);
        EXPECT_EQ(alertes.alerte_retenue(), c.retenue);
        EXPECT_EQ(services.sons.empty(), c.retenue);
        EXPECT_EQ(services.paroles.empty(), c.retenue);
        EXPECT_EQ(notifies().empty(), c.retenue);
        EXPECT_EQ(glow.bandes().empty(), c.retenue);
        if (!c.retenue) continue;
        alertes.reprendre_si_calme(maintenant += 10);
        EXPECT_TRUE(notifies().empty()) << "still quiet";
        services.calme_voulu = {};
        alertes.reprendre_si_calme(maintenant += 1);
        EXPECT_TRUE(notifies().empty()) << "the desktop is asked at most every few seconds";
        alertes.reprendre_si_calme(maintenant += 10);
        EXPECT_EQ(notifies(), Textes{"Fin du temps de travail, place à la pause."});
        EXPECT_FALSE(glow.bandes().empty());
        EXPECT_TRUE(services.sons.empty()) << "the sound and the voice belonged to the moment";
        EXPECT_TRUE(services.paroles.empty());
        EXPECT_FALSE(alertes.alerte_retenue());
    }

    // The user acting on the timer makes the waiting alert pointless.
    services.calme_voulu = {.ne_pas_deranger = true};
    alertes.alert("work", false);
    // Drops the held alert too, although no band is on screen.
    alertes.stop_glow();
    services.calme_voulu = {};
    services.notifications.clear();
    alertes.reprendre_si_calme(maintenant += 10);
    EXPECT_TRUE(notifies().empty());
}

}  // namespace
}  // namespace korvel
