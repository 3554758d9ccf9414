#include "app/langue.h"

#include "breaks/catalogue.h"
#include "i18n/strings.h"
#include "storage/reglages.h"

namespace korvel {

Langue::Langue(Reglages& reglages, Contenus& contenus) : reglages_(reglages), contenus_(contenus) {}

void Langue::changer_langue(const std::string& langue) {
    if (langue == get_langue()) return;
    set_langue(langue);
    reglages_.changer(cles::langue, get_langue());
    // Assigned in place: the parts that read the content keep their reference to it.
    contenus_ = load_contenus();
    emit langue_changee();
}

}  // namespace korvel
