#pragma once

#include <QLabel>

#include <string>

// The labels and frames of every view come from the kit.
#include "ui/kit/etiquettes.h"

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

// A settings card's title.
QLabel* titre_carte(QWidget* parent, const char* nom);

// Ties a label to a string key. A label given the width it wraps at is
// fitted again to each new text.
void lier_texte(TextesLies& textes, QLabel* etiquette, std::string cle, int largeur = 0);
// The same for a caption, whose text also names the control it captions.
void lier_legende(TextesLies& textes, QLabel* etiquette, std::string cle, QWidget* nomme);

}  // namespace korvel
