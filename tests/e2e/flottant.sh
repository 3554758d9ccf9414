#!/usr/bin/env bash
# The floating timer of the real program in a real X server: its place, its
# window's states, the pointer's coming and going told by the server, a click
# on play, a drag that outlives a restart, the M key; its background with and
# without a compositing manager, which may start or stop while it shows; and
# under window managers (openbox, and KWin where installed), above another
# application that keeps the keyboard.
set -uo pipefail
BIN=$(realpath "$1")
source "$(dirname "$0")/commun.sh"

CPID="" WMPID="" MPID=""
demarrer_xvfb -screen 0 1280x800x24 || exit 1
export QT_QPA_PLATFORM=xcb
echo '{"accueil_vu": true}' >"$HOME_T/.korvel.json"

# demarrer: the program, its main window W and its floating timer O, whose
# geometry is in X, Y, WIDTH and HEIGHT. A check that cannot go on without
# them ends here.
demarrer() {
    lancer_korvel
    W=$(fenetre 'Korvel - ') || { ko "no main window: $(head -c 400 "$WORK/log")"; exit 1; }
    O=$(fenetre '^Korvel-minuteur-flottant$') || { ko "no floating timer"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$O")"
}
arreter() { arreter_korvel || ko "still running after SIGTERM"; }
opacite() { xprop -id "$O" _NET_WM_WINDOW_OPACITY | awk '{print $3}'; }
OPAQUE=4294967295
opaque() { [[ $(opacite) == "$OPAQUE" ]]; }
au_repos() { [[ $(opacite) != "$OPAQUE" ]]; }
# survoler_et_cliquer <x> <y>: the pointer over the digits, and once the timer
# shows it is under the pointer (opaque, its buttons shown: without a
# compositing manager the window is cut to its panel until then), to <x> <y>
# for a click.
survoler_et_cliquer() {
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 32))
    attendre "$BORNE_REPONSE" opaque || ko "not opaque under the pointer at $((X + WIDTH / 2)),$((Y + 32))"
    xdotool mousemove "$1" "$2"
    xdotool click 1
}
# A point of the panel under the digits, left of them: 5 in from its edge
# (the window keeps 46 on each side for the buttons), halfway down.
panneau_x() { echo $((X + 51)); }
# a_la_place <x> <y>: the floating timer's top-left corner is there.
a_la_place() {
    eval "$(xdotool getwindowgeometry --shell "$O")"
    [[ $X -eq $1 && $Y -eq $2 ]]
}
couleur() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1; }

demarrer
if [[ $Y -eq 170 && $((X + WIDTH)) -eq 1240 ]]; then ok "default place, 40 in from the right, 170 down"; else ko "at $X,$Y, $WIDTH wide"; fi
etats=$(xprop -id "$O" _NET_WM_STATE)
[[ $etats == *SKIP_TASKBAR* && $etats == *SKIP_PAGER* && $etats == *ABOVE* ]] && ok "out of the task bar, above the others" || ko "$etats"
xprop -id "$O" WM_HINTS | grep -q "input or input focus: False" && ok "never takes the focus" || ko "$(xprop -id "$O" WM_HINTS)"
[[ $(couleur $(panneau_x) $((Y + 32))) == "#171C2C" ]] && ok "a dark panel without a compositing manager" || ko "panel $(couleur $(panneau_x) $((Y + 32)))"
[[ $(opacite) != "$OPAQUE" ]] && ok "partly transparent at rest" || ko "opacity $(opacite)"

xdotool mousemove $((X + WIDTH / 2)) $((Y + 30))
attendre "$BORNE_REPONSE" opaque && ok "opaque under the pointer" || ko "opacity under the pointer $(opacite)"
xdotool mousemove 100 700
attendre "$BORNE_REPONSE" au_repos && ok "back at rest when the pointer leaves" || ko "opacity after leaving $(opacite)"

survoler_et_cliquer $((X + WIDTH - 26)) $((Y + 32))
attendre "$BORNE_REPONSE" titre_correspond "$W" '24:5[0-9] .*' && ok "a click on play starts the timer" \
  || ko "title: $(titre_de "$W")"

xdotool mousemove $((X + WIDTH / 2)) $((Y + 35))
attendre "$BORNE_REPONSE" opaque || ko "not opaque before the drag"
# Each step of the drag once the timer has followed the one before.
x0=$X y0=$Y
xdotool mousedown 1 mousemove_relative -- -200 40
attendre "$BORNE_REPONSE" a_la_place $((x0 - 200)) $((y0 + 40)) || ko "not following the drag: at $X,$Y"
xdotool mousemove_relative -- -100 20
attendu_x=$((1240 - WIDTH - 300))
attendre "$BORNE_REPONSE" a_la_place "$attendu_x" 230 && ok "dragged by the digits" || ko "after the drag at $X,$Y"
xdotool mouseup 1
attendre "$BORNE_REPONSE" json_vrai "$HOME_T/.korvel.json" "d.get('overlay_pos') == '+$attendu_x+230'" \
  && ok "the new place is saved" || ko "overlay_pos: $(json "$HOME_T/.korvel.json" "d.get('overlay_pos')")"
titre_correspond "$W" '24:.*' && ok "a drag is not a click" || ko "title: $(titre_de "$W")"
arreter
demarrer
[[ $X -eq $((1240 - WIDTH - 300)) && $Y -eq 230 ]] && ok "the place survives a restart" || ko "after the restart at $X,$Y"

xdotool mousemove 100 700
attendre "$BORNE_REPONSE" au_repos || ko "opaque with the pointer away"
xdotool key --window "$W" m
attendre "$BORNE_REPONSE" a_la_place $((1280 - (WIDTH - 92) - 40)) 120 && ok "M brings it to the screen under the pointer" \
  || ko "after M at $X,$Y"
# Opaque for three seconds, then at rest: the first is seen unless the
# machine stalls for that long.
attendre "$BORNE_REPONSE" opaque && ok "opaque for a moment" || ko "opacity after M $(opacite)"
attendre "$BORNE_REPONSE" au_repos && ok "then back at rest, though nothing is painted" || ko "opacity after M $(opacite)"
xdotool key --window "$W" f
attendre "$BORNE_REPONSE" bash -c "! xdotool search --onlyvisible --name '^Korvel-minuteur-flottant$' >/dev/null" \
  && ok "F hides it" || ko "still there after F"
arreter

# A compositing manager that starts and stops while the timer shows: the
# desktop beside the window shows through its clear pixels while one runs,
# the dark panel comes back when it stops, and the window stays put.
coin() { couleur $(panneau_x) $((Y + 32)); }
coin_transparent() { [[ $(coin) == "$(couleur $((X + WIDTH + 5)) $((Y + 2)))" ]]; }
coin_panneau() { [[ $(coin) == "#171C2C" ]]; }
# compositeur: xcompmgr, once it has taken the compositing manager's place
# (the window it makes to hold that selection exists).
compositeur() {
    xcompmgr >/dev/null 2>&1 &
    CPID=$!
    attendre "$BORNE_REPONSE" bash -c "xdotool search --name '^xcompmgr$' >/dev/null 2>&1" || ko "xcompmgr did not start"
}
echo '{"accueil_vu": true}' >"$HOME_T/.korvel.json"
demarrer
place=$(xdotool getwindowgeometry "$O")
compositeur
attendre "$BORNE_REPONSE" coin_transparent && ok "see-through once a compositing manager starts" \
  || ko "corner $(coin) beside the desktop's $(couleur $((X + WIDTH + 5)) $((Y + 2)))"
kill $CPID
wait $CPID 2>/dev/null
attendre "$BORNE_REPONSE" coin_panneau && ok "a dark panel again once it stops" || ko "corner $(coin) after it stopped"
[[ $(xdotool getwindowgeometry "$O") == "$place" ]] && ok "in the same place and size all along" \
  || ko "$(xdotool getwindowgeometry "$O") was $place"
arreter
compositeur
demarrer
attendre "$BORNE_REPONSE" coin_transparent && ok "see-through from the start with a compositing manager" || ko "corner $(coin)"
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
    if ! attendre "$BORNE_DEMARRAGE" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
        ko "$nom did not start"
        kill $WMPID 2>/dev/null
        return
    fi
    echo '{"accueil_vu": true}' >"$HOME_T/.korvel.json"
    demarrer
    xdotool key --window "$W" f
    attendre "$BORNE_REPONSE" bash -c "! xdotool search --onlyvisible --name '^Korvel-minuteur-flottant$' >/dev/null"
    xdotool key --window "$W" f
    # Without a window, the X tools would wait for one to be picked with the pointer.
    if ! O=$(fenetre '^Korvel-minuteur-flottant$'); then
        ko "$nom: F did not bring it back"
        fin_gestionnaire
        return
    fi
    eval "$(xdotool getwindowgeometry --shell "$O")"
    # Over the timer's left half, and given the keyboard as the user's work.
    xmessage -geometry 400x200+$((X - 300))+$((Y - 40)) "Korvel: $nom" &
    MPID=$!
    if ! M=$(fenetre '^xmessage$'); then
        ko "$nom: no xmessage"
        fin_gestionnaire
        return
    fi
    actif() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
    # From the main window to the other application, as the user goes back to work.
    xdotool windowactivate "$W" 2>/dev/null
    attendre "$BORNE_REPONSE" actif "$W" || ko "$nom: the main window did not come forward"
    xdotool windowactivate "$M" 2>/dev/null
    attendre "$BORNE_REPONSE" actif "$M" || ko "$nom: the other application did not come forward"
    xdotool mousemove $((X - 250)) $((Y + 60)) click 1
    # What is looked at here is that nothing happens once the other
    # application has the click: the window manager has dealt with it when it
    # answers a request made after it.
    xdotool windowactivate --sync "$M" 2>/dev/null
    attendre "$BORNE_REPONSE" actif "$M" || ko "$nom: the other application is not in front"
    xwininfo -id "$O" | grep -q "IsViewable" && ok "$nom: still shown while another application is active" \
      || ko "$nom: $(xwininfo -id "$O" | grep 'Map State') $(xprop -id "$O" _NET_WM_STATE)"
    coin_panneau && ok "$nom: above the other application" || ko "$nom: corner $(coin) under the other window"
    etats=$(xprop -id "$O" _NET_WM_STATE)
    [[ $etats == *SKIP_TASKBAR* && $etats == *SKIP_PAGER* ]] && ok "$nom: out of the task bar and the pager" \
      || ko "$nom: $etats"
    xprop -id "$O" WM_TRANSIENT_FOR | grep -q "not found" && xprop -id "$O" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_UTILITY" \
      && ok "$nom: a utility window of its own, no one's transient" \
      || ko "$nom: $(xprop -id "$O" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE)"
    survoler_et_cliquer $((X + WIDTH - 26)) $((Y + 32))
    attendre "$BORNE_REPONSE" titre_correspond "$W" '24:5[0-9] .*' && ok "$nom: a click on play starts the timer" \
      || ko "$nom: title $(titre_de "$W")"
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
