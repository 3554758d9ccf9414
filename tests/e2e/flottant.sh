#!/usr/bin/env bash
# The floating timer of the real program in a real X server: its place, its
# window's states, the pointer's coming and going told by the server, a click
# on play, a drag that outlives a restart, the M key; its background with and
# without a compositing manager, which may start or stop while it shows; and
# under window managers (openbox, and KWin where installed), above another
# application that keeps the keyboard.
set -uo pipefail
BIN=$(realpath "$1")
WORK=$(mktemp -d)
HOME_T=$WORK/home
mkdir -p "$HOME_T"
source "$(dirname "$0")/commun.sh"

KPID="" CPID="" XPID="" WMPID="" MPID=""
# No reset when the program quits: one starting again at that moment could
# find the server closed to it.
demarrer_xvfb -screen 0 1280x800x24 || exit 1
export QT_QPA_PLATFORM=xcb
trap 'kill $KPID $CPID $MPID $WMPID $XPID 2>/dev/null; rm -rf "$WORK"' EXIT
echo '{"accueil_vu": true}' >"$HOME_T/.korvel.json"

demarrer() {
    HOME=$HOME_T "$BIN" >"$WORK/log" 2>&1 &
    KPID=$!
    attendre 100 bash -c "xdotool search --onlyvisible --name 'Korvel - ' >/dev/null" || ko "no main window"
    W=$(xdotool search --onlyvisible --name 'Korvel - ' | head -1)
    attendre 50 bash -c "xdotool search --onlyvisible --name '^Korvel-minuteur-flottant$' >/dev/null" || ko "no floating timer"
    O=$(xdotool search --onlyvisible --name '^Korvel-minuteur-flottant$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$O")"
}
arreter() {
    kill -TERM $KPID
    wait $KPID 2>/dev/null
}
opacite() { xprop -id "$O" _NET_WM_WINDOW_OPACITY | awk '{print $3}'; }
OPAQUE=4294967295
couleur() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1; }

demarrer
if [[ $Y -eq 170 && $((X + WIDTH)) -eq 1240 ]]; then ok "default place, 40 in from the right, 170 down"; else ko "at $X,$Y, $WIDTH wide"; fi
etats=$(xprop -id "$O" _NET_WM_STATE)
[[ $etats == *SKIP_TASKBAR* && $etats == *SKIP_PAGER* && $etats == *ABOVE* ]] && ok "out of the task bar, above the others" || ko "$etats"
xprop -id "$O" WM_HINTS | grep -q "input or input focus: False" && ok "never takes the focus" || ko "$(xprop -id "$O" WM_HINTS)"
[[ $(couleur $((X + 2)) $((Y + 2))) == "#171C2C" ]] && ok "a dark panel without a compositing manager" || ko "corner $(couleur $((X + 2)) $((Y + 2)))"
[[ $(opacite) != "$OPAQUE" ]] && ok "partly transparent at rest" || ko "opacity $(opacite)"

xdotool mousemove $((X + WIDTH / 2)) $((Y + 30))
attendre 20 bash -c "[[ \$(xprop -id $O _NET_WM_WINDOW_OPACITY | awk '{print \$3}') == $OPAQUE ]]" \
  && ok "opaque under the pointer" || ko "opacity under the pointer $(opacite)"
xdotool mousemove 100 700
attendre 20 bash -c "[[ \$(xprop -id $O _NET_WM_WINDOW_OPACITY | awk '{print \$3}') != $OPAQUE ]]" \
  && ok "back at rest when the pointer leaves" || ko "opacity after leaving $(opacite)"

xdotool mousemove $((X + WIDTH - 26)) $((Y + 32)) sleep 0.3 click 1
attendre 30 bash -c "xdotool getwindowname $W | grep -q '^24:5'" && ok "a click on play starts the timer" \
  || ko "title: $(xdotool getwindowname "$W")"

xdotool mousemove $((X + WIDTH / 2)) $((Y + 35)) sleep 0.2 mousedown 1 mousemove_relative -- -200 40 \
  sleep 0.1 mousemove_relative -- -100 20 sleep 0.1 mouseup 1
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$O")"
[[ $X -eq $((1240 - WIDTH - 300)) && $Y -eq 230 ]] && ok "dragged by the digits" || ko "after the drag at $X,$Y"
attendre 20 grep -q "\"overlay_pos\": \"+$X+230\"" "$HOME_T/.korvel.json" && ok "the new place is saved" \
  || ko "$(grep -o '"overlay_pos": "[^"]*"' "$HOME_T/.korvel.json")"
xdotool getwindowname "$W" | grep -q '^24:' && ok "a drag is not a click" || ko "title: $(xdotool getwindowname "$W")"
arreter
demarrer
[[ $X -eq $((1240 - WIDTH - 300)) && $Y -eq 230 ]] && ok "the place survives a restart" || ko "after the restart at $X,$Y"

xdotool mousemove 100 700 sleep 0.2 key --window "$W" m
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$O")"
[[ $X -eq $((1280 - (WIDTH - 92) - 40)) && $Y -eq 120 ]] && ok "M brings it to the screen under the pointer" \
  || ko "after M at $X,$Y"
[[ $(opacite) == "$OPAQUE" ]] && ok "opaque for a moment" || ko "opacity after M $(opacite)"
attendre 30 bash -c "[[ \$(xprop -id $O _NET_WM_WINDOW_OPACITY | awk '{print \$3}') != $OPAQUE ]]" \
  && ok "then back at rest, though nothing is painted" || ko "opacity 3 s after M $(opacite)"
xdotool key --window "$W" f
attendre 20 bash -c "! xdotool search --onlyvisible --name '^Korvel-minuteur-flottant$' >/dev/null" \
  && ok "F hides it" || ko "still there after F"
arreter

# A compositing manager that starts and stops while the timer shows: the
# desktop beside the window shows through its clear pixels while one runs,
# the dark panel comes back when it stops, and the window stays put.
coin() { couleur $((X + 2)) $((Y + 2)); }
coin_transparent() { [[ $(coin) == "$(couleur $((X + WIDTH + 5)) $((Y + 2)))" ]]; }
coin_panneau() { [[ $(coin) == "#171C2C" ]]; }
compositeur() {
    xcompmgr >/dev/null 2>&1 &
    CPID=$!
    sleep 0.5
}
echo '{"accueil_vu": true}' >"$HOME_T/.korvel.json"
demarrer
place=$(xdotool getwindowgeometry "$O")
compositeur
attendre 30 coin_transparent && ok "see-through once a compositing manager starts" \
  || ko "corner $(coin) beside the desktop's $(couleur $((X + WIDTH + 5)) $((Y + 2)))"
kill $CPID
wait $CPID 2>/dev/null
attendre 30 coin_panneau && ok "a dark panel again once it stops" || ko "corner $(coin) after it stopped"
[[ $(xdotool getwindowgeometry "$O") == "$place" ]] && ok "in the same place and size all along" \
  || ko "$(xdotool getwindowgeometry "$O") was $place"
arreter
compositeur
demarrer
attendre 30 coin_transparent && ok "see-through from the start with a compositing manager" || ko "corner $(coin)"
arreter
kill $CPID
wait $CPID 2>/dev/null

# Under a window manager, with another application in front: the timer,
# turned off and on once the main window shows, stays mapped and above it;
# a click on play starts the timer and leaves the keyboard where it was; the
# window lists leave the timer out.
sous_gestionnaire() {  # sous_gestionnaire <name> <command...>
    local nom=$1
    shift
    xprop -root -remove _NET_SUPPORTING_WM_CHECK
    "$@" >/dev/null 2>&1 &
    WMPID=$!
    if ! attendre 100 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
        ko "$nom did not start"
        kill $WMPID 2>/dev/null
        return
    fi
    echo '{"accueil_vu": true}' >"$HOME_T/.korvel.json"
    demarrer
    xdotool key --window "$W" f
    attendre 20 bash -c "! xdotool search --onlyvisible --name '^Korvel-minuteur-flottant$' >/dev/null"
    xdotool key --window "$W" f
    attendre 50 bash -c "xdotool search --onlyvisible --name '^Korvel-minuteur-flottant$' >/dev/null" \
      || ko "$nom: F did not bring it back"
    O=$(xdotool search --onlyvisible --name '^Korvel-minuteur-flottant$' | head -1)
    # Without a window, the X tools would wait for one to be picked with the pointer.
    if [[ -z $O ]]; then
        fin_gestionnaire
        return
    fi
    eval "$(xdotool getwindowgeometry --shell "$O")"
    # Over the timer's left half, and given the keyboard as the user's work.
    xmessage -geometry 400x200+$((X - 300))+$((Y - 40)) "Korvel: $nom" &
    MPID=$!
    attendre 50 bash -c "xdotool search --onlyvisible --name '^xmessage$' >/dev/null" || ko "$nom: no xmessage"
    M=$(xdotool search --onlyvisible --name '^xmessage$' | head -1)
    # From the main window to the other application, as the user goes back to work.
    xdotool windowactivate "$W" 2>/dev/null
    sleep 0.5
    xdotool windowactivate "$M" 2>/dev/null
    sleep 0.3
    xdotool mousemove $((X - 250)) $((Y + 60)) click 1
    sleep 1.5  # KWin hides a transient utility window 200 ms after another application comes forward
    [[ $(xdotool getactivewindow 2>/dev/null) == "$M" ]] || ko "$nom: the other application is not in front"
    xwininfo -id "$O" | grep -q "IsViewable" && ok "$nom: still shown while another application is active" \
      || ko "$nom: $(xwininfo -id "$O" | grep 'Map State') $(xprop -id "$O" _NET_WM_STATE)"
    coin_panneau && ok "$nom: above the other application" || ko "$nom: corner $(coin) under the other window"
    etats=$(xprop -id "$O" _NET_WM_STATE)
    [[ $etats == *SKIP_TASKBAR* && $etats == *SKIP_PAGER* ]] && ok "$nom: out of the task bar and the pager" \
      || ko "$nom: $etats"
    xprop -id "$O" WM_TRANSIENT_FOR | grep -q "not found" && xprop -id "$O" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_UTILITY" \
      && ok "$nom: a utility window of its own, no one's transient" \
      || ko "$nom: $(xprop -id "$O" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE)"
    xdotool mousemove $((X + WIDTH - 26)) $((Y + 32)) sleep 0.3 click 1
    attendre 30 bash -c "xdotool getwindowname $W | grep -q '^24:5'" && ok "$nom: a click on play starts the timer" \
      || ko "$nom: title $(xdotool getwindowname "$W")"
    sleep 0.3
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$M" && $(xdotool getactivewindow 2>/dev/null) == "$M" ]] \
      && ok "$nom: the other application keeps the keyboard" \
      || ko "$nom: focus $(xdotool getwindowfocus 2>/dev/null), active $(xdotool getactivewindow 2>/dev/null), not $M"
    fin_gestionnaire
}
fin_gestionnaire() {
    arreter
    kill $MPID $WMPID 2>/dev/null
    wait $MPID $WMPID 2>/dev/null
    MPID="" WMPID=""
}
if command -v openbox >/dev/null; then sous_gestionnaire openbox openbox; else ko "openbox is not installed"; fi
# KWin is large and not installed for these checks: tried where it is there,
# without its compositing, so that the timer is the dark panel seen above.
if command -v kwin_x11 >/dev/null; then
    sous_gestionnaire KWin env KWIN_COMPOSE=N HOME="$HOME_T" kwin_x11 --replace
else
    echo "skipped: KWin (kwin_x11 is not installed)"
fi

exit $echec
