# Sourced after commun.sh by the checks that find the program's controls as a
# screen reader does: a session bus of their own, whose accessibility bus
# lives in the work folder, and readings of what is on screen through
# accessibles.py. Sets W, the main window, and BUSPID.
"$PY" -c "import dbus" 2>/dev/null && [[ -x /usr/libexec/at-spi-bus-launcher ]] \
  || { echo "FAILED: needs python3-dbus and at-spi2-core"; exit 1; }
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
BUSPID=""
fin_du_test() { arreter; }

# lancer_accessible <Xvfb screen> <settings> <test command...>: an X server,
# a session bus, and the program on a fresh home, until the command succeeds.
lancer_accessible() {
    local ecran=$1 reglages=$2 essai
    shift 2
    for essai in 1 2 3; do
        demarrer_xvfb -screen 0 "$ecran" || exit 1
        rm -rf "$HOME_T" "$WORK/run"
        mkdir -p "$HOME_T" "$WORK/run"
        chmod 700 "$WORK/run"
        export XDG_RUNTIME_DIR=$WORK/run
        echo "$reglages" >"$HOME_T/.korvel.json"
        HOME=$HOME_T dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$WORK/bus" \
          || { echo "FAILED: no session bus"; exit 1; }
        BUSPID=$(sed -n 2p "$WORK/bus")
        export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$WORK/bus")
        lancer_korvel
        if W=$(fenetre 'Korvel - '); then
            attendre "$BORNE_DEMARRAGE" "$@" || { ko "the program is not on the accessibility bus"; exit 1; }
            return 0
        fi
        # The X server can be lost to another one started at the same moment
        # on this shared machine; that says nothing of the program.
        if ! kill -0 "$KPID" 2>/dev/null && grep -q "could not connect to display" "$WORK/log"; then
            echo "note: $DISPLAY was lost before the program could use it; again on another one"
            arreter
            continue
        fi
        ko "no main window: $(head -c 400 "$WORK/log")"
        exit 1
    done
    ko "no X server the program could use"
    exit 1
}
# The X server is waited for, so that its going does not overlap the start
# of the next one.
arreter() {
    kill -TERM $KPID $BUSPID $XPID 2>/dev/null
    wait $KPID 2>/dev/null
    [[ -n $XPID ]] && attendre 100 bash -c "! kill -0 $XPID 2>/dev/null"
    KPID="" BUSPID="" XPID=""
}

# What is on screen, one element a line: role, x, y, width, height, checked,
# name, selected, focused. A reading cut short (the bus is slow to answer on
# a busy machine) is made again.
arbre() {
    local essai
    for essai in 1 2 3; do
        "$PY" "$ICI/accessibles.py" korvel >"$WORK/arbre" 2>/dev/null && return 0
    done
    return 1
}
# element <role> <name>: the first such element of the last reading.
element() { awk -F'\t' -v r="$1" -v n="$2" '$1 == r && $7 == n' "$WORK/arbre" | head -1; }
# element_motif <role> <extended regular expression over the whole name>.
element_motif() { awk -F'\t' -v r="$1" -v m="^($2)\$" '$1 == r && $7 ~ m' "$WORK/arbre" | head -1; }
# A reading takes many calls, between which the program goes on: once the
# sought state shows, read again, so that no part predates it.
arbre_avec() { arbre && [[ -n $(element "$1" "$2") ]] && arbre; }
arbre_avec_motif() { arbre && [[ -n $(element_motif "$1" "$2") ]] && arbre; }
arbre_sans() { arbre && [[ -z $(element "$1" "$2") ]] && arbre; }
# champ <element line> <column>: 2 x, 3 y, 4 width, 5 height, 6 checked, 7 name, 8 selected, 9 focused.
champ() { cut -f"$2" <<<"$1"; }
hauteur_fenetre() { xwininfo -id "$W" | awk '/Height:/ {print $2}'; }
