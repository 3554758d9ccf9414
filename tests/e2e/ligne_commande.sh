#!/usr/bin/env bash
# The real program driven from scripts, in a real X server with a session
# bus of its own: the command line without a program (status, help, a wrong
# option, the export), --toggle starting it, --status read from the state
# file, which is not rewritten while the clock counts down, orders over the
# bus and over the show request, the bus service's properties, signals and
# description, --quit. Then phase ends held back while the desktop is in
# do-not-disturb and while another application is full screen, and given
# once the quiet ends.
set -uo pipefail
BIN=$(realpath "$1")
SERVICES=$(realpath "$2")
XML=$(realpath "$(dirname "$0")/../../packaging/dbus/org.korvel.Korvel.xml")
WORK=$(mktemp -d)
HOME_T=$WORK/home
NOTIFS=$WORK/notifications
mkdir -p "$HOME_T"
export XDG_RUNTIME_DIR=$WORK/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
ETAT=$XDG_RUNTIME_DIR/korvel-etat.json
source "$(dirname "$0")/commun.sh"
KPID="" SPID="" BUSPID="" XPID="" MPID="" OPID="" FPID=""
trap 'kill $KPID $SPID $MPID $OPID $FPID $BUSPID $XPID 2>/dev/null; rm -rf "$WORK"' EXIT

demarrer_xvfb -screen 0 1280x800x24 || exit 1
export QT_QPA_PLATFORM=xcb
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$WORK/bus" || { echo "FAILED: no session bus"; exit 1; }
BUSPID=$(sed -n 2p "$WORK/bus")
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$WORK/bus")
"$SERVICES" "$NOTIFS" notifications >"$WORK/service" 2>&1 &
SPID=$!
attendre 50 grep -q pret "$WORK/service" || { echo "FAILED: notification service: $(cat "$WORK/service")"; exit 1; }
touch "$NOTIFS"

K() { HOME=$HOME_T "$BIN" "$@"; }
statut_est() { [[ "$(K --status 2>/dev/null)" =~ $1 ]]; }
# The seconds left that --status shows.
secondes() { local s; s=$(K --status); s=${s##* }; echo $((10#${s%:*} * 60 + 10#${s#*:})); }
recule_de() { (($(secondes) <= $1 - $2)); }
NB=$(printf '\xc2\xa0')
prop() {
    gdbus call --session --dest org.korvel.Korvel --object-path /org/korvel/Korvel \
        --method org.freedesktop.DBus.Properties.Get org.korvel.Korvel "$1" 2>&1
}
verifier() {  # verifier <what> <expected> <actual>
    if [[ $3 == "$2" ]]; then ok "$1"; else ko "$1: got [$3], expected [$2]"; fi
}

# Nothing runs yet.
out=$(K --status); st=$?
verifier "--status without a program prints nothing, status 1" "1 " "$st $out"
verifier "--status --json without a program" '{"text": "", "class": "absent", "alt": "absent", "running": false}' \
    "$(K --status --json)"
K --pause 2>"$WORK/err"; st=$?
verifier "--pause without a program" "1 korvel${NB}: Korvel ne tourne pas" "$st $(cat "$WORK/err")"
K --bogus >"$WORK/out" 2>"$WORK/err"; st=$?
verifier "an unknown option" "2 korvel${NB}: option inconnue «${NB}--bogus${NB}»|Essaie «${NB}korvel --help${NB}» pour en savoir plus.|" \
    "$st $(tr '\n' '|' <"$WORK/err")$(cat "$WORK/out")"
out=$(K --help); st=$?
verifier "--help" "0 Utilisation${NB}: korvel [OPTION]..." "$st $(head -1 <<<"$out")"
echo '{"langue": "en"}' >"$HOME_T/.korvel.json"
verifier "--help in the language of the settings" "Usage: korvel [OPTION]..." "$(K --help | head -1)"
verifier "--version" "Korvel 1.0" "$(K --version)"
[[ ! -e $ETAT && ! -e $HOME_T/.korvel.lock ]] && ok "none of it starts a program" || ko "files: $(ls -A "$XDG_RUNTIME_DIR" "$HOME_T")"

# The journal exported without a window.
cat >"$HOME_T/.korvel_historique.json" <<'EOF'
[{"date": "2026-06-09", "debut": "10:13:20", "fin": "10:38:20", "type": "work", "duree_prevue": 1500, "duree_reelle": 1500, "terminee": true, "sautee": false, "mode": "classique", "intention": "a; b"}]
EOF
K --export "$WORK/journal.csv"; st=$?
verifier "CSV export" "0 date;debut;fin;type|2026-06-09;10:13:20;10:38:20;work;1500;1500;;oui;non;classique;\"a; b\";;;|" \
    "$st $(sed '1s/^\xEF\xBB\xBF//; 1s/;duree_prevue.*//' "$WORK/journal.csv" | tr '\n' '|')"
K --export="$WORK/journal.JSON" && grep -q '^    "intention": "a; b"' "$WORK/journal.JSON" && ok "JSON export by the extension" \
    || ko "JSON export: $(cat "$WORK/journal.JSON" 2>&1)"
K --export "$WORK/absent/journal.csv" 2>"$WORK/err"; st=$?
verifier "a failed export" "1 korvel: the export to '$WORK/absent/journal.csv' failed" "$st $(cat "$WORK/err")"

# --toggle with no program: this launch becomes it and starts its timer.
echo '{"voice": false}' >"$HOME_T/.korvel.json"
HOME=$HOME_T "$BIN" --toggle >"$WORK/log" 2>&1 &
KPID=$!
attendre 300 statut_est '^Travail (25:00|24:[0-5][0-9])$' && ok "--toggle started the program and its timer: $(K --status)" \
    || ko "status: $(K --status) / $(cat "$ETAT" 2>&1)"
attendre 50 bash -c "xdotool search --onlyvisible --name 'Korvel' >/dev/null 2>&1" || ko "no window"
json=$(K --status --json)
[[ $json =~ '"class": "work", "alt": "running"'.*'"running": true, "paused": false, "finished": false' ]] \
    && ok "--status --json" || ko "json: $json"
fin=$(grep -o '"ends_at": [0-9]*' <<<"$json" | grep -o '[0-9]*$')
verifier "EndsAt on the bus is the end --status reads" "(<int64 $fin>,)" "$(prop EndsAt)"
verifier "Phase on the bus" "(<'work'>,)" "$(prop Phase)"
verifier "Running on the bus" "(<true>,)" "$(prop Running)"

# While the clock counts down, nothing is written and nothing is signalled.
gdbus monitor --session --dest org.korvel.Korvel >"$WORK/signaux" 2>&1 &
MPID=$!
attendre 30 test -s "$WORK/signaux"
inode=$(stat -c %i "$ETAT")
depart=$(secondes)
attendre 100 recule_de "$depart" 3 || ko "the countdown did not move: $(K --status)"
verifier "three seconds of countdown: the state file untouched" "$inode" "$(stat -c %i "$ETAT")"
grep -q PropertiesChanged "$WORK/signaux" && ko "signalled while counting down: $(cat "$WORK/signaux")" \
    || ok "three seconds of countdown: no signal on the bus"

# Orders over the bus: the change is there as soon as the command returns.
out=$(K --pause --status)
[[ $out =~ ^Travail\ 2[45]:[0-9][0-9]\ \(en\ pause\)$ ]] && ok "--pause --status: $out" || ko "--pause --status: $out"
attendre 30 grep -q "PropertiesChanged ('org.korvel.Korvel', {'EndsAt': <int64 0>, 'Running': <false>}" "$WORK/signaux" \
    && ok "pausing signals Running and EndsAt" || ko "signals: $(cat "$WORK/signaux")"
[[ $(stat -c %i "$ETAT") != "$inode" ]] && ok "pausing rewrote the state file" || ko "state file not rewritten"
verifier "Skip with gdbus" "()" "$(gdbus call --session --dest org.korvel.Korvel --object-path /org/korvel/Korvel \
    --method org.korvel.Korvel.Skip 2>&1)"
verifier "--status after the skip" "Pause 05:00" "$(K --status)"
verifier "Phase after the skip" "(<'short'>,)" "$(prop Phase)"

# Orders with the show request, where the bus does not reach the program.
out=$(DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/pas-de-bus K --toggle --status)
[[ $out =~ ^Pause\ (05:00|04:5[0-9])$ ]] && ok "--toggle without the bus: $out" || ko "--toggle without the bus: $out"
[[ ! -e $HOME_T/.korvel.show ]] && ok "the request was taken" || ko "request left: $(cat "$HOME_T/.korvel.show")"

# The service describes itself as the installed description says.
gdbus introspect --session --dest org.korvel.Korvel --object-path /org/korvel/Korvel >"$WORK/intro" 2>&1
manque=""
for nom in $(grep -o '<\(method\|property\) name="[A-Za-z]*"' "$XML" | grep -o '"[A-Za-z]*"' | tr -d '"'); do
    grep -q "\b$nom\b" "$WORK/intro" || manque="$manque $nom"
done
[[ -z $manque && $(grep -c 'method name=' "$XML") -eq 7 ]] && grep -q 'EmitsChangedSignal("false")' "$WORK/intro" \
    && ok "introspection matches the installed description" || ko "missing:$manque; $(cat "$WORK/intro")"

# --quit: the program goes, and so does what it published.
K --quit
attendre 100 bash -c "! kill -0 $KPID 2>/dev/null" && ok "--quit ended the program" || ko "still running after --quit"
[[ ! -e $ETAT ]] && ok "state file removed" || ko "state file left"
K --status >/dev/null; verifier "--status once it is gone" "1" "$?"

# Phase ends of 3 s while the desktop asks for quiet.
echo '{"voice": false, "en_secondes": true, "work": 3, "short": 300, "demander_etat": false}' >"$HOME_T/.korvel.json"
touch "$NOTIFS.inhibe"
HOME=$HOME_T "$BIN" --start >"$WORK/log" 2>&1 &
KPID=$!
bandes() { xdotool search --onlyvisible --name '^Korvel-lueur$' 2>/dev/null | wc -l; }
attendre 300 statut_est '^Pause ' && ok "work ended under do-not-disturb" || ko "status: $(K --status)"
# A second later, whatever the phase end set off has had its time.
attendre 30 statut_est '^Pause 04:5[0-8]$' 
[[ ! -s $NOTIFS && $(bandes) -eq 0 ]] && ok "do-not-disturb: no notification, no glow" \
    || ko "do-not-disturb: $(cat "$NOTIFS"), $(bandes) bands"
rm "$NOTIFS.inhibe"
attendre 150 test -s "$NOTIFS" && ok "the notification comes once do-not-disturb ends" || ko "no notification after do-not-disturb"
verifier "the held notification" "Korvel|file://$(dirname "$BIN")/icone/korvel-128.png|Korvel|Fin du temps de travail, place à la pause." \
    "$(cat "$NOTIFS")"
attendre 50 bash -c "[[ \$(xdotool search --onlyvisible --name '^Korvel-lueur\$' 2>/dev/null | wc -l) -gt 0 ]]" \
    && ok "and the glow" || ko "no glow after do-not-disturb"

# Another application full screen, under a window manager.
openbox >/dev/null 2>&1 &
OPID=$!
attendre 50 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" || ko "no window manager"
python3 -c 'import tkinter; r = tkinter.Tk(); r.title("plein-ecran"); r.attributes("-fullscreen", True); r.mainloop()' &
FPID=$!
attendre 100 bash -c "xprop -id \$(xdotool search --name '^plein-ecran$' | head -1) _NET_WM_STATE 2>/dev/null | grep -q FULLSCREEN" \
    || ko "the test window is not full screen"
xdotool windowactivate "$(xdotool search --name '^plein-ecran$' | head -1)" 2>/dev/null
: >"$NOTIFS"
K --skip
attendre 150 statut_est '^Pause ' && ok "work 2 ended under a full-screen application" || ko "status: $(K --status)"
attendre 30 statut_est '^Pause 04:5[0-8]$' 
[[ ! -s $NOTIFS && $(bandes) -eq 0 ]] && ok "full screen: no notification, no glow" \
    || ko "full screen: $(cat "$NOTIFS"), $(bandes) bands"
actif=$(xdotool getactivewindow getwindowname 2>/dev/null)
verifier "the full-screen application keeps the front" "plein-ecran" "$actif"
kill $FPID; FPID=""
attendre 150 test -s "$NOTIFS" && ok "the notification comes once the full-screen application is gone" \
    || ko "no notification after full screen"

kill -TERM $KPID
attendre 50 bash -c "! kill -0 $KPID 2>/dev/null" || ko "still running after SIGTERM"
exit $echec
