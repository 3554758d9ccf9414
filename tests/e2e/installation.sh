#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program, its resources, the
# desktop entry, the theme icons and the metadata are where a desktop looks
# for them, the entry and the metadata pass their validators, and the
# program started as the entry says, from another folder, finds its own
# resources (its window icon comes from share/korvel, which is taken only
# when it holds the content).
set -uo pipefail
BUILD=$(realpath "$1")
ID=$2
source "$(dirname "$0")/commun.sh"
PREFIX="$WORK/pré fixe"  # a space and an accent, as a home folder can have

cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || { ko "install: $(cat "$WORK/install.log")"; exit 1; }
manque=()
for f in bin/korvel share/korvel/contenus/pauses_brisola.json share/korvel/icone/korvel-128.png \
    share/korvel/icone/barre-menus@2x.png share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
    share/icons/hicolor/scalable/apps/korvel.svg; do
    [[ -e $PREFIX/$f ]] || manque+=("$f")
done
for t in 16 22 24 32 48 64 128 256 512; do
    [[ -e $PREFIX/share/icons/hicolor/${t}x$t/apps/korvel.png ]] || manque+=("icon ${t}x$t")
done
[[ ${#manque[@]} -eq 0 ]] && ok "program, resources, entry, metadata and icons in place" || ko "missing: ${manque[*]}"
[[ ! -e $PREFIX/share/korvel/icone/hicolor ]] && ok "the theme icons only once" || ko "hicolor also among the resources"

DESKTOP=$PREFIX/share/applications/$ID.desktop
desktop-file-validate "$DESKTOP" >"$WORK/dfv" 2>&1 && [[ ! -s $WORK/dfv ]] && ok "the desktop entry validates" \
  || ko "desktop-file-validate: $(cat "$WORK/dfv")"
appstreamcli validate --no-net "$PREFIX/share/metainfo/$ID.metainfo.xml" >"$WORK/asv" 2>&1 \
  && ok "the metadata validates" || ko "appstreamcli: $(cat "$WORK/asv")"
grep -qx "Comment\[en\]=.*" "$DESKTOP" && grep -qx "Comment=.*" "$DESKTOP" && ok "a comment in French and in English" \
  || ko "comments: $(grep Comment "$DESKTOP")"
EXEC=$(sed -n 's/^Exec=//p' "$DESKTOP")
[[ $EXEC == "\"$PREFIX/bin/korvel\"" ]] && ok "Exec names the installed program, quoted" || ko "Exec=$EXEC"
[[ $(sed -n 's/^TryExec=//p' "$DESKTOP") == "$PREFIX/bin/korvel" ]] && ok "TryExec too" || ko "$(grep TryExec "$DESKTOP")"

# Started as the entry says, from elsewhere, with nothing of the build beside it.
demarrer_xvfb -screen 0 1280x900x24 || exit 1
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/aucun-bus
echo '{"voice": false}' >"$HOME_T/.korvel.json"
(cd / && HOME=$HOME_T eval "$EXEC" >"$WORK/log" 2>&1) &
KPID=$!
W=$(fenetre 'Korvel') || { ko "no window: $(cat "$WORK/log")"; exit 1; }
icone() { xprop -id "$W" _NET_WM_ICON 2>/dev/null | grep -q "Icon (128 x 128)"; }
attendre "$BORNE_REPONSE" icone && ok "the window icon comes from share/korvel" || ko "no window icon: $(cat "$WORK/log")"
xprop -id "$W" WM_CLASS 2>/dev/null | grep -q '"korvel"' && ok "its window class matches StartupWMClass" \
  || ko "class: $(xprop -id "$W" WM_CLASS)"
arreter_korvel || ko "still running"
exit $echec
