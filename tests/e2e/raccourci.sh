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
source "$(dirname "$0")/commun.sh"
PORTAIL=$WORK/portail

demarrer_xvfb -screen 0 1280x900x24 || exit 1
export QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=x11
unset WAYLAND_DISPLAY
# No session bus: neither a tray nor a portal.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/aucun-bus
echo '{"voice": false}' >"$HOME_T/.korvel.json"

lancer_korvel
K=$(fenetre 'Korvel( - .*)?$') || { ko "no window"; exit 1; }
# Another program in front, with the keyboard.
xmessage -geometry 300x100+700+500 "un autre programme" 2>/dev/null &
M=$(fenetre '^xmessage$') || { ko "no other window"; exit 1; }
xdotool windowfocus --sync "$M" 2>/dev/null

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
    attendre "$BORNE_REPONSE" est "$attendu" && ok "$quoi" || ko "$quoi: from $avant, title $(titre)"
}

# The shortcut is taken a moment after start-up, at a time no window shows:
# until it starts the timer, the keys are typed again, each time after long
# enough for a taken key to have been answered.
premiere_bascule() {
    local essai
    for essai in 1 2 3 4 5 6; do
        touches ctrl+alt+p
        attendre 50 est marche && return 0
    done
    return 1
}
premiere_bascule && ok "Ctrl + Alt + P starts the timer from another program" || ko "no start: title $(titre)"
[[ $(xdotool getwindowfocus) == "$M" ]] && ok "the other program keeps the keyboard" || ko "focus moved"
bascule "and pauses it" ctrl+alt+p
avant=$(etat)
touches ctrl+p alt+p ctrl+alt+o
# Nothing may happen: looked at after a while.
sleep 1.2
[[ $(etat) == "$avant" ]] && ok "Ctrl + P, Alt + P and Ctrl + Alt + O do nothing" || ko "from $avant to $(etat)"
bascule "Shift held as well still toggles" ctrl+alt+shift+p
touches Caps_Lock
bascule "with Caps Lock on" ctrl+alt+p
touches Caps_Lock Num_Lock
bascule "with Num Lock on" ctrl+alt+p
touches Num_Lock

# Held down: the server repeats the key from 660 ms on, 25 times a second;
# the timer toggles once and stays so while the key is held, a second and a
# half from the toggle on.
avant=$(etat)
xdotool keydown ctrl+alt+p
autre_etat() { [[ $(etat) != "$1" ]]; }
attendre "$BORNE_REPONSE" autre_etat "$avant"
vus=$(etat)
for ((i = 0; i < 12; i++)); do sleep 0.12; vus+=" $(etat)"; done
xdotool keyup p alt ctrl
[[ ${vus%% *} != "$avant" && $(tr ' ' '\n' <<<"$vus" | sort -u | wc -l) -eq 1 ]] && ok "a key held down toggles once" \
  || ko "held: from $avant, then $vus"

arreter_korvel || ko "still running"

# A Wayland session: the desktop portal, here on a bus of our own.
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$WORK/bus" || { echo "FAILED: no session bus"; exit 1; }
garder "$(sed -n 2p "$WORK/bus")"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$WORK/bus") XDG_SESSION_TYPE=wayland
"$SERVICES" "$PORTAIL" raccourcis >"$WORK/service" 2>&1 &
attendre "$BORNE_DEMARRAGE" grep -q pret "$WORK/service" || { echo "FAILED: portal: $(cat "$WORK/service")"; exit 1; }
touch "$PORTAIL"
lancer_korvel "$WORK/log2"
K=$(fenetre 'Korvel( - .*)?$') || { ko "no window"; exit 1; }
attendre "$BORNE_REPONSE" grep -qx "bind basculer CTRL+ALT+p" "$PORTAIL" && ok "the shortcut is bound through the portal" \
  || ko "portal: $(cat "$PORTAIL")"
[[ $(head -1 "$PORTAIL") == session ]] && ok "in a session of its own" || ko "portal: $(cat "$PORTAIL")"
[[ $(etat) == repos ]] || ko "started before any activation"
dbus-send --session --type=method_call --dest=org.freedesktop.portal.Desktop /essai org.korvel.Essai.Declencher
attendre "$BORNE_REPONSE" est marche && ok "the portal's activation starts the timer" || ko "title: $(titre)"
xdotool windowfocus --sync "$M" 2>/dev/null
touches ctrl+alt+p
sleep 1
[[ $(etat) == marche ]] && ok "no X11 grab on a Wayland session" || ko "title: $(titre)"
arreter_korvel || ko "still running"
grep -qx close "$PORTAIL" && ok "the portal session is closed at the end" || ko "portal: $(cat "$PORTAIL")"

exit $echec
