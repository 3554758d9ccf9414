#!/usr/bin/env bash
# The floating timer of the real program in a real X server: its place, its
# window's states, the pointer's coming and going told by the server, a click
# on play, a drag that outlives a restart, the M key, and its background with
# and without a compositing manager.
set -uo pipefail
BIN=$(realpath "$1")
WORK=$(mktemp -d)
HOME_T=$WORK/home
mkdir -p "$HOME_T"
echec=0
ok() { echo "ok: $1"; }
ko() { echo "FAILED: $1"; echec=1; }
attendre() {  # attendre <tenths of a second> <test command...>
    local n=$1; shift
    for ((i = 0; i < n; i++)); do "$@" && return 0; sleep 0.1; done
    return 1
}

KPID="" CPID="" XPID=""
source "$(dirname "$0")/xvfb.sh"
demarrer_xvfb -screen 0 1280x800x24 || exit 1
export QT_QPA_PLATFORM=xcb
trap 'kill $KPID $CPID $XPID 2>/dev/null; rm -rf "$WORK"' EXIT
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

# With a compositing manager the desktop shows through the clear pixels.
xcompmgr >/dev/null 2>&1 &
CPID=$!
sleep 0.5
echo '{"accueil_vu": true}' >"$HOME_T/.korvel.json"
demarrer
fond=$(couleur $((X + 2)) $((Y + 2)))
[[ $fond != "#171C2C" ]] && ok "see-through with a compositing manager ($fond)" || ko "still a panel: $fond"
arreter

exit $echec
