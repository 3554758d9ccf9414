#include "platform/titre_natif.h"

#include <QWidget>

namespace korvel {

// Elsewhere the toolkit's own title serves.
struct TitreNatif::Impl {};

TitreNatif::TitreNatif(QWidget* fenetre) : fenetre_(fenetre) {}
TitreNatif::~TitreNatif() = default;

void TitreNatif::poser(const QString& titre, const QString&) {
    titre_ = titre;
    fenetre_->setWindowTitle(titre);
}

}  // namespace korvel
