#pragma once

#include <QObject>

#include <vector>

#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QWidget;

namespace korvel {

class Card;

// The shortcuts card: the window's keys in order, then the system-wide one.
class CarteRaccourcis : public QObject {
    Q_OBJECT
public:
    CarteRaccourcis(QWidget* parent, const Habillage& habillage);

    Card* carte() const { return raccourcis_card_; }
    void actualiser_langue() { textes_.relire(); }
    void apply_theme(const Habillage& h);

private:
    TextesLies textes_;
    Card* raccourcis_card_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* note_ = nullptr;
    std::vector<QLabel*> touches_;
    std::vector<QLabel*> descriptions_;
};

}  // namespace korvel
