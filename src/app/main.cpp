#include <QApplication>

#include "app/korvel.h"
#include "storage/fichiers.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvel::Korvel korvel(korvel::dossier_maison());
    korvel.show();
    return app.exec();
}
