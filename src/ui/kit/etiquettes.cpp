/*
 * Builds the labels and frames that views lay out, and sizes or colours them afterwards. Widgets
 * are created under the parent given, which then owns them; the sizing and colouring helpers keep
 * no state, so they must be called again when the text, font or colours change.
 */
#include "ui/kit/etiquettes.h"

#include <QFontMetrics>
#include <QVBoxLayout>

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

QLabel* etiquette_contenu(QWidget* parent, const QFont& f, Qt::Alignment align, bool enveloppe) {
    QLabel* l = etiquette(parent, f, align);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(enveloppe);
    return l;
}

QWidget* encadrer(QWidget* parent, QWidget* w, QMargins marges, Qt::Alignment align) {
    auto* cadre = new QWidget(parent);
    auto* l = new QVBoxLayout(cadre);
    l->setContentsMargins(marges);
    l->setSpacing(0);
    // The frame becomes the direct parent of the widget, which is what cadre_de relies on to find
    // it again.
    w->setParent(cadre);
    l->addWidget(w, 0, align);
    return cadre;
}

void caler_etiquette(QLabel* etiquette, int largeur) {
    etiquette->setFixedWidth(largeur);
    // Height is measured at the same width that was just fixed, so the line breaks agree.
    etiquette->setFixedHeight(hauteur_lignes(etiquette, etiquette->text(), largeur));
}

int hauteur_lignes(const QLabel* etiquette, const QString& texte, int largeur) {
    // The height of the lines as the label breaks them at this width: its own
    // heightForWidth may count a line more than it then paints.
    return QFontMetrics(etiquette->font())
        .boundingRect(QRect(0, 0, largeur, 100000), static_cast<int>(etiquette->alignment()) | Qt::TextWordWrap, texte)
        .height();
}

void encrer(QWidget* w, const std::string& encre, const std::string& fond) {
    if (!w) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, qcouleur(encre));
    pal.setColor(QPalette::Text, qcouleur(encre));
    // Without a background the palette keeps its current Window and Base colours.
    if (!fond.empty()) {
        pal.setColor(QPalette::Window, qcouleur(fond));
        pal.setColor(QPalette::Base, qcouleur(fond));
    }
    w->setPalette(pal);
}

}  // namespace korvel
