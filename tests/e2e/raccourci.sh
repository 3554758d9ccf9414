#!/usr/bin/env bash
# Ctrl + Alt + P typed while another program has the keyboard, on a real X
# server: it starts and pauses the timer, also with Caps Lock and Num Lock
# on; Ctrl + P and Alt + P do nothing; a key held down toggles once. Then on
# a Wayland session, through a global-shortcuts portal of our own on a
# private session bus: the shortcut is bound there, its activation toggles
# the timer, the session is closed at the end, and no X11 grab is taken.
set -uo pipefail
BIN=$(realpath "$1")
SERVICES=$(realpath "$2")
WORK=$(mktemp -d)
HOME_T=$WORK/home
PORTAIL=$WORK/portail
mkdir -p "$HOME_T"
source "$(dirname "$0")/commun.sh"
KPID="" MPID="" SPID="" BUSPID="" XPID=""
trap 'kill $KPID $MPID $SPID $BUSPID $XPID 2>/dev/null; rm -rf "$WORK"' EXIT

demarrer_xvfb -screen 0 1280x900x24 || exit 1
export QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=x11
unset WAYLAND_DISPLAY
# No session bus: neither a tray nor a portal.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/aucun-bus
echo '{"voice": false}' >"$HOME_T/.korvel.json"

HOME=$HOME_T "$BIN" >"$WORK/log" 2>&1 &
KPID=$!
attendre 100 bash -c "xdotool search --onlyvisible --name 'Korvel( - .*)?$' 2>/dev/null | grep -q ." || { ko "no window"; exit 1; }
K=$(xdotool search --onlyvisible --name 'Korvel( - .*)?$' | head -1)
# Another program in front, with the keyboard.
xmessage -geometry 300x100+700+500 "un autre programme" 2>/dev/null &
MPID=$!
attendre 50 bash -c "xdotool search --onlyvisible --name '^xmessage\$' 2>/dev/null | grep -q ." || ko "no other window"
M=$(xdotool search --onlyvisible --name '^xmessage$' | head -1)
xdotool windowfocus --sync "$M" 2>/dev/null
sleep 0.6  # the shortcut is taken 400 ms after start-up

titre() { xdotool getwindowname "$K" 2>/dev/null; }
# The timer's state as its title shows it.
etat() {
    local t; t=$(titre)
    if [[ $t == *"(en pause)" ]]; then echo pause
    elif [[ $t == Korvel || $t == "25:00 Korvel - Travail" ]]; then echo repos
    else echo marche; fi
}
touches() { xdotool key "$@" 2>/dev/null; }
est() { [[ $(etat) == "$1" ]]; }
# Each case starts from the state the previous one left.
bascule() {  # bascule <what> <keys...>: the keys start or pause the timer
    local quoi=$1 avant attendu; shift
    avant=$(etat)
    [[ $avant == marche ]] && attendu=pause || attendu=marche
    touches "$@"
    attendre 30 est "$attendu" && ok "$quoi" || ko "$quoi: from $avant, title $(titre)"
}

bascule "Ctrl + Alt + P starts the timer from another program" ctrl+alt+p
[[ $(xdotool getwindowfocus) == "$M" ]] && ok "the other program keeps the keyboard" || ko "focus moved"
bascule "and pauses it" ctrl+alt+p
avant=$(etat)
touches ctrl+p alt+p ctrl+alt+o
sleep 1.2
[[ $(etat) == "$avant" ]] && ok "Ctrl + P, Alt + P and Ctrl + Alt + O do nothing" || ko "from $avant to $(etat)"
bascule "Shift held as well still toggles" ctrl+alt+shift+p
touches Caps_Lock
bascule "with Caps Lock on" ctrl+alt+p
touches Caps_Lock Num_Lock
bascule "with Num Lock on" ctrl+alt+p
touches Num_Lock

# Held for a second and a half: the server repeats the key from 660 ms on,
# 25 times a second; the timer toggles once and stays so.
avant=$(etat)
xdotool keydown ctrl+alt+p
sleep 0.4
vus=$(etat)
for ((i = 0; i < 8; i++)); do sleep 0.12; vus+=" $(etat)"; done
xdotool keyup p alt ctrl
[[ ${vus%% *} != "$avant" && $(tr ' ' '\n' <<<"$vus" | sort -u | wc -l) -eq 1 ]] && ok "a key held down toggles once" \
  || ko "held: from $avant, then $vus"

kill -TERM $KPID
attendre 50 bash -c "! kill -0 $KPID 2>/dev/null" || ko "still running"

# A Wayland session: the desktop portal, here on a bus of our own.
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$WORK/bus" || { echo "FAILED: no session bus"; exit 1; }
BUSPID=$(sed -n 2p "$WORK/bus")
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$WORK/bus") XDG_SESSION_TYPE=wayland
"$SERVICES" "$PORTAIL" raccourcis >"$WORK/service" 2>&1 &
SPID=$!
attendre 50 grep -q pret "$WORK/service" || { echo "FAILED: portal: $(cat "$WORK/service")"; exit 1; }
touch "$PORTAIL"
HOME=$HOME_T "$BIN" >"$WORK/log2" 2>&1 &
KPID=$!
attendre 100 bash -c "xdotool search --onlyvisible --name 'Korvel( - .*)?$' 2>/dev/null | grep -q ." || ko "no window"
K=$(xdotool search --onlyvisible --name 'Korvel( - .*)?$' | head -1)
attendre 30 grep -qx "bind basculer CTRL+ALT+p" "$PORTAIL" && ok "the shortcut is bound through the portal" \
  || ko "portal: $(cat "$PORTAIL")"
[[ $(head -1 "$PORTAIL") == session ]] && ok "in a session of its own" || ko "portal: $(cat "$PORTAIL")"
[[ $(etat) == repos ]] || ko "started before any activation"
dbus-send --session --type=method_call --dest=org.freedesktop.portal.Desktop /essai org.korvel.Essai.Declencher
attendre 30 est marche && ok "the portal's activation starts the timer" || ko "title: $(titre)"
xdotool windowfocus --sync "$M" 2>/dev/null
touches ctrl+alt+p
sleep 1
[[ $(etat) == marche ]] && ok "no X11 grab on a Wayland session" || ko "title: $(titre)"
kill -TERM $KPID
attendre 50 bash -c "! kill -0 $KPID 2>/dev/null" || ko "still running"
grep -qx close "$PORTAIL" && ok "the portal session is closed at the end" || ko "portal: $(cat "$PORTAIL")"

exit $echec
