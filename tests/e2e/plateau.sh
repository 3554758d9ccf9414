#!/usr/bin/env bash
# The real program with a tray: a StatusNotifierItem watcher and host of our
# own on a private session bus, which reads the item back at each change as
# a desktop's panel does. The icon shows the minutes in the phase's colour
# and changes only with the minute; the tooltip follows the seconds; the menu
# has its six entries and runs them; a left click hides and shows the window;
# "Réduire" folds the window into the tray; "Quitter" ends the program.
set -uo pipefail
BIN=$(realpath "$1")
SERVICES=$(realpath "$2")
source "$(dirname "$0")/commun.sh"
PLATEAU=$WORK/plateau
SPID=""

demarrer_xvfb -screen 0 1280x900x24 || exit 1
export QT_QPA_PLATFORM=xcb
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$WORK/bus" || { echo "FAILED: no session bus"; exit 1; }
garder "$(sed -n 2p "$WORK/bus")"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$WORK/bus")
"$SERVICES" "$PLATEAU" plateau >"$WORK/service" 2>&1 &
SPID=$!
attendre "$BORNE_DEMARRAGE" grep -q pret "$WORK/service" || { echo "FAILED: tray host: $(cat "$WORK/service")"; exit 1; }
touch "$PLATEAU"

# A work phase of 2 min 5 s; no voice, whose service would outlive the test.
echo '{"en_secondes": true, "work": 125, "voice": false}' >"$HOME_T/.korvel.json"
lancer_korvel
attendre "$BORNE_DEMARRAGE" grep -q "^menu" "$PLATEAU" || { ko "no item in the tray: $(cat "$PLATEAU" "$WORK/log")"; exit 1; }
W=$(fenetre 'Korvel( - .*)?$') || ko "no window"
ITEM=$(awk '/^item/ {print $2; exit}' "$PLATEAU")
MENU=$(dbus-send --session --print-reply --dest="$ITEM" /StatusNotifierItem org.freedesktop.DBus.Properties.Get \
  string:org.kde.StatusNotifierItem string:Menu | grep -o '"/[^"]*"' | tr -d '"')

attendre "$BORNE_REPONSE" grep -qx "infobulle Travail — 3 min" "$PLATEAU" && ok "the tooltip reads the phase and its minutes" || ko "tooltip: $(grep infobulle "$PLATEAU")"
# The light theme's work colour, with "3" for the three minutes begun.
[[ $(grep -c "^icone" "$PLATEAU") -eq 1 ]] && grep -q "^icone 64 #cc3712 " "$PLATEAU" \
  && ok "one icon in the work colour" || ko "icons: $(grep icone "$PLATEAU")"
libelles() { grep "^menu" "$PLATEAU" | head -8 | cut -d' ' -f3- | paste -sd'|'; }
[[ $(libelles) == "Démarrer|Phase suivante|Remise à zéro|-|Ramener le minuteur ici|Ouvrir la fenêtre|-|Quitter Korvel" ]] \
  && ok "the six entries, in order, in French" || ko "menu: $(libelles)"
entree() { grep "^menu [0-9]* $1\$" "$PLATEAU" | tail -1 | cut -d' ' -f2; }
cliquer() { dbus-send --session --type=method_call --dest="$ITEM" "$MENU" com.canonical.dbusmenu.Event \
  int32:"$(entree "$1")" string:clicked variant:int32:0 uint32:0; }

cliquer "Démarrer"
attendre "$BORNE_REPONSE" grep -qx "menu [0-9]* Pause" "$PLATEAU" && ok "Démarrer starts the timer: the first entry then reads Pause" \
  || ko "menu: $(grep menu "$PLATEAU" | tail -8)"
[[ $(grep -c "^icone" "$PLATEAU") -eq 1 ]] && ok "no new picture within the minute" || ko "icons: $(grep icone "$PLATEAU")"
# The tooltip, like the icon, changes with the minute only.
attendre "$BORNE_REPONSE" grep -qx "infobulle Travail — 2 min" "$PLATEAU"
[[ $(grep -c "^icone" "$PLATEAU") -eq 2 ]] && ok "a new picture at 2:00" || ko "icons: $(grep icone "$PLATEAU")"

visibles() { xdotool search --onlyvisible --name 'Korvel( - .*)?$' 2>/dev/null | wc -l; }
cachee() { [[ $(visibles) -eq 0 ]]; }
montree() { [[ $(visibles) -ge 1 ]]; }
activer() { dbus-send --session --type=method_call --dest="$ITEM" /StatusNotifierItem \
  org.kde.StatusNotifierItem.Activate int32:0 int32:0; }
activer
attendre "$BORNE_REPONSE" cachee && ok "a left click hides the window" || ko "still shown"
activer
attendre "$BORNE_REPONSE" montree && ok "a second one shows it" || ko "not shown again"
W=$(xdotool search --onlyvisible --name 'Korvel( - .*)?$' | head -1)
# "Réduire", in the header.
xdotool mousemove --window "$W" 583 32 click 1
attendre "$BORNE_REPONSE" cachee && kill -0 $KPID && ok "Réduire folds the window into the tray" \
  || ko "after Réduire: $(visibles) windows"
cliquer "Ouvrir la fenêtre"
attendre "$BORNE_REPONSE" montree && ok "Ouvrir la fenêtre brings it back" \
  || ko "not shown; menu: $(grep '^menu' "$PLATEAU" | tail -8 | paste -sd' ')"

cliquer "Phase suivante"
attendre "$BORNE_REPONSE" grep -qx "infobulle Pause — 5 min" "$PLATEAU" && ok "Phase suivante skips to the break" \
  || ko "tooltip: $(grep infobulle "$PLATEAU" | tail -2)"
grep "^icone" "$PLATEAU" | tail -1 | grep -q " #0a7d5b " && ok "the icon takes the break's colour" \
  || ko "icons: $(grep icone "$PLATEAU")"

cliquer "Quitter Korvel"
attendre "$BORNE_DEMARRAGE" bash -c "! kill -0 $KPID 2>/dev/null" && ok "Quitter ends the program" || ko "still running"
[[ ! -e $HOME_T/.korvel.lock ]] && ok "no lock left" || ko "lock left"
grep -q '"type": "work"' "$HOME_T/.korvel_historique.json" 2>/dev/null && ok "the work phase is in the journal" \
  || ko "journal: $(cat "$HOME_T/.korvel_historique.json" 2>/dev/null)"

# A panel that starts after the program, as at a login: the icon is given to it then.
kill $SPID; wait $SPID 2>/dev/null
echo '{"voice": false, "overlay": false}' >"$HOME_T/.korvel.json"
lancer_korvel
fenetre 'Korvel( - .*)?$' >/dev/null || ko "no window"
TARD=$WORK/plateau-tard
"$SERVICES" "$TARD" plateau >"$WORK/service" 2>&1 &
SPID=$!
attendre "$BORNE_DEMARRAGE" grep -q pret "$WORK/service" && touch "$TARD"
attendre "$BORNE_DEMARRAGE" grep -q "^icone" "$TARD" && ok "a tray that appears later gets the icon" \
  || ko "late tray: $(cat "$TARD" 2>/dev/null) $(cat "$WORK/log")"
arreter_korvel || ko "still running"

# Living in the tray: the window keeps out of the task bar and the pager.
echo '{"discret_barre": true, "voice": false, "overlay": false}' >"$HOME_T/.korvel.json"
lancer_korvel
W=$(fenetre 'Korvel( - .*)?$') || ko "no window"
xprop -id "$W" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR && ok "out of the task bar while in the tray" \
  || ko "states: $(xprop -id "$W" _NET_WM_STATE 2>&1)"
grep -q '"discret_barre": true' "$HOME_T/.korvel.json" && ok "the option stays on" || ko "settings: $(cat "$HOME_T/.korvel.json")"
arreter_korvel || ko "still running"

# Living in a tray that comes late, as at a login where the panel starts
# after the program: the choice is kept, and applied when the tray appears.
# A mapped window's states belong to a window manager, so one runs here.
kill $SPID; wait $SPID 2>/dev/null
openbox >/dev/null 2>&1 &
attendre "$BORNE_DEMARRAGE" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || ko "openbox did not start"
echo '{"discret_barre": true, "voice": false, "overlay": false}' >"$HOME_T/.korvel.json"
lancer_korvel
W=$(fenetre 'Korvel( - .*)?$') || ko "no window"
# Four seconds without a tray: the setting must not be turned off meanwhile.
attendre 40 grep -q '"discret_barre": false' "$HOME_T/.korvel.json" \
  && ko "turned off while the tray was late: $(cat "$HOME_T/.korvel.json")" || ok "kept while no tray is there"
TARD=$WORK/plateau-discret
"$SERVICES" "$TARD" plateau >"$WORK/service" 2>&1 &
SPID=$!
attendre "$BORNE_DEMARRAGE" grep -q pret "$WORK/service" && touch "$TARD"
attendre "$BORNE_REPONSE" grep -q "^icone" "$TARD" && ok "the late tray gets the icon" || ko "late tray: $(cat "$TARD" 2>/dev/null)"
attendre "$BORNE_REPONSE" bash -c "xprop -id $W _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR" \
  && ok "then the window leaves the task bar" || ko "states: $(xprop -id "$W" _NET_WM_STATE 2>&1)"
arreter_korvel || ko "still running"
grep -q '"discret_barre": true' "$HOME_T/.korvel.json" && ok "the option stays on after quitting" \
  || ko "settings: $(cat "$HOME_T/.korvel.json")"

exit $echec
