#include <QApplication>
#include <QGuiApplication>
#include <QSessionManager>

#include <memory>

#include "app/instance.h"
#include "app/korvel.h"
#include "app/temps_systeme.h"
#include "breaks/catalogue.h"
#include "platform/arret.h"
#include "platform/demarrage.h"
#include "platform/systeme_fichiers.h"
#include "platform/inactivite_systeme.h"
#include "ui/kit/polices.h"

int main(int argc, char** argv) {
    const auto home = korvel::dossier_maison();

    // A second launch asks the running instance to show itself, before any
    // window or display connection is made.
    korvel::VerrouInstance verrou(home);
    if (verrou.autre_instance()) {
        korvel::toucher_signal(home);
        return 0;
    }
    // From here a kill while the files are read ends things in order.
    korvel::intercepter_arret();

    int code = 0;
    try {
        korvel::preparer_affichage();
        QApplication app(argc, argv);
        // The desktop matches the windows and the tray icon to the installed entry.
        QGuiApplication::setDesktopFileName(QStringLiteral(KORVEL_ID));
        // Closing the window may only fold it away; quitting is explicit.
        QApplication::setQuitOnLastWindowClosed(false);
        // Our own text face, whatever the system has installed.
        korvel::charger_polices(korvel::dossier_ressources() / "polices");
        korvel::HorlogeSysteme horloge;
        korvel::PlanificateurQt planificateur;
        const auto inactivite = korvel::source_inactivite_systeme();
        auto application = std::make_unique<korvel::Korvel>(home, horloge, planificateur, inactivite.get());
        korvel::Korvel* k = application.get();

        // A kill, a logout or the end of the session closes things as "Quit" does.
        korvel::SignauxArret signaux;
        QObject::connect(&signaux, &korvel::SignauxArret::arret, k, [k] { k->quit_app(); });
        QObject::connect(&app, &QGuiApplication::commitDataRequest, k, [k](QSessionManager&) { k->quit_app(); });
        QObject::connect(&app, &QCoreApplication::aboutToQuit, k, [k] { k->quit_app(); });

        code = app.exec();
        application.reset();
    } catch (...) {
        verrou.retirer_fichiers();
        throw;
    }
    verrou.retirer_fichiers();
    return code;
}
