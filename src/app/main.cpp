#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QSessionManager>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/client.h"
#include "app/etat_publie.h"
#include "app/instance.h"
#include "app/ligne_commande.h"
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
    const korvel::Demande demande = korvel::lire_arguments(std::vector<std::string>(argv, argv + argc));
    // Options act on the running program, or answer, and leave; only the
    // orders that need a program may start one here.
    std::vector<korvel::Ordre> au_demarrage;
    if (!demande.ouvre_fenetre()) {
        korvel::ReponseLigne reponse = korvel::repondre_en_ligne(demande, home, std::cout, std::cerr);
        if (reponse.code) return *reponse.code;
        au_demarrage = std::move(reponse.au_demarrage);
    }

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
        // The toolkit reads only its own options.
        std::vector<std::string> options = demande.arguments_toolkit;
        std::vector<char*> arguments;
        for (auto& o : options) arguments.push_back(o.data());
        arguments.push_back(nullptr);
        int nombre = static_cast<int>(options.size());
        QApplication app(nombre, arguments.data());
        // The desktop matches the windows and the tray icon to the installed entry.
        QGuiApplication::setDesktopFileName(QStringLiteral(KORVEL_ID));
        // Closing the window may only fold it away; quitting is explicit.
        QApplication::setQuitOnLastWindowClosed(false);
        // Our own text face, whatever the system has installed.
        korvel::charger_polices(korvel::dossier_ressources() / "polices");
        // What carries no face of its own (a line edit while it is being
        // made, its context menu, the toolkit's own dialogs) reads in ours, at
        // the system's size: the system's default face is never loaded for it.
        QFont defaut = QApplication::font();
        defaut.setFamily(korvel::famille_choisie(korvel::FAMILLES_TEXTE, korvel::familles_installees()));
        QApplication::setFont(defaut);
        korvel::HorlogeSysteme horloge;
        korvel::PlanificateurQt planificateur;
        const auto inactivite = korvel::source_inactivite_systeme();
        auto application = std::make_unique<korvel::Korvel>(home, horloge, planificateur, inactivite.get());
        korvel::Korvel* k = application.get();
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        k->publier_dans(korvel::chemin_etat(home, runtime ? runtime : ""));
        for (korvel::Ordre o : au_demarrage) k->ordre_distant(o);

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
