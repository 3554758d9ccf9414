#!/usr/bin/env bash
# The Debian package unpacked into a fresh root (dpkg -x), as dpkg would lay
# it: its fields, the files a desktop looks for, and the program started from
# there, as its desktop entry says relative to that root, finding its own
# resources beside it.
set -uo pipefail
DEB=$(realpath "$1")
WORK=$(mktemp -d)
RACINE=$WORK/racine
HOME_T=$WORK/home
mkdir -p "$HOME_T"
source "$(dirname "$0")/commun.sh"
KPID="" XPID=""
trap 'kill $KPID $XPID 2>/dev/null; rm -rf "$WORK"' EXIT

champ() { dpkg-deb -f "$DEB" "$1"; }
[[ $(champ Package) == korvel ]] && ok "package korvel $(champ Version) $(champ Architecture)" || ko "Package: $(champ Package)"
DEPENDS=$(champ Depends)
manquants=()
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6dbus6 libxcb1 libstdc++6 libc6; do
  grep -q "\b$lib\b" <<<"$DEPENDS" || manquants+=("$lib")
done
[[ ${#manquants[@]} -eq 0 ]] && ok "Depends read from the program: $DEPENDS" || ko "Depends lacks ${manquants[*]}: $DEPENDS"
grep -q '(>= ' <<<"$DEPENDS" && ok "with the versions the program needs" || ko "Depends without versions: $DEPENDS"

dpkg-deb -x "$DEB" "$RACINE" || { ko "dpkg -x"; exit 1; }
manque=()
for f in usr/bin/korvel usr/share/applications/org.korvel.Korvel.desktop usr/share/metainfo/org.korvel.Korvel.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/korvel.svg usr/share/icons/hicolor/128x128/apps/korvel.png \
    usr/share/korvel/contenus/pauses_brisola.json usr/share/korvel/polices/Montserrat-Regular.ttf \
    usr/share/korvel/icone/korvel-128.png usr/share/doc/korvel/copyright usr/share/doc/korvel/changelog.gz; do
  [[ -e $RACINE/$f ]] || manque+=("$f")
done
[[ ${#manque[@]} -eq 0 ]] && ok "program, resources, entry, metadata, icons and documents in place" || ko "missing: ${manque[*]}"
etrangers=$(find "$RACINE" -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z $etrangers ]] && ok "everything under /usr" || ko "outside /usr: $etrangers"
file "$RACINE/usr/bin/korvel" | grep -q 'stripped' && ! file "$RACINE/usr/bin/korvel" | grep -q 'not stripped' \
  && ok "the program is stripped" || ko "$(file "$RACINE/usr/bin/korvel")"
EXEC=$(sed -n 's/^Exec=//p' "$RACINE/usr/share/applications/org.korvel.Korvel.desktop")
[[ $EXEC == /usr/bin/korvel ]] && ok "the entry starts /usr/bin/korvel" || ko "Exec=$EXEC"

# Started from the unpacked root, from another folder, as the entry says.
demarrer_xvfb -screen 0 1280x900x24 || exit 1
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/aucun-bus
echo '{"voice": false}' >"$HOME_T/.korvel.json"
(cd / && HOME=$HOME_T exec "$RACINE$EXEC" >"$WORK/log" 2>&1) &
KPID=$!
attendre 300 bash -c "xdotool search --onlyvisible --name 'Korvel' 2>/dev/null | grep -q ." \
  && ok "its window shows" || { ko "no window: $(cat "$WORK/log")"; exit 1; }
W=$(xdotool search --onlyvisible --name 'Korvel' | head -1)
icone() { xprop -id "$W" _NET_WM_ICON 2>/dev/null | grep -q "Icon (128 x 128)"; }
attendre 100 icone && ok "its resources found in usr/share/korvel (the window icon)" || ko "no window icon: $(cat "$WORK/log")"
kill -TERM $KPID
attendre 100 bash -c "! kill -0 $KPID 2>/dev/null" && ok "it quits on SIGTERM" || ko "still running"
[[ ! -e $HOME_T/.korvel.lock ]] && ok "and leaves no lock" || ko "a lock remains"
exit $echec
