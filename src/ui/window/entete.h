#pragma once

#include <QWidget>

#include <string>

#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;

namespace korvel {

class LienEntete;
class LienTexte;
class Pastille;

// The window's header: the title with its dot, the settings link, "Réduire"
// and "Quitter". During a break shown on the panel, the title becomes the
// phase and its countdown, with the dot in the accent.
class Entete : public QWidget {
    Q_OBJECT
public:
    Entete(QWidget* parent, const Habillage& habillage);

    void apply_theme(const Habillage& h);
    // The settings link reads "Accueil" with the house while the settings are open.
    void set_reglages_ouverts(bool ouverts);
    void actualiser_langue();
    // `titre_pause`: the phase and its clock while a break is on the panel, else empty.
    void maj_entete(const std::string& titre_pause);

signals:
    void reglages_demandes();
    void reduire_demande();
    void quitter_demande();

private:
    Habillage h_;
    std::string titre_pause_;
    bool reglages_ouverts_ = false;
    TextesLies textes_;
    Pastille* titre_pastille_ = nullptr;
    QLabel* title_label_ = nullptr;
    LienEntete* reglages_btn_ = nullptr;
    LienTexte* reduire_btn_ = nullptr;
    LienTexte* quit_btn_ = nullptr;
};

}  // namespace korvel
