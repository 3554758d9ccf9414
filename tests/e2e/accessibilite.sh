#!/usr/bin/env bash
# The real program as a screen reader and a keyboard user meet it, on screens
# shorter than the window would be. Everything is found and pressed through
# the accessibility bus (accessibles.py) or typed with xdotool: no pointer.
# 1920x1080 at twice the scale, light theme, French: the face heard with its
# clock, phase and session; the window named after its title; the settings'
# tabs one by one, down to "Suivi", each section within the screen; a break
# whose "Terminer" and feeling are pressed through the bus, its gauge read.
# 1366x768 at 1x, dark theme, English: every settings section and the break
# panel within the screen, the break's actions on it; Tab and Enter through
# a whole break.
set -uo pipefail
BIN=$(realpath "$1")
ICI=$(dirname "$(realpath "$0")")
source "$(dirname "$0")/commun.sh"
source "$(dirname "$0")/accessibles.sh"

# lancer <screen WxH> <settings>: an X server, a session bus, and the
# program on a fresh home, until its face is on the accessibility bus.
lancer() {
    ECRAN_H=${1#*x}
    lancer_accessible "$1x24" "$2" arbre_avec_motif label "[0-9]+:[0-9][0-9], .*"
}
# presser <role> <name>: through the element's action, as a screen reader does.
presser() { "$PY" "$ICI/accessibles.py" korvel --presser "$1" "$2" || ko "no $1 \"$2\" to press"; }
selectionne() { arbre && [[ $(champ "$(element "$1" "$2")" 8) == 1 ]]; }
focalise() { arbre && [[ $(champ "$(element "$1" "$2")" 9) == 1 ]]; }
# tabuler_vers <role> <name>: Tab in the window until that element has the
# focus, at most 40 presses; succeeds when it has it.
tabuler_vers() {
    local i
    for ((i = 0; i < 40; i++)); do
        focalise "$1" "$2" && return 0
        xdotool key --window "$W" Tab
    done
    focalise "$1" "$2"
}
# dans_l_ecran <role> <name>: the element lies whole on the screen.
dans_l_ecran() {
    local e
    e=$(element "$1" "$2")
    [[ -n $e ]] && (($(champ "$e" 3) >= 0 && $(champ "$e" 3) + $(champ "$e" 5) <= ECRAN_H))
}
fenetre_tient() {
    local h
    h=$(hauteur_fenetre)
    ((h <= ECRAN_H)) && ok "$1: the window is $h high on a screen $ECRAN_H high" \
      || ko "$1: the window is $h high on a screen $ECRAN_H high"
}
# The sections, by their tabs' names.
sections_tiennent() {
    local onglet
    for onglet in "$@"; do
        presser "page tab" "$onglet"
        attendre 50 selectionne "page tab" "$onglet" || ko "tab $onglet not selected after its press"
        fenetre_tient "$onglet"
    done
}
# The feeling taken: the panel closes and the face is back.
ressenti_note() { arbre && [[ -n $(element_motif label "[0-9]+:[0-9][0-9], .*") && -z $(element "push button" "$1") ]]; }

# ----- 1920x1080 at twice the scale, light theme, French.
export QT_SCALE_FACTOR=2
lancer 1920x1080 '{"en_secondes": true, "work": 3, "short": 120, "long": 120, "voice": false, "glow": false,
  "awake": false, "overlay": false, "accueil_vu": true, "dark": false}'
face=$(element_motif label "[0-9]+:[0-9][0-9], .*")
[[ $(champ "$face" 7) == "00:03, Travail, Session 1 / 4" ]] && ok "the face reads \"$(champ "$face" 7)\"" \
  || ko "the face reads \"$(champ "$face" 7)\""
# The window: the application's first element.
fenetre_lue=$(sed -n 2p "$WORK/arbre" | cut -f7)
[[ $fenetre_lue == "00:03 Korvel - Travail" ]] && ok "the window is named after its title" || ko "window: $fenetre_lue"
fenetre_tient "home at 2x"

presser link "Réglages"
attendre 50 arbre_avec "page tab" "Suivi" || ko "no tab Suivi"
[[ $(awk -F'\t' '$1 == "page tab"' "$WORK/arbre" | wc -l) -ge 6 ]] && ok "six settings tabs on the bus" \
  || ko "tabs: $(awk -F'\t' '$1 == "page tab"' "$WORK/arbre" | cut -f7 | tr '\n' '|')"
sections_tiennent Pauses Apparence Alertes Raccourcis Minuteur Suivi
selectionne "page tab" "Suivi" && ok "Suivi reached and selected through the bus" || ko "Suivi not selected"
presser link "Accueil"
attendre 50 arbre_avec "push button" "Démarrer" || ko "no way home"

presser "push button" "Démarrer"
attendre 50 arbre_avec_motif label "00:0[0-2], Travail, Session 1 / 4" && ok "the face follows the clock" \
  || ko "the face did not move: $(champ "$(element_motif label "[0-9]+:[0-9][0-9], .*")" 7)"
attendre 100 arbre_avec label "Qu'est-ce qui fatigue"$'\xc2\xa0'"?" || ko "no break question"
fenetre_tient "break question at 2x"
presser "radio button" "Les yeux"
attendre 50 arbre_avec "push button" "Terminer" || ko "no Terminer"
jauge=$(element_motif "progress bar" "Étape 1 sur [0-9]+")
[[ -n $jauge ]] && ok "the gauge reads \"$(champ "$jauge" 7)\"" \
  || ko "gauge: $(awk -F'\t' '$1 == "progress bar"' "$WORK/arbre")"
fenetre_tient "break at 2x"
for action in Terminer "Plus tard" Passer "Une autre"; do
    dans_l_ecran "push button" "$action" || ko "\"$action\" off the screen: $(element "push button" "$action")"
done
ok "the break's actions lie on the screen"
presser "push button" "Terminer"
attendre 50 arbre_avec "push button" "Mieux" || ko "no feelings after Terminer"
presser "push button" "Mieux"
attendre 50 ressenti_note Mieux && ok "Terminer and a feeling pressed through the bus" || ko "the feeling was not taken"
arreter

# ----- 1366x768 at 1x, dark theme, English, from the keyboard.
unset QT_SCALE_FACTOR
lancer 1366x768 '{"en_secondes": true, "work": 3, "short": 120, "long": 120, "voice": false, "glow": false,
  "awake": false, "overlay": false, "accueil_vu": true, "dark": true, "langue": "en"}'
presser link "Settings"
attendre 50 arbre_avec "page tab" "Tracking" || ko "no tab Tracking"
sections_tiennent Timer Breaks Appearance Alerts Shortcuts Tracking
presser link "Home"
attendre 50 arbre_avec "push button" "Start" || ko "no way home"
xdotool key --window "$W" space
attendre 100 arbre_avec "radio button" "My eyes" || ko "no break question"
fenetre_tient "break question at 768"
# Tab to the first tile, Enter.
premiere=$(awk -F'\t' '$1 == "radio button"' "$WORK/arbre" | head -1 | cut -f7)
tabuler_vers "radio button" "$premiere" && ok "Tab reaches the tile \"$premiere\"" || ko "Tab never reached a tile"
xdotool key --window "$W" Return
attendre 50 arbre_avec "push button" "Finish" || ko "Enter on the tile opened no exercise"
for action in Finish Later Skip "Another one"; do
    dans_l_ecran "push button" "$action" || ko "\"$action\" off the screen: $(element "push button" "$action")"
done
fenetre_tient "break at 768"
tabuler_vers "push button" "Finish" && ok "Tab reaches Finish" || ko "Tab never reached Finish"
xdotool key --window "$W" Return
attendre 50 arbre_avec "push button" "Better" || ko "no feelings after Finish from the keyboard"
tabuler_vers "push button" "Better"
xdotool key --window "$W" space
attendre 50 ressenti_note Better && ok "a whole break from the keyboard" || ko "the feeling was not taken from the keyboard"
exit $echec
