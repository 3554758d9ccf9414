#include "ui/window/outils.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include "i18n/textes_lies.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"

namespace korvel {

QFont texte(int taille, std::string_view style) { return police(FAMILLES_TEXTE, taille, style); }

QLabel* etiquette(QWidget* parent, const QFont& f, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setFont(f);
    l->setAlignment(align);
    return l;
}

QLabel* titre_carte(QWidget* parent, const char* nom) {
    QLabel* l = etiquette(parent, texte(TAILLE_TITRE_CARTE, "bold"), Qt::AlignLeft | Qt::AlignVCenter);
    l->setObjectName(nom);
    return l;
}

QWidget* avec_ecart(QWidget* parent, QWidget* w, int ecart, Qt::Alignment align) {
    auto* cadre = new QWidget(parent);
    auto* l = new QVBoxLayout(cadre);
    l->setContentsMargins(0, ecart, 0, 0);
    l->setSpacing(0);
    w->setParent(cadre);
    l->addWidget(w, 0, align);
    return cadre;
}

void caler_etiquette(QLabel* etiquette, int largeur) {
    etiquette->setFixedWidth(largeur);
    // The height of the lines as the label breaks them at this width: its own
    // heightForWidth may count a line more than it then paints.
    const QRect boite = QFontMetrics(etiquette->font())
                            .boundingRect(QRect(0, 0, largeur, 100000),
                                          static_cast<int>(etiquette->alignment()) | Qt::TextWordWrap,
                                          etiquette->text());
    etiquette->setFixedHeight(boite.height());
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

void encrer(QWidget* w, const std::string& encre, const std::string& fond) {
    if (!w) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, qcouleur(encre));
    pal.setColor(QPalette::Text, qcouleur(encre));
    if (!fond.empty()) {
        pal.setColor(QPalette::Window, qcouleur(fond));
        pal.setColor(QPalette::Base, qcouleur(fond));
    }
    w->setPalette(pal);
}

}  // namespace korvel
