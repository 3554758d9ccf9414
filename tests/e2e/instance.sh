#!/usr/bin/env bash
# The real program in a real X server: a stale lock does not block a start,
# a second launch signals the first and leaves at once, and a kill closes
# things as "Quit" does.
set -uo pipefail
BIN=$(realpath "$1")
WORK=$(mktemp -d)
HOME_T=$WORK/home
mkdir -p "$HOME_T"
source "$(dirname "$0")/commun.sh"

demarrer_xvfb -screen 0 1280x800x24 || exit 1
# A real window, whatever the test runner chose for the other tests.
export QT_QPA_PLATFORM=xcb
trap 'kill $KPID $XPID 2>/dev/null; rm -rf "$WORK"' EXIT

# A journal that cannot be read must survive beside the new one.
echo -n '[{"date": "2024-01-02", "type": "wo' > "$HOME_T/.korvel_historique.json"

# A lock left by a process that no longer exists.
( exit 0 ) & MORT=$!; wait $MORT
echo -n "$MORT" > "$HOME_T/.korvel.lock"

HOME=$HOME_T "$BIN" >"$WORK/log" 2>&1 &
KPID=$!
if attendre 100 grep -qx "$KPID" "$HOME_T/.korvel.lock"; then ok "stale lock replaced by the new instance"; else ko "lock holds $(cat "$HOME_T/.korvel.lock")"; fi
attendre 100 bash -c "xdotool search --onlyvisible --name 'Korvel - ' >/dev/null" || ko "no window"
W=$(xdotool search --onlyvisible --name 'Korvel - ' | head -1)

debut=$(date +%s%N)
HOME=$HOME_T "$BIN" >/dev/null 2>&1
code=$?
ms=$(( ($(date +%s%N) - debut) / 1000000 ))
if [[ $code -eq 0 && $ms -lt 1000 ]]; then ok "second launch exits 0 in $ms ms"; else ko "second launch: status $code in $ms ms"; fi
if attendre 20 test ! -e "$HOME_T/.korvel.show"; then ok "show request consumed"; else ko "show request still there"; fi
kill -0 $KPID 2>/dev/null && ok "first instance still running" || ko "first instance gone"

xdotool key --window "$W" space
attendre 30 bash -c "xdotool getwindowname $W | grep -q '24:5'" && ok "Space starts the countdown" || ko "title: $(xdotool getwindowname "$W")"
sleep 4.3
xdotool key --window "$W" s
attendre 20 bash -c "xdotool getwindowname $W | grep -q 'Pause'" && ok "s skips to the break" || ko "title: $(xdotool getwindowname "$W")"
J=$HOME_T/.korvel_historique.json
attendre 20 grep -q '"type": "work", "duree_prevue": 1500, "duree_reelle": [4-9], "terminee": false, "sautee": false, "mode": "classique"}]$' "$J" \
  && ok "skipped work phase written" || ko "journal: $(cat "$J" 2>/dev/null)"
aside=$(ls -A "$HOME_T" | grep -c '^\.korvel_historique\.json\.illisible-')
[[ $aside -eq 1 ]] && grep -q '"type": "wo$' "$HOME_T"/.korvel_historique.json.illisible-* && ok "unreadable journal kept aside" || ko "files: $(ls -A "$HOME_T")"
sleep 3.5

kill -TERM $KPID
if attendre 50 bash -c "! kill -0 $KPID 2>/dev/null"; then ok "SIGTERM ends the program"; else ko "still running after SIGTERM"; fi
wait $KPID; st=$?
[[ $st -eq 0 ]] && ok "exit status 0" || ko "exit status $st"
[[ ! -e $HOME_T/.korvel.lock && ! -e $HOME_T/.korvel.show ]] && ok "lock and request removed" || ko "files left: $(ls -A "$HOME_T")"
[[ -s $HOME_T/.korvel.json ]] && ok "settings saved" || ko "no settings file"
grep -q '"type": "short", "duree_prevue": 300, "duree_reelle": [3-9], "terminee": false, "sautee": false, "mode": "classique"}]$' "$J" \
  && ok "running break written at SIGTERM" || ko "journal: $(cat "$J")"
ls -A "$HOME_T" | grep -q '\.tmp$' && ko "temporary file left"

exit $echec
