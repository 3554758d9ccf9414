# Shared by the end-to-end checks: an X server of their own.
# demarrer_xvfb <Xvfb arguments...>: starts Xvfb on a free display, waits
# until it answers, and sets DISPLAY and XPID; tries three times. Needs
# WORK (a folder) and attendre (from the calling script).
demarrer_xvfb() {
    local essai
    for essai in 1 2 3; do
        rm -f "$WORK/dpy" "$WORK/xpid"
        # From a subshell: its end is not reported as one of the script's jobs.
        (Xvfb -displayfd 3 "$@" 3>"$WORK/dpy" >/dev/null 2>&1 & echo $! >"$WORK/xpid")
        XPID=$(cat "$WORK/xpid")
        if attendre 50 test -s "$WORK/dpy"; then
            export DISPLAY=:$(cat "$WORK/dpy")
            attendre 30 bash -c "xdotool getdisplaygeometry >/dev/null 2>&1" && return 0
        fi
        kill "$XPID" 2>/dev/null
    done
    echo "FAILED: Xvfb did not start"
    return 1
}
