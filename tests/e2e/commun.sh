# Shared by the end-to-end checks, sourced first: how a check reports, waits,
# and gets an X server of its own.

echec=0
ok() { echo "ok: $1"; }
ko() { echo "FAILED: $1"; echec=1; }
attendre() {  # attendre <tenths of a second> <test command...>
    local n=$1; shift
    for ((i = 0; i < n; i++)); do "$@" && return 0; sleep 0.1; done
    return 1
}

# demarrer_xvfb <Xvfb arguments...>: starts Xvfb on a free display, waits
# until it answers, and sets DISPLAY and XPID; tries three times. Needs WORK
# (a folder).
demarrer_xvfb() {
    local essai
    # One start at a time among these checks: two servers looking for a free
    # display at the same instant can take each other's socket away.
    exec 9>"${TMPDIR:-/tmp}/korvel-e2e-xvfb.lock"
    flock -w 30 9
    for essai in 1 2 3; do
        rm -f "$WORK/dpy" "$WORK/xpid"
        # From a subshell: its end is not reported as one of the script's jobs.
        # -noreset: a server that resets when its last client leaves refuses
        # the program that connects at that moment (a restart, or a start
        # right after a check with xdotool).
        (Xvfb -displayfd 3 -noreset "$@" 3>"$WORK/dpy" 9>&- >/dev/null 2>&1 & echo $! >"$WORK/xpid")
        XPID=$(cat "$WORK/xpid")
        if attendre 50 test -s "$WORK/dpy"; then
            export DISPLAY=:$(cat "$WORK/dpy")
            if attendre 30 bash -c "xdotool getdisplaygeometry >/dev/null 2>&1"; then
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
