#include "app/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "breaks/catalogue.h"
#include "i18n/strings.h"
#include "storage/reglages.h"

namespace korvel {

Langue::Langue(Reglages& reglages, Contenus& contenus) : reglages_(reglages), contenus_(contenus) { traduire_qt(); }

void Langue::traduire_qt() {
    if (qt_pose_) QCoreApplication::removeTranslator(&qt_);
    qt_pose_ = false;
    // Qt speaks English by itself.
    if (get_langue() == "en") return;
    if (qt_.load(QLocale(QString::fromStdString(get_langue())), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt_pose_ = QCoreApplication::installTranslator(&qt_);
}

void Langue::changer_langue(const std::string& langue) {
    if (langue == get_langue()) return;
    set_langue(langue);
    traduire_qt();
    reglages_.changer(cles::langue, get_langue());
    // Assigned in place: the parts that read the content keep their reference to it.
    contenus_ = load_contenus();
    emit langue_changee();
}

}  // namespace korvel
