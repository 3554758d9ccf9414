#!/usr/bin/env bash
# Measures what a running timer costs: CPU time of the process and its
# wake-ups (voluntary context switches of all its threads) over a period,
# with the timer started by the Space key under Xvfb and a fresh home folder.
# Usage: scripts/mesure_repos.sh [seconds]   (default 60)
set -euo pipefail
DUREE=${1:-60}
BIN=${KORVEL_BIN:-$(dirname "$0")/../build/korvel}
HOME_TMP=$(mktemp -d)
DPY=:$((90 + RANDOM % 100))
Xvfb $DPY -screen 0 1280x800x24 >/dev/null 2>&1 &
XPID=$!
trap 'kill $KPID 2>/dev/null; wait $KPID 2>/dev/null; kill $XPID 2>/dev/null; rm -rf "$HOME_TMP"' EXIT
sleep 1
DISPLAY=$DPY HOME=$HOME_TMP "$BIN" >/dev/null 2>&1 &
KPID=$!
sleep 2
W=$(DISPLAY=$DPY xdotool search --onlyvisible --name Korvel | head -1)
DISPLAY=$DPY xdotool key --window "$W" space
sleep 3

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
