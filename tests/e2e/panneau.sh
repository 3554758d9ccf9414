#!/usr/bin/env bash
# The break panel of the real program in a real X server, with phases of a
# few seconds. Controls are found as a screen reader finds them (the
# accessibility bus, through accessibles.py), pressed with the pointer, and
# the drawing is read back from the screen.
# On a screen 1200 high, light theme, French: the question of what is tiring,
# a tile, back to the question, another tile, every step with its gauge and
# the actions standing still, "C'est fait" and a feeling, thanked, into the
# break's entry, "Plus tard" and the break coming back whole, "Passer". On a screen 1080 high, dark theme, English,
# strict mode: no question for a short break, the smaller picture, a skip
# that waits, and the answers written when the break ends by itself.
set -uo pipefail
BIN=$(realpath "$1")
ICI=$(dirname "$(realpath "$0")")
source "$(dirname "$0")/commun.sh"
source "$(dirname "$0")/accessibles.sh"

# lancer <screen height> <settings> <name of the start button>: an X server,
# a session bus whose accessibility bus lives in the work folder, and the
# program on a fresh home, until its start button can be found.
lancer() { lancer_accessible "1920x$1x24" "$2" arbre_avec "push button" "$3"; }

# Read once: what a click is aimed at.
arbre_montre() { arbre && [[ -n $(element "$1" "$2") ]]; }
arbre_montre_motif() { arbre && [[ -n $(element_motif "$1" "$2") ]]; }
# cliquer <role> <name>: a click in the middle of it, as it stands now (once
# a reading shows it).
cliquer() {
    local e
    attendre "$BORNE_REPONSE" arbre_montre "$1" "$2"
    e=$(element "$1" "$2")
    [[ -n $e ]] || { ko "no $1 \"$2\" to press"; return 1; }
    xdotool mousemove $(awk -F'\t' '{print $2 + int($4 / 2), $3 + int($5 / 2)}' <<<"$e") click 1
}
# cliquer_motif <role> <extended regular expression over the whole name>
cliquer_motif() {
    local e
    attendre "$BORNE_REPONSE" arbre_montre_motif "$1" "$2"
    e=$(element_motif "$1" "$2")
    [[ -n $e ]] || { ko "no $1 matching \"$2\" to press"; return 1; }
    xdotool mousemove $(awk -F'\t' '{print $2 + int($4 / 2), $3 + int($5 / 2)}' <<<"$e") click 1
}
titre() { xdotool getwindowname "$W"; }
couleur() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1; }
# The gauge: the 3-pixel-high element. jauge_allumees <n>: how many of its n
# bars have the first bar's colour, which is lit on every step.
jauge() { awk -F'\t' '$1 == "progress bar" && $5 == 3' "$WORK/arbre" | head -1; }
jauge_allumees() {
    local g x y i c0 n=0
    g=$(jauge)
    x=$(champ "$g" 2) y=$(champ "$g" 3)
    c0=$(couleur $((x + 9)) $((y + 1)))
    for ((i = 0; i < $1; i++)); do [[ $(couleur $((x + i * 22 + 9)) $((y + 1))) == "$c0" ]] && n=$((n + 1)); done
    echo "$n $c0"
}
jauge_est() { [[ $(jauge_allumees "$1") == "$2" ]]; }
# The illustration: a square element of a picture's size.
illustration() { awk -F'\t' '$1 == "filler" && $4 == $5 && $4 >= 100 && $4 <= 300' "$WORK/arbre" | head -1; }
# The entries of the breaks in the journal, one a line: key=value, values as JSON.
pauses_journal() {
    "$PY" - "$HOME_T/.korvel_historique.json" <<'PY' 2>/dev/null
import json, sys
for e in json.load(open(sys.argv[1])):
    if e.get("type") != "work":
        print(" ".join(f"{k}={json.dumps(e[k])}" for k in
                       ("pause_id", "etat", "pause_faite", "ressenti", "terminee", "sautee") if k in e))
PY
}
nb_pauses() { pauses_journal | wc -l; }
nb_pauses_est() { [[ $(nb_pauses) -eq $1 ]]; }
ms() { echo $(($(date +%s%N) / 1000000)); }
# attendre_depuis <mark from ms> <milliseconds>: until that long after the mark.
attendre_depuis() {
    local reste=$(($1 + $2 - $(ms)))
    ((reste > 0)) && sleep "$(awk -v r="$reste" 'BEGIN { print r / 1000 }')"
    return 0
}
# titre_est <extended regular expression over the whole title>
titre_est() { [[ $(titre) =~ ^($1)$ ]]; }

# ----- A screen 1200 high, light theme, French, breaks of ten minutes: all
# that is done in one break fits in it on a busy machine.
lancer 1200 '{"en_secondes": true, "work": 2, "short": 600, "long": 600, "voice": false, "glow": false,
  "awake": false, "overlay": false, "accueil_vu": true}' "Démarrer"
h_accueil=$(hauteur_fenetre)
xdotool key --window "$W" space 2>/dev/null
attendre "$BORNE_REPONSE" arbre_avec label "Qu'est-ce qui fatigue"$'\xc2\xa0'"?" && ok "a break asks what is tiring" \
  || ko "no question; title $(titre)"
[[ $(titre) == *"Korvel - Pause" ]] || ko "title $(titre)"
[[ -n $(element_motif label "Pause · (10|0[0-9]):[0-9][0-9]") ]] && ok "the header shows the break and its clock" \
  || ko "header: $(head -6 "$WORK/arbre" | cut -f7 | tr '\n' '|')"
cases=$(awk -F'\t' '$1 == "radio button"' "$WORK/arbre")
geometrie=$(awk -F'\t' '{printf "%s,%s,%s ", $2, $3, $4}' <<<"$cases")
x0=$(head -1 <<<"$cases" | cut -f2) y0=$(head -1 <<<"$cases" | cut -f3) h0=$(head -1 <<<"$cases" | cut -f5)
attendu=""
for i in 0 1 2 3 4 5 6 7; do attendu+="$((x0 + i % 2 * 321)),$((y0 + i / 2 * (h0 + 10))),311 "; done
[[ $(wc -l <<<"$cases") -eq 8 && $geometrie == "$attendu" ]] && ok "eight tiles 311 wide, two a row, 10 apart" \
  || ko "tiles: $geometrie"
[[ $(cut -f7 <<<"$cases" | head -1) == "Les yeux" && $(cut -f7 <<<"$cases" | tail -1) == "Je vais bien" ]] \
  || ko "tiles: $(cut -f7 <<<"$cases" | tr '\n' '|')"

# tuile <name> <ok text> <failure text>: clicks a tile of the question, waits
# for the exercise's first step and leaves its count of steps in n.
tuile() {
    cliquer "radio button" "$1"
    if attendre "$BORNE_REPONSE" arbre_avec_motif label "Étape 1 sur [0-9]+"; then
        ok "$2"
    else
        ko "$3"
    fi
    n=$(element_motif label "Étape 1 sur [0-9]+" | cut -f7 | awk '{print $4}')
    n=${n:-0}
}

tuile "Les yeux" "a tile shows an exercise" "no exercise after a tile"
[[ $(hauteur_fenetre) -gt $h_accueil ]] && ok "the window grows for the exercise" \
  || ko "window $(hauteur_fenetre) high, $h_accueil at home"
[[ $(champ "$(illustration)" 4) == 200 ]] && ok "a 200-pixel picture on a screen 1200 high" \
  || ko "picture: $(illustration)"
for nom in Terminer "Plus tard" Passer "Une autre" "Étape précédente" Suivant; do
    [[ -n $(element "push button" "$nom") ]] || ko "no \"$nom\""
done
cliquer "push button" "Étape précédente"
attendre "$BORNE_REPONSE" arbre_avec label "Qu'est-ce qui fatigue"$'\xc2\xa0'"?" && ok "back from the first step asks the question again" \
  || ko "after \"Étape précédente\": $(cut -f7 "$WORK/arbre" | tr '\n' '|')"
[[ -z $(awk -F'\t' '$1 == "radio button" && $6 == 1' "$WORK/arbre") ]] || ko "a tile is still marked"

tuile "Le dos" "another tile, another exercise" "no exercise after \"Le dos\""
[[ $(champ "$(jauge)" 4) -eq $((n * 22 - 4)) ]] && ok "the gauge of $n steps is $((n * 22 - 4)) wide" \
  || ko "gauge $(jauge) for $n steps"
y_actions=$(champ "$(element "push button" Terminer)" 3)
etapes_ok=1
for ((k = 1; k <= n; k++)); do
    attendre "$BORNE_REPONSE" arbre_avec_motif label "Étape $k sur $n" || { etapes_ok=0; ko "not on step $k of $n"; break; }
    attendre "$BORNE_REPONSE" jauge_est "$n" "$k #0A7D5B" || { etapes_ok=0; ko "step $k: lit bars and colour $(jauge_allumees "$n")"; }
    [[ $(champ "$(element "push button" Terminer)" 3) == "$y_actions" ]] \
      || { etapes_ok=0; ko "step $k: the actions moved to $(champ "$(element "push button" Terminer)" 3)"; }
    if ((k < n)); then
        [[ -n $(element "push button" "Suivant") ]] || { etapes_ok=0; ko "no \"Suivant\" on step $k"; }
        cliquer "push button" "Suivant"
    fi
done
((etapes_ok)) && ok "every step in turn, the gauge lit up to it in the break's colour, the actions still"
[[ -n $(element "push button" "C'est fait") && -z $(element "push button" "Suivant") ]] \
  && ok "the last step reads \"C'est fait\"" || ko "last step: $(grep 'push button' "$WORK/arbre" | cut -f7 | tr '\n' '|')"
cliquer "push button" "C'est fait"
attendre "$BORNE_REPONSE" arbre_avec label "Comment te sens-tu"$'\xc2\xa0'"?" && ok "\"C'est fait\" asks how it felt" || ko "no feeling question"
[[ -n $(element "push button" Mieux) && -n $(element "push button" Pareil) && -n $(element "push button" "Moins bien") ]] \
  && [[ -z $(element "push button" Suivant) && -z $(element "push button" "Plus tard") ]] \
  && ok "three feelings, no steps and no actions" || ko "$(grep 'push button' "$WORK/arbre" | cut -f7 | tr '\n' '|')"
cliquer "push button" Mieux
attendre "$BORNE_REPONSE" arbre_avec label "Noté, merci." && ok "a feeling is thanked" || ko "no thanks after a feeling"
attendre "$BORNE_REPONSE" arbre_sans label "Noté, merci." && [[ -n $(element label Korvel) ]] \
  && ok "then the panel closes" || ko "still open after a feeling"
titre_est "[01][0-9]:[0-5][0-9] Korvel - Pause" && ok "the break goes on" || ko "title $(titre)"
[[ $(nb_pauses) -eq 0 ]] && ok "nothing written while the break runs" || ko "journal: $(pauses_journal)"
xdotool key --window "$W" s 2>/dev/null
attendre "$BORNE_REPONSE" nb_pauses_est 1
premiere=$(pauses_journal | head -1)
[[ $premiere == 'pause_id="'*'" etat="dos" pause_faite=true ressenti="mieux" terminee=false sautee=true' ]] \
  && ok "the break's entry: the break, the zone, done, better" || ko "entry: $premiere"

# The next break, put off.
attendre "$BORNE_REPONSE" arbre_avec "radio button" "Les mains, les poignets" || ko "no question at the second break"
debut=$(ms)
cliquer "radio button" "Les mains, les poignets"
attendre "$BORNE_REPONSE" arbre_avec "push button" "Plus tard" || ko "no \"Plus tard\""
# Three seconds of break at least, or the phase leaves no entry: on the wall
# clock, as the journal counts; the countdown may be ahead by a late tick.
attendre_depuis "$debut" 3100
cliquer "push button" "Plus tard"
attendre "$BORNE_REPONSE" titre_est "0(5:00|4:5[0-9]) Korvel - Travail" \
  && ok "\"Plus tard\": five minutes of work" || ko "title $(titre)"
attendre "$BORNE_REPONSE" arbre_avec label Korvel && [[ -z $(element "push button" Terminer) ]] && ok "the panel is closed" \
  || ko "panel still open"
attendre "$BORNE_REPONSE" nb_pauses_est 2
[[ $(pauses_journal | sed -n 2p) == 'pause_id="'*'" etat="poignets" terminee=false sautee=false' ]] \
  && ok "the break put off is closed unfinished, without answers" || ko "entry: $(pauses_journal | sed -n 2p)"
xdotool key --window "$W" s 2>/dev/null
attendre "$BORNE_REPONSE" titre_est "(10:00|09:5[0-9]) Korvel - Pause" \
  && ok "then the same break, whole" || ko "title $(titre)"

# Passed.
attendre "$BORNE_REPONSE" arbre_avec "radio button" "Le moral" || ko "no question when the break comes back"
debut=$(ms)
cliquer "radio button" "Le moral"
attendre "$BORNE_REPONSE" arbre_avec "push button" Passer || ko "no \"Passer\""
attendre_depuis "$debut" 3100
cliquer "push button" Passer
attendre "$BORNE_REPONSE" arbre_sans "push button" Terminer && [[ -n $(element label Korvel) ]] && ok "\"Passer\" closes the panel" \
  || ko "panel still open after \"Passer\""
t1=$(titre)
attendre "$BORNE_REPONSE" bash -c '[[ $(xdotool getwindowname "$0") != "$1" ]]' "$W" "$t1"
t2=$(titre)
[[ $t1 == *"Korvel - Pause" && $t2 == *"Korvel - Pause" && $t1 != "$t2" ]] && ok "the countdown goes on" || ko "titles $t1 then $t2"
xdotool key --window "$W" s 2>/dev/null
attendre "$BORNE_REPONSE" nb_pauses_est 3
[[ $(pauses_journal | sed -n 3p) == 'pause_id="'*'" etat="moral" pause_faite=false terminee=false sautee=true' ]] \
  && ok "the entry says not done, with no feeling" || ko "entry: $(pauses_journal | sed -n 3p)"
[[ $(pauses_journal | head -1) == "$premiere" ]] && ok "the first break's entry is unchanged" \
  || ko "first entry now $(pauses_journal | head -1)"
arreter

# ----- A screen 1080 high, dark theme, English, strict mode, a short break of
# 110 s: under the question's 2 minutes, and long enough for the answers on a
# busy machine.
lancer 1080 '{"en_secondes": true, "work": 2, "short": 110, "voice": false, "glow": false, "awake": false,
  "overlay": false, "accueil_vu": true, "strict": true, "dark": true, "langue": "en", "pause_categorie": "corps"}' Start
xdotool key --window "$W" space 2>/dev/null
attendre "$BORNE_REPONSE" arbre_avec_motif "push button" "Skip in [0-9]+s" && ok "a short break shows an exercise at once" \
  || ko "no exercise; title $(titre)"
[[ -z $(element label "What's tiring you out?") ]] || ko "the question for a break of 110 s"
[[ $(champ "$(illustration)" 4) == 150 ]] && ok "a 150-pixel picture on a screen 1080 high" \
  || ko "picture: $(illustration)"
passer=$(element_motif "push button" "Skip in [0-9]+s")
plus_tard=$(element "push button" Later)
[[ $(champ "$passer" 7) =~ ^Skip\ in\ (4[0-5]|[1-3][0-9])s$ ]] && ok "strict: \"$(champ "$passer" 7)\"" || ko "skip reads $(champ "$passer" 7)"
fond_passer=$(couleur $(($(champ "$passer" 2) + 6)) $(($(champ "$passer" 3) + 15)))
fond_plus_tard=$(couleur $(($(champ "$plus_tard" 2) + 6)) $(($(champ "$plus_tard" 3) + 15)))
[[ $fond_passer != "$fond_plus_tard" ]] && ok "the waiting skip is drawn apart ($fond_passer, $fond_plus_tard)" \
  || ko "the waiting skip looks like the others: $fond_passer"
cliquer_motif "push button" "Skip in [0-9]+s"
# The countdown's next second shows whether the press was taken.
passer_change() { arbre && [[ $(champ "$(element_motif "push button" "Skip in [0-9]+s")" 7) != "$1" ]]; }
attendre "$BORNE_REPONSE" passer_change "$(champ "$passer" 7)"
apres=$(element_motif "push button" "Skip in [0-9]+s")
[[ -n $apres && -n $(element "push button" Finish) ]] && ok "a press on the waiting skip is ignored" \
  || ko "after a press: $(grep 'push button' "$WORK/arbre" | cut -f7 | tr '\n' '|')"
[[ $(champ "$apres" 7) != "$(champ "$passer" 7)" ]] && ok "and it counts down: \"$(champ "$apres" 7)\"" \
  || ko "still \"$(champ "$apres" 7)\""
cliquer "push button" Finish
attendre "$BORNE_REPONSE" arbre_avec "push button" Same || ko "no feelings after Finish"
cliquer "push button" Same
attendre "$BORNE_REPONSE" arbre_sans "push button" Same || ko "still open after a feeling"
[[ $(nb_pauses) -eq 0 ]] || ko "written before the break ends: $(pauses_journal)"
attendre 1500 nb_pauses_est 1 || ko "no entry when the break ended"
[[ $(titre) == *"Korvel - Focus" ]] || ko "title after the break $(titre)"
[[ $(pauses_journal) == 'pause_id="'*'" pause_faite=true ressenti="pareil" terminee=true sautee=false' ]] \
  && ok "the break's end writes done and the feeling" || ko "entry: $(pauses_journal)"
arreter
exit $echec
