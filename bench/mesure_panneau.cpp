// How long a break takes to reach the screen: from the engine's start of a
// break phase to the break panel painted in its fitted window, with a long
// journal (every choice reads all of it). Run it on a real display:
//   scripts/mesure_panneau.sh [entries] [rounds]
// Also: one illustration's decoding and resampling alone, and the save of the
// whole journal that closes a phase.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/korvel.h"
#include "app/temps_systeme.h"
#include "breaks/catalogue.h"
#include "core/moteur.h"
#include "storage/journal.h"
#include "storage/reglages.h"
#include "ui/pause/panneau_pause.h"
#include "ui/window/fenetre_principale.h"

namespace {

using namespace korvel;

// Years of use: twenty entries a day, one in two a rated guided break.
void ecrire_journal(const std::filesystem::path& home, const std::vector<Pause>& pauses, long n) {
    std::ofstream f(home / std::string(HISTO_PATH), std::ios::binary);
    const char* ressentis[] = {"mieux", "pareil", "moins_bien"};
    f << '[';
    for (long i = 0; i < n; ++i) {
        if (i) f << ", ";
        const long jour = 1 + (i / 20) % 28;
        char date[16];
        std::snprintf(date, sizeof date, "2020-%02ld-%02ld", 1 + (i / 560) % 12, jour);
        if (i % 2 == 0) {
            f << R"({"date": ")" << date
              << R"(", "debut": "10:00:00", "fin": "10:25:00", "type": "work", "duree_prevue": 1500, )"
                 R"("duree_reelle": 1500, "terminee": true, "sautee": false, "mode": "classique"})";
        } else {
            f << R"({"date": ")" << date
              << R"(", "debut": "10:25:00", "fin": "10:30:00", "type": "short", "duree_prevue": 300, )"
                 R"("duree_reelle": 300, "terminee": true, "sautee": false, "mode": "classique", "pause_id": ")"
              << pauses[static_cast<std::size_t>(i) % pauses.size()].id.value_or("")
              << R"(", "pause_faite": true, "ressenti": ")" << ressentis[i % 3] << R"("})";
        }
    }
    f << ']';
}

void resumer(const char* quoi, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto rang = [&](double q) { return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))]; };
    std::printf("%-44s median %6.2f ms, 90th %6.2f ms, max %6.2f ms (%zu)\n", quoi, rang(0.5), rang(0.9), v.back(),
                v.size());
}

double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const long n = argc > 1 ? std::atol(argv[1]) : 100'000;
    const int tours = argc > 2 ? std::atoi(argv[2]) : 40;
    QTemporaryDir dossier;
    const std::filesystem::path home = dossier.path().toStdString();
    const Contenus contenus = load_contenus();
    if (contenus.pauses.empty()) {
        std::fprintf(stderr, "no content found beside the program\n");
        return 1;
    }
    ecrire_journal(home, contenus.pauses, n);
    // Long work, breaks of one minute (no question) or five (the question first).
    std::ofstream(home / ".korvel.json")
        << R"({"en_secondes": true, "accueil_vu": true, "work": 3600, "short": 60, "cycles": 100000, "glow": false})";

    HorlogeSysteme horloge;
    PlanificateurQt planificateur;
    QElapsedTimer chrono;
    chrono.start();
    Korvel k(home, horloge, planificateur);
    std::printf("journal of %zu entries read, application built in %.0f ms; screen %dx%d\n",
                k.journal().historique().size(), ms(chrono), app.primaryScreen()->geometry().width(),
                app.primaryScreen()->geometry().height());
    FenetrePrincipale& fenetre = k.fenetre();
    while (!fenetre.windowHandle() || !fenetre.windowHandle()->isExposed()) QApplication::processEvents();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    Moteur& m = k.moteur();
    m.toggle();

    // The break phase starts (a phase under three seconds leaves no entry,
    // so nothing but the panel's own work is timed), until the window is
    // fitted and painted.
    std::vector<double> synchrones;
    const auto jusqua_la_peinture = [&](const std::function<void()>& depart) {
        const int avant = fenetre.ajustements();
        QElapsedTimer t;
        t.start();
        depart();
        synchrones.push_back(ms(t));
        while (fenetre.ajustements() == avant) QApplication::processEvents();
        QApplication::processEvents();
        fenetre.repaint();
        return ms(t);
    };
    std::vector<double> ouverture, question;
    for (int i = 0; i < tours; ++i) {
        ouverture.push_back(jusqua_la_peinture([&] { m.skip(); }));
        if (!k.panneau_pause().pause_visible()) std::fprintf(stderr, "the panel did not open\n");
        m.skip();  // back to work
        QApplication::processEvents();
    }
    resumer("break start to panel painted (exercise)", ouverture);
    resumer("  of which the engine's call (choice, tip, layout)", synchrones);

    k.reglages().changer(cles::short_, 300);
    for (int i = 0; i < tours; ++i) {
        jusqua_la_peinture([&] { m.skip(); });
        question.push_back(jusqua_la_peinture([&] { k.panneau_pause().seance().choisir_etat("nuque"); }));
        m.skip();
        QApplication::processEvents();
    }
    resumer("tile pressed to exercise painted", question);

    // One picture, read from its file and resampled, for every break that has one.
    std::vector<double> images;
    m.skip();
    for (const Pause& p : contenus.pauses) {
        if (!chemin_illustration(p.id.value_or(""))) continue;
        QElapsedTimer t;
        t.start();
        k.panneau_pause().montrer_illustration(p);
        images.push_back(ms(t));
    }
    resumer("one illustration decoded and resampled", images);
    m.skip();

    // A phase that closes writes the whole journal: timed apart, it belongs
    // to the phase's end, before the next one starts.
    std::vector<double> sauvegardes;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        k.journal().sauver_a(horloge.maintenant());
        sauvegardes.push_back(ms(t));
    }
    resumer("journal saved whole", sauvegardes);
    k.quit_app();
    return 0;
}
