#!/usr/bin/env bash
# The real program at a phase end, in a real X server with two screens, a
# session bus of its own where a test service takes the notifications, and
# a second bus in place of the system's where a test login manager hands
# out sleep locks: the lock is held while the timer runs; skipping notifies
# nothing; a work phase that ends by itself notifies once with its text, the
# program's name and icon, and frames both screens in the break's colour
# until a click on a band. Then, with a compositing manager and the desktop
# asking for less motion, the bands are see-through at a steady opacity.
set -uo pipefail
BIN=$(realpath "$1")
SERVICES=$(realpath "$2")
source "$(dirname "$0")/commun.sh"
NOTIFS=$WORK/notifications
VERROUS=$WORK/verrous

# Two screens of the X server, as a desk with two monitors is seen by Qt.
# No reset when the last client leaves: the program runs twice.
demarrer_xvfb -screen 0 1280x900x24 -screen 1 1024x768x24 || exit 1
D=$DISPLAY
export DISPLAY=$D.0 QT_QPA_PLATFORM=xcb

dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$WORK/bus" || { echo "FAILED: no session bus"; exit 1; }
garder "$(sed -n 2p "$WORK/bus")"
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$WORK/sysbus" || { echo "FAILED: no second bus"; exit 1; }
garder "$(sed -n 2p "$WORK/sysbus")"
export DBUS_SYSTEM_BUS_ADDRESS=$(sed -n 1p "$WORK/sysbus")
DBUS_SESSION_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS "$SERVICES" "$VERROUS" login1 >"$WORK/login1" 2>&1 &
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$WORK/bus")
"$SERVICES" "$NOTIFS" notifications >"$WORK/service" 2>&1 &
attendre "$BORNE_DEMARRAGE" grep -q pret "$WORK/service" || { echo "FAILED: notification service: $(cat "$WORK/service")"; exit 1; }
attendre "$BORNE_DEMARRAGE" grep -q pret "$WORK/login1" || { echo "FAILED: login manager: $(cat "$WORK/login1")"; exit 1; }
touch "$NOTIFS" "$VERROUS"

# Work phases of six seconds, time enough on a busy machine to see that a
# skip notifies nothing before the phase ends by itself; no voice, whose
# service would outlive the test.
echo '{"en_secondes": true, "work": 6, "short": 300, "voice": false}' >"$HOME_T/.korvel.json"
lancer_korvel
W=$(fenetre 'Korvel - ') || { ko "no window: $(head -c 400 "$WORK/log")"; exit 1; }

xdotool key --window "$W" space 2>/dev/null
attendre "$BORNE_REPONSE" grep -qx "inhibit sleep Korvel block" "$VERROUS" && ok "sleep held off while the timer runs" \
  || ko "locks: $(cat "$VERROUS")"
# Skipped twice, both keys typed while the program is still busy (held
# stopped meanwhile, as a loaded machine holds it while the break panel
# opens): X11 stamps the second as a repeat of the first, yet both act and
# work 2 runs. Nothing may be notified meanwhile; the notification of its
# end tells the skips apart from it by its time.
kill -STOP "$KPID"
xdotool key --window "$W" s s 2>/dev/null
kill -CONT "$KPID"
attendre "$BORNE_REPONSE" titre_correspond "$W" '00:0[0-6] Korvel - Travail' \
  && ok "two skips typed while the program was busy both act" || ko "title: $(titre_de "$W")"
[[ ! -s $NOTIFS ]] && ok "skipping notifies nothing" || ko "notified: $(cat "$NOTIFS")"
bandes() { xdotool search --screen "$1" --onlyvisible --name '^Korvel-lueur$' 2>/dev/null | wc -l; }
[[ $(bandes 0) -eq 0 ]] && ok "no glow before the end" || ko "glow before the end"

if attendre "$BORNE_REPONSE" test -s "$NOTIFS"; then ok "work 2 ended by itself"; else ko "no notification"; fi
attendu="Korvel|file://$(dirname "$BIN")/icone/korvel-128.png|Korvel|Fin du temps de travail, place à la pause."
[[ $(cat "$NOTIFS") == "$attendu" ]] && ok "one notification with its text, name and icon" || ko "notifications: $(cat "$NOTIFS")"

attendre "$BORNE_REPONSE" bash -c "[[ \$(xdotool search --screen 0 --onlyvisible --name '^Korvel-lueur\$' 2>/dev/null | wc -l) -eq 4 &&
  \$(xdotool search --screen 1 --onlyvisible --name '^Korvel-lueur\$' 2>/dev/null | wc -l) -eq 4 ]]" && ok "four bands on each screen" || ko "bands: $(bandes 0) and $(bandes 1)"
pixel() { import -display "$D.$1" -window root -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}'; }
# The break's colour of the light theme; the main window may cover the top
# left of the first screen.
for p in "0 900 897" "0 1277 800" "1 500 2" "1 3 400" "1 1020 400" "1 500 765"; do
    set -- $p
    attendre "$BORNE_REPONSE" bash -c "[[ \$(import -display '$D.$1' -window root -crop '1x1+$2+$3' -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}') == '#0A7D5B' ]]"
    c=$(pixel "$1" "$2" "$3")
    [[ $c == "#0A7D5B" ]] && ok "band of screen $1 at $2,$3 in the break's colour" || ko "screen $1 at $2,$3: $c"
done
c=$(pixel 1 500 400)
[[ $c != "#0A7D5B" ]] && ok "the centre stays free" || ko "centre of screen 1 is $c"

xdotool mousemove --screen 1 500 3 click 1 2>/dev/null
attendre "$BORNE_REPONSE" bash -c "[[ \$(xdotool search --screen 0 --onlyvisible --name '^Korvel-lueur\$' 2>/dev/null | wc -l) -eq 0 ]]" \
  && ok "a click on a band removes the glow" || ko "bands left: $(bandes 0) and $(bandes 1)"
[[ $(bandes 1) -eq 0 ]] || ko "bands left on screen 1"

xdotool key --window "$W" s 2>/dev/null
attendre "$BORNE_REPONSE" titre_correspond "$W" '00:0[0-6] Korvel - Travail' || ko "title: $(titre_de "$W")"
[[ $(wc -l <"$NOTIFS") -eq 1 ]] && ok "skipping the break notifies nothing" || ko "notifications: $(cat "$NOTIFS")"

xdotool key --window "$W" space 2>/dev/null
attendre "$BORNE_REPONSE" grep -qx "release" "$VERROUS" && ok "the pause releases the lock" || ko "locks: $(cat "$VERROUS")"
xdotool key --window "$W" space 2>/dev/null
attendre "$BORNE_REPONSE" bash -c "[[ \$(grep -c inhibit '$VERROUS') -eq 2 ]]" && ok "taken again on resuming" || ko "locks: $(cat "$VERROUS")"

arreter_korvel && ok "quits on SIGTERM" || ko "still running"
[[ $(grep -c release "$VERROUS") -eq 2 ]] && ok "released on quitting" || ko "locks: $(cat "$VERROUS")"

# Less motion, asked by the desktop, and a compositing manager.
PORTAIL=$WORK/portail
"$SERVICES" "$PORTAIL" portail >"$WORK/portail.out" 2>&1 &
xcompmgr >/dev/null 2>&1 &
attendre "$BORNE_DEMARRAGE" grep -q pret "$WORK/portail.out" || ko "settings portal: $(cat "$WORK/portail.out")"
attendre "$BORNE_REPONSE" bash -c "xdotool search --name '^xcompmgr\$' >/dev/null 2>&1" || ko "xcompmgr did not start"
lancer_korvel "$WORK/log2"
W=$(fenetre 'Korvel - ') || { ko "no window: $(head -c 400 "$WORK/log2")"; exit 1; }
attendre "$BORNE_REPONSE" grep -qx "read org.gnome.desktop.interface enable-animations" "$PORTAIL" && ok "the desktop's animation setting is read" \
  || ko "portal: $(cat "$PORTAIL")"
xdotool key --window "$W" r space 2>/dev/null
B=$(fenetre '^Korvel-lueur$' --screen 1) && ok "the glow after the second run's work phase" || ko "no glow"
hauteur=$(xwininfo -display "$D.1" -id "$B" | awk '/Height:/ {print $2}')
[[ $hauteur -eq 46 ]] && ok "see-through bands are 46 pixels thick" || ko "band height $hauteur"
op() { xprop -display "$D.1" -id "$B" _NET_WM_WINDOW_OPACITY | awk '{print $NF / 4294967295}'; }
a1=$(op); sleep 0.7; a2=$(op)
awk -v a="$a1" -v b="$a2" 'BEGIN { exit !(a > 0.259 && a < 0.261 && a == b) }' \
  && ok "steady opacity of 0.26" || ko "opacity $a1 then $a2"
arreter_korvel || ko "still running"
exit $echec
