# Shared by the end-to-end checks, sourced first: a work folder and a home
# of its own, the processes to end when the check ends, how a check reports,
# waits and reads JSON, and an X server of its own.
#
# Every wait is for a state (a title, a file, a window) and is bounded on the
# wall clock, generously: the checks run on busy machines, where a start or
# a redraw can take many times its usual time. A bound only costs time when
# the state never comes.

WORK=$(mktemp -d)
HOME_T=$WORK/home
mkdir -p "$HOME_T"
PY=/usr/bin/python3
KPID="" XPID=""

echec=0
ok() { echo "ok: $1"; }
ko() { echo "FAILED: $1"; echec=1; }

# attendre <tenths of a second> <test command...>: until the command succeeds,
# at most that long on the wall clock however slow each try is.
attendre() {
    local fin=$(( ${EPOCHREALTIME/./} + $1 * 100000 )); shift
    while true; do
        "$@" && return 0
        (( ${EPOCHREALTIME/./} < fin )) || return 1
        sleep 0.1
    done
}
# Bounds, in tenths of a second, for what a busy machine may take: a program's
# first window, and a change the program makes in answer to an action.
BORNE_DEMARRAGE=600
BORNE_REPONSE=200

# Processes that are no jobs of this shell (a server started through a
# subshell, a daemon that forks) and must end with the check: garder <pid...>.
A_ARRETER=()
garder() { A_ARRETER+=("$@"); }
# The check's own end: its jobs and kept processes are ended, the X server
# waited for (its going must not overlap the start of the next one), the work
# folder removed. A check may define fin_du_test, called first.
nettoyer() {
    declare -F fin_du_test >/dev/null && fin_du_test
    local pids
    pids=$(jobs -p)
    kill $pids "${A_ARRETER[@]}" $KPID $XPID 2>/dev/null
    [[ -n $XPID ]] && attendre 50 bash -c "! kill -0 $XPID 2>/dev/null"
    rm -rf "$WORK"
}
trap nettoyer EXIT

# lancer_korvel [log file]: the program on HOME_T, in the background, as KPID.
lancer_korvel() {
    HOME=$HOME_T "$BIN" >"${1:-$WORK/log}" 2>&1 &
    KPID=$!
}
# arreter_korvel [bound]: SIGTERM, as a logout does, then waits for its end;
# 0 when it ended in time. The exit status is left in KSTATUT.
arreter_korvel() {
    KSTATUT=""
    [[ -n $KPID ]] || return 0
    kill -TERM "$KPID" 2>/dev/null
    local fini=0
    attendre "${1:-$BORNE_REPONSE}" bash -c "! kill -0 $KPID 2>/dev/null" && fini=1
    wait "$KPID" 2>/dev/null
    KSTATUT=$?
    KPID=""
    ((fini))
}
# fenetre <name pattern> [more xdotool search options]: the first visible
# window of that name, once there is one; nothing after BORNE_DEMARRAGE.
fenetre() {
    local motif=$1; shift
    attendre "$BORNE_DEMARRAGE" bash -c 'xdotool search --onlyvisible "$@" --name "$0" >/dev/null 2>&1' "$motif" "$@" \
      || return 1
    xdotool search --onlyvisible "$@" --name "$motif" 2>/dev/null | head -1
}
titre_de() { xdotool getwindowname "$1" 2>/dev/null; }
# titre_correspond <window> <extended regular expression over the whole title>
titre_correspond() { [[ $(titre_de "$1") =~ ^($2)$ ]]; }

# json <file> <Python expression over d, the file's content>: prints the value
# (texts bare, anything else as JSON); fails when the file cannot be read or
# the expression fails.
json() {
    "$PY" - "$1" "$2" <<'PY' 2>/dev/null
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
v = eval(sys.argv[2], {"d": d})
print(v if isinstance(v, str) else json.dumps(v, ensure_ascii=False))
PY
}
# json_vrai <file> <Python expression over d>: succeeds when it is true.
json_vrai() { [[ $(json "$1" "bool($2)") == true ]]; }

# demarrer_xvfb <Xvfb arguments...>: starts Xvfb on a free display, waits
# until it answers, and sets DISPLAY and XPID; tries three times.
demarrer_xvfb() {
    local essai
    # One start at a time among these checks: two servers looking for a free
    # display at the same instant can take each other's socket away.
    exec 9>"${TMPDIR:-/tmp}/korvel-e2e-xvfb.lock"
    flock -w 60 9
    for essai in 1 2 3; do
        rm -f "$WORK/dpy" "$WORK/xpid"
        # From a subshell: its end is not reported as one of the script's jobs.
        # -noreset: a server that resets when its last client leaves refuses
        # the program that connects at that moment (a restart, or a start
        # right after a check with xdotool).
        (Xvfb -displayfd 3 -noreset "$@" 3>"$WORK/dpy" 9>&- >/dev/null 2>&1 & echo $! >"$WORK/xpid")
        XPID=$(cat "$WORK/xpid")
        if attendre 150 test -s "$WORK/dpy"; then
            export DISPLAY=:$(cat "$WORK/dpy")
            if attendre 150 bash -c "xdotool getdisplaygeometry >/dev/null 2>&1"; then
                exec 9>&-
                return 0
            fi
        fi
        kill "$XPID" 2>/dev/null
    done
    exec 9>&-
    echo "FAILED: Xvfb did not start"
    return 1
}
