#include <QApplication>

#include <gtest/gtest.h>

#include "breaks/catalogue.h"
#include "ui/kit/polices.h"

// Widget tests need one application object for the whole run.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The program's own face, as the program loads it at start-up.
    korvel::charger_polices(korvel::dossier_ressources() / "polices");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
