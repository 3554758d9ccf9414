#!/usr/bin/env bash
# The real program in a real X server with files that are not what they
# should be: pipes in place of the settings and the journal must neither
# block the start nor be written over, and a kill while a large journal is
# read ends the program in order, its lock removed and the journal intact.
set -uo pipefail
BIN=$(realpath "$1")
source "$(dirname "$0")/commun.sh"
demarrer_xvfb -screen 0 1280x800x24 || exit 1
export QT_QPA_PLATFORM=xcb

H=$WORK/tubes
mkdir -p "$H"
mkfifo "$H/.korvel.json" "$H/.korvel_historique.json"
HOME_T=$H lancer_korvel
if W=$(fenetre 'Korvel - ' --all --pid "$KPID"); then ok "pipes do not block the start"; else ko "no window: $(cat "$WORK/log")"; fi
xdotool key --window "$W" space 2>/dev/null
# Four seconds of work on the program's own clock: enough for an entry.
attendre 300 titre_correspond "$W" '24:5[0-5] .*|24:[0-4][0-9] .*' || ko "title: $(titre_de "$W")"
xdotool key --window "$W" s 2>/dev/null
attendre "$BORNE_REPONSE" test -f "$H/.korvel_historique.json" && json_vrai "$H/.korvel_historique.json" "d[0]['type'] == 'work'" \
  && ok "a new journal is written" || ko "files: $(ls -A "$H")"
arreter_korvel || ko "still running after SIGTERM"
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
HOME_T=$H lancer_korvel
attendre "$BORNE_DEMARRAGE" test -e "$H/.korvel.lock" || ko "no lock"
# The journal is read to its end first: long, on a busy machine.
arreter_korvel "$BORNE_DEMARRAGE" || ko "still running after SIGTERM"
[[ $KSTATUT -eq 0 ]] && ok "a kill during the start ends it in order" || ko "exit status $KSTATUT"
[[ ! -e $H/.korvel.lock ]] && ok "lock removed" || ko "stale lock left"
cmp -s "$H/.korvel_historique.json" "$WORK/journal" && ok "journal intact" || ko "journal changed"

exit $echec
