#!/usr/bin/env bash
# Measures what a running timer costs: CPU time of the process and its
# wake-ups (voluntary context switches of all its threads) over a period,
# with the timer started by the Space key under Xvfb and a fresh home folder.
# Usage: scripts/mesure_repos.sh [seconds]   (default 60)
# With LUEUR=1: work phases of 2 s, measured from the phase end, over the
# screen glow that follows it (40 s by default); with COMPOSITEUR=xcompmgr
# (or another compositing manager) the bands can be see-through and breathe,
# without one they are a steady frame.
set -euo pipefail
DUREE=${1:-60}
LUEUR=${LUEUR:-0}
BIN=${KORVEL_BIN:-$(dirname "$0")/../build/korvel}
HOME_TMP=$(mktemp -d)
DPY=:$((90 + RANDOM % 100))
Xvfb $DPY -screen 0 1280x800x24 >/dev/null 2>&1 &
XPID=$!
sleep 1
CPID="" KPID=""
if [[ -n ${COMPOSITEUR:-} ]]; then DISPLAY=$DPY $COMPOSITEUR >/dev/null 2>&1 & CPID=$!; sleep 1; fi
trap 'kill $KPID $CPID 2>/dev/null; wait $KPID 2>/dev/null; kill $XPID 2>/dev/null; rm -rf "$HOME_TMP"' EXIT
# No voice: its service would outlive the measure.
[[ $LUEUR == 1 ]] && echo '{"en_secondes": true, "work": 2, "voice": false}' >"$HOME_TMP/.korvel.json"
DISPLAY=$DPY HOME=$HOME_TMP "$BIN" >/dev/null 2>&1 &
KPID=$!
sleep 2
W=$(DISPLAY=$DPY xdotool search --onlyvisible --name Korvel | head -1)
DISPLAY=$DPY xdotool key --window "$W" space
if [[ $LUEUR == 1 ]]; then
    sleep 2.2
    echo "glow bands: $(DISPLAY=$DPY xdotool search --onlyvisible --name '^Korvel-lueur$' | wc -l)"
else
    sleep 3
fi

echec() { echo "$1" >&2; exit 1; }
[[ -d /proc/$KPID ]] || echec "korvel is not running"
tic=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' /proc/$KPID/stat; }
reveils() { cat /proc/$KPID/task/*/status | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }
par_fil() { for t in /proc/$KPID/task/*; do echo "$(cat $t/comm) $(awk '/^voluntary_ctxt_switches/ {print $2}' $t/status)"; done; }
c0=$(cpu); r0=$(reveils); f0=$(par_fil)
sleep "$DUREE"
c1=$(cpu); r1=$(reveils); f1=$(par_fil)
echo "wake-ups per thread:"
join <(echo "$f0" | sort) <(echo "$f1" | sort) | awk -v d="$DUREE" '{printf "  %-18s %.2f per second\n", $1, ($3 - $2) / d}'
echo "window title: $(DISPLAY=$DPY xdotool getwindowname "$W")"
awk -v c="$((c1 - c0))" -v t="$tic" -v d="$DUREE" -v r="$((r1 - r0))" 'BEGIN {
  printf "CPU time over %d s: %.2f s (%.3f %% of one core)\n", d, c / t, 100 * c / t / d;
  printf "wake-ups: %d in %d s, %.2f per second\n", r, d, r / d }'
