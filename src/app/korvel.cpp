#include "app/korvel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "i18n/strings.h"

namespace korvel {

Korvel::Korvel(std::filesystem::path home) : home_(std::move(home)) {
    cfg = load_config(home_);
    setWindowTitle(APP_NAME);
    auto* layout = new QVBoxLayout(this);
    titre_ = new QLabel(QString::fromUtf8(t("phase_travail")), this);
    layout->addWidget(titre_);
    resize(680, 400);
}

}  // namespace korvel
