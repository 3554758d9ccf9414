#!/usr/bin/env bash
# The real program in a real X server: a stale lock does not block a start,
# a second launch signals the first and leaves at once, and a kill closes
# things as "Quit" does.
set -uo pipefail
BIN=$(realpath "$1")
source "$(dirname "$0")/commun.sh"

demarrer_xvfb -screen 0 1280x800x24 || exit 1
# A real window, whatever the test runner chose for the other tests.
export QT_QPA_PLATFORM=xcb

# A journal that cannot be read must survive beside the new one.
echo -n '[{"date": "2024-01-02", "type": "wo' > "$HOME_T/.korvel_historique.json"

# A lock left by a process that no longer exists.
( exit 0 ) & MORT=$!; wait $MORT
echo -n "$MORT" > "$HOME_T/.korvel.lock"

lancer_korvel
if attendre "$BORNE_DEMARRAGE" grep -qx "$KPID" "$HOME_T/.korvel.lock"; then ok "stale lock replaced by the new instance"; else ko "lock holds $(cat "$HOME_T/.korvel.lock")"; fi
W=$(fenetre 'Korvel - ') || { ko "no window"; exit 1; }

debut=$(date +%s%N)
HOME=$HOME_T "$BIN" >/dev/null 2>&1
code=$?
ms=$(( ($(date +%s%N) - debut) / 1000000 ))
# It leaves before any window or display connection: well under a second
# alone, a few on a busy machine.
if [[ $code -eq 0 && $ms -lt 5000 ]]; then ok "second launch exits 0 in $ms ms"; else ko "second launch: status $code in $ms ms"; fi
if attendre "$BORNE_REPONSE" test ! -e "$HOME_T/.korvel.show"; then ok "show request consumed"; else ko "show request still there"; fi
kill -0 $KPID 2>/dev/null && ok "first instance still running" || ko "first instance gone"

xdotool key --window "$W" space
attendre "$BORNE_REPONSE" titre_correspond "$W" '24:5[0-9] Korvel - Travail' && ok "Space starts the countdown" \
  || ko "title: $(titre_de "$W")"
# Four seconds of work on the program's own clock: enough for an entry.
attendre 300 titre_correspond "$W" '24:5[0-5] .*|24:[0-4][0-9] .*' || ko "title: $(titre_de "$W")"
# Window managers that read only the old property get the title without its clock.
[[ $(xprop -id "$W" WM_NAME) == 'WM_NAME(UTF8_STRING) = "Korvel - Travail"' ]] && ok "WM_NAME without the clock" \
  || ko "$(xprop -id "$W" WM_NAME)"
# The title is written while the window briefly stops listening to its
# property changes: after seconds of titles it listens again, or it would miss
# the window manager's (its state, its frame).
xwininfo -id "$W" -events | grep -qw PropertyChange && ok "the window still hears its property changes" \
  || ko "$(xwininfo -id "$W" -events)"
xdotool key --window "$W" s
attendre "$BORNE_REPONSE" titre_correspond "$W" '0[45]:[0-9][0-9] Korvel - Pause' && ok "s skips to the break" \
  || ko "title: $(titre_de "$W")"
J=$HOME_T/.korvel_historique.json
derniere() { json "$J" "{k: d[-1].get(k) for k in ('type', 'duree_prevue', 'terminee', 'sautee', 'mode')}"; }
attendre "$BORNE_REPONSE" json_vrai "$J" "len(d) == 1" || ko "journal: $(cat "$J" 2>/dev/null)"
[[ $(derniere) == '{"type": "work", "duree_prevue": 1500, "terminee": false, "sautee": false, "mode": "classique"}' ]] \
  && json_vrai "$J" "4 <= d[-1]['duree_reelle'] <= 60" && ok "skipped work phase written" || ko "journal: $(cat "$J" 2>/dev/null)"
aside=$(ls -A "$HOME_T" | grep -c '^\.korvel_historique\.json\.illisible-')
[[ $aside -eq 1 ]] && [[ $(cat "$HOME_T"/.korvel_historique.json.illisible-*) == '[{"date": "2024-01-02", "type": "wo' ]] \
  && ok "unreadable journal kept aside" || ko "files: $(ls -A "$HOME_T")"
# Three seconds of break at least, or it leaves no entry.
attendre 300 titre_correspond "$W" '04:5[0-6] .*|04:[0-4][0-9] .*|0[0-3]:.*' || ko "title: $(titre_de "$W")"

if arreter_korvel; then ok "SIGTERM ends the program"; else ko "still running after SIGTERM"; fi
[[ $KSTATUT -eq 0 ]] && ok "exit status 0" || ko "exit status $KSTATUT"
[[ ! -e $HOME_T/.korvel.lock && ! -e $HOME_T/.korvel.show ]] && ok "lock and request removed" || ko "files left: $(ls -A "$HOME_T")"
[[ -s $HOME_T/.korvel.json ]] && ok "settings saved" || ko "no settings file"
[[ $(derniere) == '{"type": "short", "duree_prevue": 300, "terminee": false, "sautee": false, "mode": "classique"}' ]] \
  && json_vrai "$J" "len(d) == 2 and 3 <= d[-1]['duree_reelle'] <= 60" && ok "running break written at SIGTERM" \
  || ko "journal: $(cat "$J")"
ls -A "$HOME_T" | grep -q '\.tmp$' && ko "temporary file left"

# A lock naming another live process of the user, its number given again
# after a crash or a reboot: the start goes on, and the lock is ours.
HOME_T=$WORK/home-autre
mkdir -p "$HOME_T"
sleep 600 &
echo -n $! >"$HOME_T/.korvel.lock"
lancer_korvel
fenetre 'Korvel - ' --all --pid "$KPID" >/dev/null && ok "a lock naming another live process stops no start" \
  || ko "no window: $(head -c 300 "$WORK/log")"
attendre "$BORNE_REPONSE" grep -qx "$KPID" "$HOME_T/.korvel.lock" && ok "and then names this instance" \
  || ko "lock holds $(cat "$HOME_T/.korvel.lock")"
arreter_korvel || ko "still running after SIGTERM"

# Two launches at the same instant: one becomes the instance, the other
# signals it and leaves with status 0.
HOME_T=$WORK/home-deux
mkdir -p "$HOME_T"
HOME=$HOME_T "$BIN" >"$WORK/log-a" 2>&1 &
A=$!
HOME=$HOME_T "$BIN" >"$WORK/log-b" 2>&1 &
B=$!
un_parti() { ! kill -0 "$A" 2>/dev/null || ! kill -0 "$B" 2>/dev/null; }
if attendre "$BORNE_DEMARRAGE" un_parti; then
    if kill -0 "$A" 2>/dev/null; then KPID=$A PARTI=$B; else KPID=$B PARTI=$A; fi
    wait "$PARTI"; st=$?
    [[ $st -eq 0 ]] && ok "of two launches at once, one leaves with status 0" || ko "the second left with status $st"
    fenetre 'Korvel - ' --all --pid "$KPID" >/dev/null && ok "and the other runs" || ko "no window"
    attendre "$BORNE_REPONSE" grep -qx "$KPID" "$HOME_T/.korvel.lock" || ko "lock holds $(cat "$HOME_T/.korvel.lock")"
    arreter_korvel || ko "still running after SIGTERM"
else
    ko "two launches at once both run"
    kill -TERM "$A" "$B"
fi

# Start-up: the window is mapped once and never taken off the screen and put
# back, and Space typed as soon as it shows starts the countdown.
xev -root -event substructure >"$WORK/xev" 2>&1 &
XEV=$!
attendre "$BORNE_REPONSE" test -s "$WORK/xev"
for essai in 1 2 3; do
    HOME_T=$WORK/home-touche-$essai
    mkdir -p "$HOME_T"
    echo '{"overlay": false, "voice": false}' >"$HOME_T/.korvel.json"
    # Window numbers come again from one start to the next: only this start's events count.
    debut=$(($(wc -l <"$WORK/xev") + 1))
    lancer_korvel
    W=$(fenetre 'Korvel' --all --pid "$KPID") || { ko "start $essai: no window"; continue; }
    xdotool key --window "$W" space
    attendre "$BORNE_REPONSE" titre_correspond "$W" '24:5[0-9] Korvel - Travail' && ok "start $essai: Space at once starts" \
      || ko "start $essai: title $(titre_de "$W")"
    # Past the moments at which start-up tasks run.
    attendre "$BORNE_REPONSE" titre_correspond "$W" '24:5[0-7] Korvel - Travail'
    id=$(printf '0x%x' "$W")
    # An event's window is named on its second line.
    tail -n +"$debut" "$WORK/xev" >"$WORK/xev-$essai"
    n=$(grep -A1 '^UnmapNotify' "$WORK/xev-$essai" | grep -c "window $id,")
    grep -A1 '^MapNotify' "$WORK/xev-$essai" | grep -q "window $id," || ko "start $essai: its mapping not seen"
    [[ $n -eq 0 ]] && ok "start $essai: the window stays on screen" || ko "start $essai: unmapped $n times"
    arreter_korvel || ko "still running after SIGTERM"
done
kill "$XEV"

exit $echec
