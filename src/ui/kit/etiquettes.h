#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <string>
#include <string_view>

class QWidget;

namespace korvel {

// Labels and the frames around them, as every view lays its texts out.

// The text face at a size and style.
QFont texte(int taille, std::string_view style = "normal");
// A label in a font, centred unless told otherwise.
QLabel* etiquette(QWidget* parent, const QFont& f, Qt::Alignment align = Qt::AlignHCenter);
// A label for content read from files (a break, a tip): never read as
// markup, and wrapped at the width it is given unless told otherwise.
QLabel* etiquette_contenu(QWidget* parent, const QFont& f, Qt::Alignment align, bool enveloppe = true);
// `w` inside a frame with these margins, so that hiding the frame hides its gaps too.
QWidget* encadrer(QWidget* parent, QWidget* w, QMargins marges, Qt::Alignment align = {});
// The same with an empty band above `w` only.
inline QWidget* avec_ecart(QWidget* parent, QWidget* w, int ecart, Qt::Alignment align = {}) {
    return encadrer(parent, w, QMargins(0, ecart, 0, 0), align);
}
// The frame that encadrer put around `w`.
inline QWidget* cadre_de(QWidget* w) { return w ? w->parentWidget() : nullptr; }
// Gives a wrapped label the width it wraps at and the height its text then takes.
void caler_etiquette(QLabel* etiquette, int largeur);
// The height `texte` takes in a label's font and alignment, wrapped at `largeur`.
int hauteur_lignes(const QLabel* etiquette, const QString& texte, int largeur);
// Sets a widget's ink and, when given, its background.
void encrer(QWidget* w, const std::string& encre, const std::string& fond = {});

}  // namespace korvel
