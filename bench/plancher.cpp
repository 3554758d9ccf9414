// The least a second of a running timer can cost with this toolkit on this
// display: what the default configuration shows each second, and nothing
// else. A window of the main window's size whose title carries the
// countdown (written as the program writes it) and where one digit cell is
// repainted, and a small frameless window above the others where one cell
// is repainted too; no timer rules, no journal, no tray. With
// PLANCHER_TITRE_QT=1 the title goes through the toolkit's own call instead.
// Measured as the program is:
//   KORVEL_BIN=build/korvel_plancher scripts/mesure_repos.sh 60
// The windows bear the program's names, so that the script finds them.
#include <QApplication>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "platform/demarrage.h"
#include "platform/titre_natif.h"

namespace {

class Chiffres : public QWidget {
public:
    Chiffres(QRect cellule, int taille) : cellule_(cellule) {
        police_.setPixelSize(taille);
        police_.setBold(true);
    }

    void suivante() {
        ++seconde_;
        update(cellule_);
    }
    int seconde() const { return seconde_; }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setClipRegion(e->region());
        p.fillRect(rect(), QColor("#fbf7f2"));
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(police_);
        p.setPen(QColor("#2b2622"));
        p.drawText(cellule_, Qt::AlignCenter, QString::number(9 - seconde_ % 10));
    }

private:
    QRect cellule_;
    QFont police_;
    int seconde_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    korvel::preparer_affichage();
    QApplication app(argc, argv);
    Chiffres fenetre(QRect(360, 150, 34, 56), 52);
    fenetre.resize(680, 606);
    fenetre.setWindowTitle("Korvel - plancher");
    fenetre.show();
    Chiffres flottant(QRect(150, 30, 24, 40), 34);
    flottant.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    flottant.setWindowTitle("Korvel-minuteur-flottant");
    flottant.resize(232, 98);
    flottant.show();
    korvel::TitreNatif titre(&fenetre);
    const bool titre_qt = qEnvironmentVariableIntValue("PLANCHER_TITRE_QT") == 1;
    QTimer seconde;
    seconde.setTimerType(Qt::PreciseTimer);
    QObject::connect(&seconde, &QTimer::timeout, [&] {
        fenetre.suivante();
        flottant.suivante();
        const int reste = 25 * 60 - fenetre.seconde();
        const QString texte = QString("%1:%2 Korvel - plancher")
                                  .arg(reste / 60, 2, 10, QChar('0'))
                                  .arg(reste % 60, 2, 10, QChar('0'));
        if (titre_qt)
            fenetre.setWindowTitle(texte);
        else
            titre.poser(texte, "Korvel - plancher");
    });
    seconde.start(1000);
    return app.exec();
}
