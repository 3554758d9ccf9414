// Draws the main window to PNG files in its usual situations, in both themes
// and both languages, so that anyone can look at it:
//   build/korvel_apercus <folder>
// With --pauses, every guided break of the catalogue on the break panel
// instead, in both themes and both languages.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <cstdio>

#include "alerts/screen_glow.h"
#include "app/korvel.h"
#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "support/fuseau.h"
#include "support/instants.h"
#include "ui/pause/panneau_pause.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/carte_accueil.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/intention.h"
#include "ui/window/vue_accueil.h"

namespace {

using korvel::Korvel;

struct Situation {
    const char* nom;
    bool accueil;
    const char* intention;
    void (*preparer)(Korvel&, korvel::test::FauxTemps&);
};

// A running short break showing the break `id` at step `etape` (from 0).
void montrer_pause(Korvel& k, korvel::test::FauxTemps& t, const char* id, int etape) {
    k.moteur().skip();
    k.moteur().toggle();
    t.avancer(7);
    korvel::PanneauPause& panneau = k.panneau_pause();
    for (const auto& p : k.contenus().pauses)
        if (p.id == id) panneau.afficher_pause(p);
    for (int i = 0; i < etape; ++i) panneau.etape_suivante();
}

const Situation SITUATIONS[] = {
    {"repos-accueil", true, nullptr, [](Korvel&, korvel::test::FauxTemps&) {}},
    {"repos-accueil-3", true, nullptr, [](Korvel& k, korvel::test::FauxTemps&) {
         korvel::CarteAccueil& carte = k.fenetre().vue_accueil().accueil();
         carte.accueil_avancer();
         carte.accueil_avancer();
     }},
    {"repos", false, nullptr, [](Korvel&, korvel::test::FauxTemps&) {}},
    {"marche-intention", false, "Relire le rapport", [](Korvel& k, korvel::test::FauxTemps& t) {
         k.moteur().toggle();
         t.avancer(9 * 60 + 20.5);
     }},
    {"pause", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         k.moteur().toggle();
         t.avancer(12 * 60);
         k.moteur().toggle();
     }},
    {"pause-courte", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         k.moteur().skip();
         k.moteur().toggle();
         t.avancer(61);
     }},
    // The break panel: the question, an exercise on its last step, the feelings, strict mode.
    {"pause-question", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         k.moteur().skip();
         k.moteur().toggle();
         t.avancer(3);
     }},
    {"pause-exercice", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         montrer_pause(k, t, "nuque-rouler-epaules", 4);
     }},
    {"pause-ressenti", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         montrer_pause(k, t, "yeux-paumes", 1);
         k.panneau_pause().pause_terminee();
     }},
    {"pause-stricte", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         k.reglages().changer("strict", true);
         montrer_pause(k, t, "poignets-glissement-tendons", 0);
     }},
    {"fini", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) {
         k.reglages().changer("cycles", 1);
         k.moteur().skip();
     }},
    // The office day in Paris on 2026-06-09 (UTC+2): before arrival, then followed.
    {"bureau-attente", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         t.poser_heure(korvel::test::utc(2026, 6, 9, 6, 30));
         k.fenetre().vue_accueil().bureau().on_switch_bureau(true);
     }},
    {"bureau-suivi", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         t.poser_heure(korvel::test::utc(2026, 6, 9, 8, 30));
         k.fenetre().vue_accueil().bureau().on_switch_bureau(true);
         k.moteur().toggle();
         t.avancer(12);
     }},
    // A work phase that ends by itself: the break begins and the glow frames the screen.
    {"fin-travail", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         k.glow().ecrans = [] { return std::vector<korvel::ScreenGlow::Ecran>{{{0, 0, 1280, 800}}}; };
         k.reglages().modifier().set("work", 3);
         k.moteur().reset();
         k.moteur().toggle();
         t.avancer(3.05 + 1.3);  // the top of a breath
     }},
};

// The screen as the user sees it during a glow: the window on a plain
// desktop, the bands laid over at their current opacity.
QImage ecran_avec_lueur(korvel::FenetrePrincipale& fenetre, const korvel::ScreenGlow& glow) {
    QImage ecran(1280, 800, QImage::Format_RGB32);
    ecran.fill(QColor("#5b6478"));
    QPainter p(&ecran);
    p.drawPixmap(300, 60, fenetre.grab());
    for (const QWidget* b : glow.bandes()) {
        p.setOpacity(b->windowOpacity());
        p.fillRect(b->geometry(), QColor(QString::fromStdString(glow.couleur())));
    }
    return ecran;
}

// Each break of the catalogue on the panel, at its first step.
int dessiner_pauses(const QString& dossier) {
    int ecrits = 0;
    for (const char* langue : {"fr", "en"}) {
        for (bool sombre : {false, true}) {
            korvel::test::DossierTemporaire home;
            home.ecrire(".korvel.json", std::string(R"({"en_secondes": true, "accueil_vu": true, "langue": ")") +
                                            langue + R"(", "dark": )" + (sombre ? "true" : "false") + "}");
            korvel::test::FauxTemps temps;
            Korvel k(home.chemin(), temps, temps, nullptr, std::make_unique<korvel::test::FauxServices>());
            korvel::FenetrePrincipale& fenetre = k.fenetre();
            if (!QTest::qWaitForWindowExposed(&fenetre)) std::fprintf(stderr, "the window was never shown\n");
            temps.avancer(0.3);
            montrer_pause(k, temps, "", 0);
            for (const auto& p : k.contenus().pauses) {
                k.panneau_pause().afficher_pause(p);
                temps.avancer(0.1);
                fenetre._ajuster_maintenant();
                // The window's new height reaches its layout through the event queue.
                QCoreApplication::processEvents();
                const QString nom = QStringLiteral("%1/%2-%3-%4.png")
                                        .arg(dossier, QString::fromStdString(p.id.value_or("sans-id")),
                                             QString::fromLatin1(langue),
                                             sombre ? QStringLiteral("sombre") : QStringLiteral("clair"));
                if (fenetre.grab().save(nom)) ++ecrits;
            }
            k.quit_app();
        }
    }
    return ecrits;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Office-day times are read in one zone, whatever the machine's.
    korvel::test::Fuseau paris(korvel::test::PARIS);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("apercus");
    QDir().mkpath(dossier);
    int ecrits = 0;
    if (argc > 2 && QByteArray(argv[2]) == "--pauses") {
        ecrits = dessiner_pauses(dossier);
        std::printf("%d pictures in %s\n", ecrits, qPrintable(dossier));
        return ecrits > 0 ? 0 : 1;
    }
    for (const char* langue : {"fr", "en"}) {
        for (bool sombre : {false, true}) {
            for (const auto& s : SITUATIONS) {
                korvel::test::DossierTemporaire home;
                home.ecrire(".korvel.json", std::string(R"({"en_secondes": true, "langue": ")") + langue +
                                                R"(", "dark": )" + (sombre ? "true" : "false") +
                                                R"(, "accueil_vu": )" + (s.accueil ? "false" : "true") + "}");
                korvel::test::FauxTemps temps;
                Korvel k(home.chemin(), temps, temps, nullptr, std::make_unique<korvel::test::FauxServices>());
                korvel::FenetrePrincipale& fenetre = k.fenetre();
                if (!QTest::qWaitForWindowExposed(&fenetre)) std::fprintf(stderr, "the window was never shown\n");
                if (s.intention) {
                    korvel::Intention& intention = fenetre.vue_accueil().intention();
                    intention.intention_focus();
                    intention.champ()->setText(QString::fromUtf8(s.intention));
                }
                s.preparer(k, temps);
                temps.avancer(0.3);  // delayed start-up tasks and the height fit
                fenetre.update_display();
                // Texts that changed length relaid out, as the event loop would before a paint.
                fenetre._ajuster_maintenant();
                const QString nom = QStringLiteral("%1/%2-%3-%4.png")
                                        .arg(dossier, QString::fromLatin1(s.nom), QString::fromLatin1(langue),
                                             sombre ? QStringLiteral("sombre") : QStringLiteral("clair"));
                if (fenetre.grab().save(nom)) ++ecrits;
                if (!k.glow().bandes().empty()) {
                    QString ecran = nom;
                    ecran.replace(QLatin1String(s.nom), QLatin1String(s.nom) + QLatin1String("-ecran"));
                    if (ecran_avec_lueur(fenetre, k.glow()).save(ecran)) ++ecrits;
                }
                k.quit_app();
            }
        }
    }
    std::printf("%d pictures in %s\n", ecrits, qPrintable(dossier));
    return ecrits > 0 ? 0 : 1;
}
