#include "ui/kit/icone_stat.h"

#include <QPainter>

#include "ui/kit/peinture.h"
#include "ui/kit/pictos.h"

namespace korvel {

IconeStat::IconeStat(QWidget* parent, std::string nom, std::string fond, std::string encre)
    : WidgetKit(parent), nom_(std::move(nom)), fond_(std::move(fond)), encre_(std::move(encre)) {
    setFixedSize(COTE, COTE);
}

void IconeStat::apply_couleurs(const std::string& fond, const std::string& encre) {
    if (fond == fond_ && encre == encre_) return;
    fond_ = fond;
    encre_ = encre;
    update();
}

void IconeStat::peindre(QPainter& p) const {
    p.fillRect(QRectF(0, 0, COTE, COTE), qcouleur(fond_));
    dessiner_icone_stat(p, nom_, qcouleur(encre_));
}

}  // namespace korvel
