#pragma once

// Every setting, once, in the order of the file:
//   X(name in the program, name in the file, type it is written with,
//     default, range a control may choose from or AUCUNE)
// The record, the file's order, the typed keys of `cles::` and the change
// notices all come from this list; a new setting is one more line here.
#define KORVEL_CLES(X)                                                        \
    X(en_secondes, "en_secondes", Booleen, true, AUCUNE)                      \
    X(work, "work", Entier, 1500, AUCUNE)                                     \
    X(short_, "short", Entier, 300, AUCUNE)                                   \
    X(long_, "long", Entier, 900, AUCUNE)                                     \
    X(cycles, "cycles", Entier, 4, AUCUNE)                                    \
    X(long_every, "long_every", Entier, 4, AUCUNE)                            \
    X(dark, "dark", Booleen, false, AUCUNE)                                   \
    X(voice, "voice", Booleen, true, AUCUNE)                                  \
    X(awake, "awake", Booleen, true, AUCUNE)                                  \
    X(overlay, "overlay", Booleen, true, AUCUNE)                              \
    X(overlay_pos, "overlay_pos", Texte, "", AUCUNE)                          \
    X(glow, "glow", Booleen, true, AUCUNE)                                    \
    X(glow_duree, "glow_duree", Nombre, 40, AUCUNE)                           \
    X(menubar, "menubar", Booleen, true, AUCUNE)                              \
    X(discret_barre, "discret_barre", Booleen, false, AUCUNE)                 \
    X(bureau, "bureau", Booleen, false, AUCUNE)                               \
    X(bureau_debut, "bureau_debut", Texte, "09:00", AUCUNE)                   \
    X(bureau_fin, "bureau_fin", Texte, "17:30", AUCUNE)                       \
    X(bureau_sessions, "bureau_sessions", Entier, 6, (Plage{1, 24}))          \
    X(bureau_pause_duree, "bureau_pause_duree", Entier, 900, (Plage{60, 14400})) \
    X(bureau_dej_debut, "bureau_dej_debut", Texte, "13:00", AUCUNE)           \
    X(bureau_dej_duree, "bureau_dej_duree", Entier, 2700, (Plage{0, 14400}))  \
    X(pause_categorie, "pause_categorie", Texte, "auto", AUCUNE)              \
    X(strict, "strict", Booleen, false, AUCUNE)                               \
    X(demander_etat, "demander_etat", Booleen, true, AUCUNE)                  \
    X(hydratation, "hydratation", Booleen, false, AUCUNE)                     \
    X(fenetre_epuree, "fenetre_epuree", Booleen, true, AUCUNE)                \
    X(overlay_forme, "overlay_forme", Texte, "chiffres", AUCUNE)              \
    X(overlay_taille, "overlay_taille", Entier, 100, (Plage{50, 400}))        \
    X(overlay_alpha, "overlay_alpha", Entier, 72, (Plage{5, 100}))            \
    X(overlay_couleur, "overlay_couleur", Texte, "phase", AUCUNE)             \
    X(couleurs_phases, "couleurs_phases", Objet, Json::object(), AUCUNE)      \
    X(overlay_police, "overlay_police", Texte, "rounded", AUCUNE)             \
    X(favoris, "favoris", Liste, Json::array(), AUCUNE)                       \
    X(voix, "voix", Texte, "", AUCUNE)                                        \
    X(absences, "absences", Booleen, true, AUCUNE)                            \
    X(silence_appel, "silence_appel", Booleen, true, AUCUNE)                  \
    X(discret_plein_ecran, "discret_plein_ecran", Booleen, true, AUCUNE)      \
    X(bilan_dit, "bilan_dit", Texte, "", AUCUNE)                              \
    X(accueil_vu, "accueil_vu", Booleen, false, AUCUNE)                       \
    X(raccourci_global, "raccourci_global", Booleen, true, AUCUNE)            \
    X(programme_id, "programme_id", Texte, "", AUCUNE)                        \
    X(programme_debut, "programme_debut", Texte, "", AUCUNE)                  \
    X(langue, "langue", Texte, "fr", AUCUNE)
