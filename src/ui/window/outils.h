#pragma once

#include <QFont>
#include <QLabel>

#include <string>
#include <string_view>

class QWidget;

namespace korvel {

class TextesLies;

// Window sizes, in pixels.
inline constexpr int LARGEUR_FENETRE = 680;
inline constexpr int MARGE_FENETRE = 24;
inline constexpr int LARGEUR_CONTENU = LARGEUR_FENETRE - 2 * MARGE_FENETRE;
inline constexpr int LARGEUR_COLONNE_G = 236;
inline constexpr int ECART_COLONNES = 28;
inline constexpr int LARGEUR_COLONNE_D = LARGEUR_CONTENU - LARGEUR_COLONNE_G - ECART_COLONNES;

// Every settings card: its title's face, and the margin its content keeps
// from the card's left and right edges.
inline constexpr int MARGE_CARTE = 20;
inline constexpr int TAILLE_TITRE_CARTE = 15;

// The text face at a size and style.
QFont texte(int taille, std::string_view style = "normal");
// A label in a font, centred unless told otherwise.
QLabel* etiquette(QWidget* parent, const QFont& f, Qt::Alignment align = Qt::AlignHCenter);
// A settings card's title.
QLabel* titre_carte(QWidget* parent, const char* nom);
// Wraps `w` in a frame with an empty band above it, so that hiding the frame
// hides the gap too.
QWidget* avec_ecart(QWidget* parent, QWidget* w, int ecart, Qt::Alignment align = {});
// The frame that avec_ecart put around `w`.
inline QWidget* cadre_de(QWidget* w) { return w ? w->parentWidget() : nullptr; }
// Gives a wrapped label the width it wraps at and the height its text then takes.
void caler_etiquette(QLabel* etiquette, int largeur);
// Ties a label to a string key. A label given the width it wraps at is
// fitted again to each new text.
void lier_texte(TextesLies& textes, QLabel* etiquette, std::string cle, int largeur = 0);
// The same for a caption, whose text also names the control it captions.
void lier_legende(TextesLies& textes, QLabel* etiquette, std::string cle, QWidget* nomme);
// Sets a widget's ink and, when given, its background.
void encrer(QWidget* w, const std::string& encre, const std::string& fond = {});

}  // namespace korvel
