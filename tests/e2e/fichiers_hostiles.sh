#!/usr/bin/env bash
# The real program in a real X server with files that are not what they
# should be: pipes in place of the settings and the journal must neither
# block the start nor be written over, and a kill while a large journal is
# read ends the program in order, its lock removed and the journal intact.
set -uo pipefail
BIN=$(realpath "$1")
WORK=$(mktemp -d)
source "$(dirname "$0")/commun.sh"
KPID=
demarrer_xvfb -screen 0 1280x800x24 || exit 1
export QT_QPA_PLATFORM=xcb
trap 'kill $KPID $XPID 2>/dev/null; rm -rf "$WORK"' EXIT

H=$WORK/tubes
mkdir -p "$H"
mkfifo "$H/.korvel.json" "$H/.korvel_historique.json"
HOME=$H "$BIN" >"$WORK/log" 2>&1 &
KPID=$!
if attendre 100 bash -c "xdotool search --onlyvisible --all --pid $KPID --name 'Korvel - ' >/dev/null"; then ok "pipes do not block the start"; else ko "no window: $(cat "$WORK/log")"; fi
W=$(xdotool search --onlyvisible --all --pid $KPID --name 'Korvel - ' | head -1)
xdotool key --window "$W" space 2>/dev/null
sleep 4.3
xdotool key --window "$W" s 2>/dev/null
attendre 30 test -f "$H/.korvel_historique.json" && ok "a new journal is written" || ko "files: $(ls -A "$H")"
kill -TERM $KPID
attendre 50 bash -c "! kill -0 $KPID 2>/dev/null" || ko "still running after SIGTERM"
wait $KPID
[[ -p $(ls -d "$H"/.korvel_historique.json.illisible-* 2>/dev/null | head -1) ]] && ok "the journal's pipe is kept aside" \
  || ko "files: $(ls -A "$H")"
[[ -p $H/.korvel.json.illisible && -f $H/.korvel.json ]] && ok "the settings' pipe is kept aside" || ko "files: $(ls -A "$H")"

H=$WORK/tot
mkdir -p "$H"
# Some 50 MB of entries: long enough to read that the kill comes during the start.
awk 'BEGIN { printf "["; for (i = 0; i < 300000; i++) { if (i) printf ", ";
  printf "{\"date\": \"2026-01-%02d\", \"debut\": \"09:00:00\", \"fin\": \"09:25:00\", \"type\": \"work\", \"duree_prevue\": 1500, \"duree_reelle\": 1500, \"terminee\": true, \"sautee\": false, \"mode\": \"classique\"}", 1 + i % 28 }
  printf "]" }' >"$H/.korvel_historique.json"
cp "$H/.korvel_historique.json" "$WORK/journal"
HOME=$H "$BIN" >"$WORK/log" 2>&1 &
KPID=$!
attendre 50 test -e "$H/.korvel.lock" || ko "no lock"
kill -TERM $KPID
attendre 100 bash -c "! kill -0 $KPID 2>/dev/null" || ko "still running after SIGTERM"
wait $KPID; st=$?
[[ $st -eq 0 ]] && ok "a kill during the start ends it in order" || ko "exit status $st"
[[ ! -e $H/.korvel.lock ]] && ok "lock removed" || ko "stale lock left"
cmp -s "$H/.korvel_historique.json" "$WORK/journal" && ok "journal intact" || ko "journal changed"

exit $echec
