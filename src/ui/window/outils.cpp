#include "ui/window/outils.h"

#include "i18n/textes_lies.h"
#include "ui/kit/peinture.h"

namespace korvel {

QLabel* titre_carte(QWidget* parent, const char* nom) {
    QLabel* l = etiquette(parent, texte(TAILLE_TITRE_CARTE, "bold"), Qt::AlignLeft | Qt::AlignVCenter);
    l->setObjectName(nom);
    return l;
}

void lier_texte(TextesLies& textes, QLabel* etiquette, std::string cle, int largeur) {
    textes.lier(std::move(cle), [etiquette, largeur](const std::string& s) {
        etiquette->setText(qs(s));
        if (largeur > 0) caler_etiquette(etiquette, largeur);
    });
}

void lier_legende(TextesLies& textes, QLabel* etiquette, std::string cle, QWidget* nomme) {
    textes.lier(std::move(cle), [etiquette, nomme](const std::string& s) {
        etiquette->setText(qs(s));
        nomme->setAccessibleName(qs(s));
    });
}

}  // namespace korvel
