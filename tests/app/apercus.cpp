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
#include "breaks/catalogue.h"
#include "core/moteur.h"
#include "i18n/strings.h"
#include "overlay/control_strip.h"
#include "overlay/minuteur_flottant.h"
#include "storage/journal.h"
#include "storage/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "support/fuseau.h"
#include "support/instants.h"
#include "ui/kit/polices.h"
#include "ui/pause/panneau_pause.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/carte_accueil.h"
#include "ui/window/carte_couleurs.h"
#include "ui/window/carte_stats.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/intention.h"
#include "ui/window/outils.h"
#include "ui/window/vue_accueil.h"
#include "ui/window/vue_reglages.h"

namespace {

using korvel::Korvel;

struct Situation {
    const char* nom;
    bool accueil;
    const char* intention;
    void (*preparer)(Korvel&, korvel::test::FauxTemps&);
    // The height the window may take; by default, all it asks for.
    int hauteur = 0;
};

// The keyboard's focus on a control, as Tab leaves it.
void focaliser(Korvel& k, const char* nom) {
    QApplication::setActiveWindow(&k.fenetre());
    (void)QTest::qWaitForWindowActive(&k.fenetre());
    if (auto* w = k.fenetre().findChild<QWidget*>(nom)) w->setFocus(Qt::TabFocusReason);
}

void reglages(Korvel& k, const char* groupe) {
    k.fenetre().montrer_reglages();
    k.fenetre().vue_reglages().montrer_groupe(groupe);
}

// A running short break showing the break `id` at step `etape` (from 0).
void montrer_pause(Korvel& k, korvel::test::FauxTemps& t, const char* id, int etape) {
    k.moteur().skip();
    k.moteur().toggle();
    t.avancer(7);
    korvel::PanneauPause& panneau = k.panneau_pause();
    for (const auto& p : k.contenus().pauses)
        if (p.id == id) panneau.seance().afficher_pause(p);
    for (int i = 0; i < etape; ++i) panneau.seance().etape_suivante();
}

// Colours a user might choose, from the editor's swatches.
const std::pair<const char*, const char*> COULEURS_PERSO[] = {{"work", "#4b46d6"}, {"short", "#e07b00"}};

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
         k.panneau_pause().seance().pause_terminee();
     }},
    {"pause-stricte", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         k.reglages().changer(korvel::cles::strict, true);
         montrer_pause(k, t, "poignets-glissement-tendons", 0);
     }},
    {"fini", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) {
         k.reglages().changer(korvel::cles::cycles, 1);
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
         k.reglages().modifier().set(korvel::cles::work, 3);
         k.moteur().reset();
         k.moteur().toggle();
         t.avancer(3.05 + 1.3);  // the top of a breath
     }},
    // The settings, one picture per section; the office day on for its fields.
    {"reglages-minuteur", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) {
         k.fenetre().vue_accueil().bureau().on_switch_bureau(true);
         k.fenetre().montrer_reglages();
         k.fenetre().vue_reglages().montrer_groupe("minuteur");
     }},
    {"reglages-pauses", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) { reglages(k, "pauses"); }},
    {"reglages-apparence", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) { reglages(k, "apparence"); }},
    {"reglages-couleur-ouverte", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) {
         reglages(k, "apparence");
         k.fenetre().vue_reglages().couleurs().ouvrir_nuancier("short");
     }},
    // Phases in colours of the user's choice, picked in the editor: the card,
    // then the running timer in its new colour.
    {"reglages-couleurs-perso", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) {
         reglages(k, "apparence");
         korvel::CarteCouleurs& c = k.fenetre().vue_reglages().couleurs();
         for (const auto& [phase, couleur] : COULEURS_PERSO) {
             c.ouvrir_nuancier(phase);
             c.choisir_couleur_phase(couleur);
         }
         c.ouvrir_nuancier(COULEURS_PERSO[0].first);
     }},
    {"marche-couleurs-perso", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         korvel::CarteCouleurs& c = k.fenetre().vue_reglages().couleurs();
         for (const auto& [phase, couleur] : COULEURS_PERSO) {
             c.ouvrir_nuancier(phase);
             c.choisir_couleur_phase(couleur);
         }
         k.moteur().toggle();
         t.avancer(83);
     }},
    {"reglages-alertes", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) { reglages(k, "alertes"); }},
    {"reglages-raccourcis", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) { reglages(k, "raccourcis"); }},
    {"reglages-suivi", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) { reglages(k, "suivi"); }},
    // Where Tab left the keyboard: a round button, a break's action, the settings' tabs, a switch.
    {"focus-demarrer", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) { focaliser(k, "start_btn"); }},
    {"focus-terminer", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         montrer_pause(k, t, "nuque-rouler-epaules", 1);
         focaliser(k, "terminer");
     }},
    {"focus-onglets", false, nullptr, [](Korvel& k, korvel::test::FauxTemps&) {
         reglages(k, "apparence");
         focaliser(k, "onglets_reglages");
     }},
    // Screens shorter than the window would be: 1080 pixels at twice the
    // scale (540 to lay out), a 768-pixel laptop under its panel.
    {"hauteur-540-pause", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         montrer_pause(k, t, "nuque-rouler-epaules", 1);
     }, 540},
    {"hauteur-540-reglages-apparence", false, nullptr,
     [](Korvel& k, korvel::test::FauxTemps&) { reglages(k, "apparence"); }, 540},
    {"hauteur-740-pause", false, nullptr, [](Korvel& k, korvel::test::FauxTemps& t) {
         montrer_pause(k, t, "nuque-rouler-epaules", 1);
     }, 740},
    {"hauteur-740-reglages-apparence", false, nullptr,
     [](Korvel& k, korvel::test::FauxTemps&) { reglages(k, "apparence"); }, 740},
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

// The floating timer in its shapes and sizes, at rest and under the pointer.
struct VueFlottant {
    const char* nom;
    const char* forme;
    int taille;
    bool survol;
    void (*preparer)(Korvel&, korvel::test::FauxTemps&);
};

void en_marche(Korvel& k, korvel::test::FauxTemps& t) {
    k.moteur().toggle();
    t.avancer(7 * 60 + 12.5);
}

const VueFlottant VUES_FLOTTANT[] = {
    {"chiffres-100", "chiffres", 100, false, en_marche},
    {"chiffres-50", "chiffres", 50, false, en_marche},
    {"chiffres-400", "chiffres", 400, false, en_marche},
    {"anneau-100", "anneau", 100, false, en_marche},
    {"anneau-50", "anneau", 50, false, en_marche},
    {"anneau-400", "anneau", 400, false, en_marche},
    {"chiffres-survol", "chiffres", 100, true, en_marche},
    {"anneau-survol", "anneau", 100, true, en_marche},
    {"pause-survol", "chiffres", 100, true,
     [](Korvel& k, korvel::test::FauxTemps& t) {
         en_marche(k, t);
         k.moteur().toggle();
     }},
    // A phase of more than an hour: the window is wider from the first hour on.
    {"heure", "chiffres", 100, false,
     [](Korvel& k, korvel::test::FauxTemps& t) {
         k.reglages().modifier().set(korvel::cles::work, 3600 + 2);
         k.moteur().reset();
         k.moteur().toggle();
         t.avancer(1.5);
     }},
    {"pause-courte", "anneau", 100, false,
     [](Korvel& k, korvel::test::FauxTemps& t) {
         k.moteur().skip();
         k.moteur().toggle();
         t.avancer(100);
     }},
};

// The overlay on a desktop that is light on the left and dark on the right,
// at the opacity of its window, as a compositing manager shows it; without
// one, the window is shown as it is painted.
QImage ecran_avec_flottant(const korvel::Overlay& ov, bool compositeur = true) {
    const int l = ov.mesures().L_TOTAL, h = ov.mesures().H_TOTAL;
    QImage ecran(l + 160, h + 60, QImage::Format_RGB32);
    QPainter p(&ecran);
    p.fillRect(0, 0, ecran.width() / 2, ecran.height(), QColor("#e6eaf2"));
    p.fillRect(ecran.width() / 2, 0, ecran.width() - ecran.width() / 2, ecran.height(), QColor("#1c1f24"));
    QImage fenetre(l, h, QImage::Format_ARGB32_Premultiplied);
    fenetre.fill(Qt::transparent);
    QPainter pf(&fenetre);
    ov.peindre(pf);
    pf.end();
    if (compositeur) p.setOpacity(ov.windowOpacity());
    p.drawImage(80, 30, fenetre);
    return ecran;
}

// A week of use ending on Tuesday 2026-06-09 in Paris: sessions with an
// absence now and then, breaks taken, skipped and rated.
std::string journal_semaine() {
    struct Jour {
        const char* date;
        int sessions;
        int sautees;
        const char* note;
    };
    const Jour jours[] = {{"2026-06-03", 9, 1, "mieux"},
                          {"2026-06-04", 4, 0, "pareil"},
                          {"2026-06-05", 7, 2, "mieux"},
                          {"2026-06-08", 1, 0, ""},
                          {"2026-06-09", 5, 1, "mieux"}};
    std::string texte = "[";
    for (const Jour& j : jours) {
        for (int i = 0; i < j.sessions; ++i) {
            if (texte.size() > 1) texte += ", ";
            texte += std::string(R"({"date": ")") + j.date +
                     R"(", "type": "work", "duree_reelle": 1500, "terminee": true)" +
                     (i == 2 ? R"(, "absent_s": 420})" : "}");
            const bool sautee = i < j.sautees;
            texte += std::string(R"(, {"date": ")") + j.date + R"(", "type": "short", "duree_reelle": )" +
                     (sautee ? "40" : "300") + R"(, "terminee": )" + (sautee ? "false" : "true") + R"(, "sautee": )" +
                     (sautee ? "true" : "false") + R"(, "pause_id": "yeux-20-20-20")" +
                     (*j.note && i == 0 ? std::string(R"(, "ressenti": ")") + j.note + "\"" : std::string()) + "}";
        }
    }
    return texte + "]";
}

// The statistics card alone, for the settings view that will hold it: a
// day, the week with its average, and a journal still empty.
int apercus_stats(const QString& dossier) {
    int ecrits = 0;
    const std::string semaine = journal_semaine();
    for (const char* langue : {"fr", "en"}) {
        korvel::set_langue(langue);
        const korvel::Contenus contenus = korvel::load_contenus(korvel::dossier_contenus(), langue);
        for (bool sombre : {false, true}) {
            for (const char* periode : {"jour", "semaine", "vide"}) {
                korvel::test::DossierTemporaire home;
                home.ecrire(korvel::HISTO_PATH, std::string(periode) == "vide" ? "[]" : semaine);
                korvel::Journal journal(home.chemin());
                korvel::test::FauxTemps temps(korvel::test::utc(2026, 6, 9, 15));
                korvel::Habillage h;
                h.theme = sombre ? "dark" : "light";
                h.pal = korvel::palette_du_theme(h.theme);
                h.accent = korvel::couleur_phase(h.theme, "work");
                korvel::CarteStats carte(nullptr, journal, contenus.pauses, temps, h);
                carte.setFixedWidth(korvel::LARGEUR_CONTENU);
                carte.choisir_periode(std::string(periode) == "semaine" ? "semaine" : "jour");
                carte.show();
                carte.adjustSize();
                // On the window's background, as the settings view lays it.
                QImage image(carte.size() + QSize(24, 24), QImage::Format_RGB32);
                image.fill(QColor(QString::fromStdString(h.pal.bg)));
                {
                    QPainter p(&image);
                    carte.render(&p, QPoint(12, 12));
                }
                const QString nom = QStringLiteral("%1/stats-%2-%3-%4.png")
                                        .arg(dossier, QString::fromLatin1(periode), QString::fromLatin1(langue),
                                             sombre ? QStringLiteral("sombre") : QStringLiteral("clair"));
                if (image.save(nom)) ++ecrits;
            }
        }
    }
    korvel::set_langue("fr");
    return ecrits;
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
            fenetre.set_hauteur_disponible(QWIDGETSIZE_MAX);
            temps.avancer(0.3);
            montrer_pause(k, temps, "", 0);
            for (const auto& p : k.contenus().pauses) {
                k.panneau_pause().seance().afficher_pause(p);
                temps.avancer(0.1);
                fenetre.ajuster_maintenant();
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
    korvel::charger_polices(korvel::dossier_ressources() / "polices");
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
                fenetre.set_hauteur_disponible(s.hauteur > 0 ? s.hauteur : QWIDGETSIZE_MAX);
                if (s.intention) {
                    korvel::Intention& intention = fenetre.vue_accueil().intention();
                    intention.intention_focus();
                    intention.champ()->setText(QString::fromUtf8(s.intention));
                }
                s.preparer(k, temps);
                temps.avancer(0.3);  // delayed start-up tasks and the height fit
                // What the event loop would do before the picture is seen: the
                // window back on screen after a raise, texts that changed length
                // laid out again.
                if (!QTest::qWaitForWindowExposed(&fenetre)) std::fprintf(stderr, "the window is not shown\n");
                fenetre.update_display();
                fenetre.ajuster_maintenant();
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
    for (bool sombre : {false, true}) {
        for (const auto& v : VUES_FLOTTANT) {
            korvel::test::DossierTemporaire home;
            home.ecrire(".korvel.json", std::string(R"({"accueil_vu": true, "dark": )") + (sombre ? "true" : "false") +
                                            R"(, "overlay_forme": ")" + v.forme + R"(", "overlay_taille": )" +
                                            std::to_string(v.taille) + "}");
            korvel::test::FauxTemps temps;
            Korvel k(home.chemin(), temps, temps, nullptr, std::make_unique<korvel::test::FauxServices>());
            v.preparer(k, temps);
            temps.avancer(0.3);
            korvel::MinuteurFlottant& f = k.flottant();
            if (v.survol) f.strip()->pointeur_entre();
            f.refresh_overlay();
            const QString nom = QStringLiteral("%1/flottant-%2-%3.png")
                                    .arg(dossier, QString::fromLatin1(v.nom),
                                         sombre ? QStringLiteral("sombre") : QStringLiteral("clair"));
            if (ecran_avec_flottant(*f.overlay()).save(nom)) ++ecrits;
            if (&v == &VUES_FLOTTANT[0]) {
                // The compositing manager stops: the same timer, a solid panel.
                f.composition_changee(false);
                QString panneau = nom;
                panneau.replace(QLatin1String(".png"), QLatin1String("-sans-compositeur.png"));
                if (ecran_avec_flottant(*f.overlay(), false).save(panneau)) ++ecrits;
            }
            k.quit_app();
        }
    }
    ecrits += apercus_stats(dossier);
    std::printf("%d pictures in %s\n", ecrits, qPrintable(dossier));
    return ecrits > 0 ? 0 : 1;
}
