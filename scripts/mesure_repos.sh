#!/usr/bin/env bash
# Measures what a running timer costs: CPU time of the process (all its
# threads, to the microsecond) and its wake-ups (voluntary context switches of
# all its threads) over a period, with the timer started by the Space key
# under Xvfb and a fresh home folder.
# Usage: scripts/mesure_repos.sh [seconds] [visible|cachee]   (default 60 visible)
#   cachee: the window is unmapped once the timer runs, as when it is folded away.
# With LUEUR=1: work phases of 2 s, measured from the phase end, over the
# screen glow that follows it (40 s by default); with COMPOSITEUR=xcompmgr
# (or another compositing manager) the bands can be see-through and breathe,
# without one they are a steady frame.
# The floating timer is on, as it is by default; FLOTTANT=0 turns it off. While
# it shows, its drawings are counted from outside the program (korvel_compte_dessins).
# With PAUSE=1: a work phase of 2 s, then measured during the break that
# follows, its exercise on the break panel (STRICT=1: with the skip's
# countdown moving every second).
# With STATUT=1: a status bar's loop runs `korvel --status` every second
# during the measure, as waybar or polybar would; its own cost is reported.
# With PLATEAU=1: a tray on a session bus of its own (the StatusNotifierItem
# host of the end-to-end checks, which reads the icon back at each change as
# a desktop's panel does), so the icon is there while the timer runs.
set -euo pipefail
DUREE=${1:-60}
MODE=${2:-visible}
LUEUR=${LUEUR:-0}
FLOTTANT=${FLOTTANT:-1}
PAUSE=${PAUSE:-0}
STRICT=${STRICT:-0}
BIN=${KORVEL_BIN:-$(dirname "$0")/../build/korvel}
COMPTEUR=$(dirname "$BIN")/korvel_compte_dessins
PLATEAU=${PLATEAU:-0}
STATUT=${STATUT:-0}
SERVICES=${KORVEL_SERVICES:-$(dirname "$0")/../build/korvel_services_bureau}
HOME_TMP=$(mktemp -d)
# Xvfb picks a free display itself and tells its number.
exec 3< <(exec Xvfb -displayfd 1 -noreset -screen 0 1280x800x24 2>/dev/null)
XPID=$!
read -r -u 3 NUM
DPY=:$NUM
CPID="" KPID="" SPID="" BUSPID="" LPID=""
if [[ -n ${COMPOSITEUR:-} ]]; then DISPLAY=$DPY $COMPOSITEUR >/dev/null 2>&1 & CPID=$!; sleep 1; fi
trap 'kill $LPID $KPID $CPID $SPID 2>/dev/null; wait $KPID 2>/dev/null; kill $XPID $BUSPID 2>/dev/null; rm -rf "$HOME_TMP"' EXIT
if [[ $PLATEAU == 1 ]]; then
    [[ -x $SERVICES ]] || { echo "no tray host at $SERVICES (build korvel_services_bureau or set KORVEL_SERVICES)" >&2; exit 1; }
    dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$HOME_TMP/bus"
    BUSPID=$(sed -n 2p "$HOME_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$HOME_TMP/bus")
    "$SERVICES" "$HOME_TMP/plateau" plateau >/dev/null 2>&1 &
    SPID=$!
    sleep 1
fi
# No voice: its service would outlive the measure.
FLOT=$([[ $FLOTTANT == 1 ]] && echo true || echo false)
if [[ $PAUSE == 1 ]]; then
    S=false; [[ $STRICT == 1 ]] && S=true
    echo '{"en_secondes": true, "work": 2, "short": 900, "demander_etat": false, "strict": '$S', "voice": false, "glow": false, "overlay": '$FLOT'}' \
        >"$HOME_TMP/.korvel.json"
elif [[ $LUEUR == 1 ]]; then
    echo '{"en_secondes": true, "work": 2, "voice": false, "overlay": '$FLOT'}' >"$HOME_TMP/.korvel.json"
else
    echo '{"overlay": '$FLOT'}' >"$HOME_TMP/.korvel.json"
fi
DISPLAY=$DPY HOME=$HOME_TMP "$BIN" >/dev/null 2>&1 &
KPID=$!
# A loaded machine may take a while to show the window.
W=""
for _ in $(seq 300); do
    W=$(DISPLAY=$DPY xdotool search --onlyvisible --name 'Korvel( - .*)?$' 2>/dev/null | head -1 || true)
    [[ -n $W ]] && break
    sleep 0.1
done
[[ -n $W ]] || { echo "no window" >&2; exit 1; }
sleep 1
DISPLAY=$DPY xdotool key --window "$W" space
if [[ $PAUSE == 1 ]]; then
    sleep 4
    [[ $MODE == cachee ]] && DISPLAY=$DPY xdotool windowunmap "$W"
elif [[ $LUEUR == 1 ]]; then
    sleep 2.2
    echo "glow bands: $(DISPLAY=$DPY xdotool search --onlyvisible --name '^Korvel-lueur$' | wc -l)"
else
    [[ $MODE == cachee ]] && DISPLAY=$DPY xdotool windowunmap "$W"
    sleep 3
fi

echec() { echo "$1" >&2; exit 1; }
[[ -d /proc/$KPID ]] || echec "korvel is not running"
# Per thread: its id, its name, its nanoseconds on the CPU (schedstat) and
# its wake-ups. A thread is counted from its own value at the start (from 0
# when it starts during the measure): one that ends during it (a pool's idle
# thread let go after 30 s) would otherwise take its whole past off the sums.
# What such a thread does during the measure before it ends is not counted.
fils() {
    for t in /proc/$KPID/task/*; do
        echo "${t##*/} $(tr ' ' _ <$t/comm 2>/dev/null) $(awk '{print $1}' $t/schedstat 2>/dev/null) $(awk '/^voluntary_ctxt_switches/ {print $2}' $t/status 2>/dev/null)"
    done
}
# ecart <start> <end> <column>: the sum over the threads alive at the end.
ecart() { awk -v k="$3" 'NR == FNR {a[$1] = $k; next} NF >= 4 {s += $k - ($1 in a ? a[$1] : 0)} END {print s + 0}' <(echo "$1") <(echo "$2"); }
cpu_x() { cat /proc/$XPID/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }
f0=$(fils); x0=$(cpu_x)
O=$(DISPLAY=$DPY xdotool search --onlyvisible --name '^Korvel-minuteur-flottant$' | head -1 || true)
NPID=""
if [[ -n $O && -x $COMPTEUR ]]; then
    DISPLAY=$DPY "$COMPTEUR" "$O" "$DUREE" >"$HOME_TMP/dessins" &
    NPID=$!
fi
if [[ $STATUT == 1 ]]; then
    # The loop's children are counted in its own times once waited for.
    (while :; do HOME=$HOME_TMP "$BIN" --status >>"$HOME_TMP/statuts" 2>&1; sleep 1; done) &
    LPID=$!
    enfants() { awk '{print $16 + $17}' /proc/$LPID/stat; }
    e0=$(enfants)
fi
charge0=$(cut -d' ' -f1-3 /proc/loadavg)
sleep "$DUREE"
charge1=$(cut -d' ' -f1-3 /proc/loadavg)
f1=$(fils); x1=$(cpu_x)
c=$(ecart "$f0" "$f1" 3); r=$(ecart "$f0" "$f1" 4)
fini=$(awk 'NR == FNR {vu[$1] = 1; next} !($1 in vu) {n++} END {print n + 0}' <(echo "$f1") <(echo "$f0"))
if [[ $STATUT == 1 ]]; then
    e1=$(enfants)
    kill $LPID 2>/dev/null; LPID=""
    n=$(wc -l <"$HOME_TMP/statuts")
    awk -v n="$n" -v t="$((e1 - e0))" -v hz="$(getconf CLK_TCK)" -v d="$DUREE" -v l="$(tail -1 "$HOME_TMP/statuts")" 'BEGIN {
      printf "status loop: %d runs of korvel --status in %d s, last \"%s\"; %.1f ms of CPU per run (the runs themselves, not Korvel)\n", n, d, l, n ? t * 1000 / hz / n : 0 }'
fi
if [[ $LUEUR == 1 ]]; then echo "over the glow, $DUREE s"; elif [[ $PAUSE == 1 ]]; then
    echo "window $MODE, $DUREE s of a break on the panel"; else echo "window $MODE, $DUREE s of a running timer"; fi
echo "wake-ups per thread:"
awk -v d="$DUREE" 'NR == FNR {a[$1] = $4; next} NF >= 4 {printf "  %-18s %.2f per second\n", $2, ($4 - ($1 in a ? a[$1] : 0)) / d}' \
    <(echo "$f0") <(echo "$f1")
[[ $fini -gt 0 ]] && echo "  ($fini thread(s) ended during the measure: what they did in it is not counted)"
echo "window title: $(DISPLAY=$DPY xdotool getwindowname "$W")"
if [[ -n $O ]]; then
    [[ -n $NPID ]] && { wait "$NPID" 2>/dev/null || true; }
    echo "floating timer shown$([[ -s $HOME_TMP/dessins ]] && echo ": $(cat "$HOME_TMP/dessins")")"
else
    echo "no floating timer"
fi
[[ $PLATEAU == 1 ]] && echo "tray: $(grep -c '^infobulle' "$HOME_TMP/plateau") tooltips and $(grep -c '^icone' "$HOME_TMP/plateau") pictures read back"
awk -v c="$c" -v d="$DUREE" -v r="$r" 'BEGIN {
  printf "CPU time: %.1f ms per minute (%.1f ms over %d s, %.3f %% of one core)\n", c / 1e6 * 60 / d, c / 1e6, d, 100 * c / 1e9 / d;
  printf "wake-ups: %d in %d s, %.2f per second\n", r, d, r / d }'
awk -v c="$((x1 - x0))" -v d="$DUREE" 'BEGIN { printf "X server CPU time: %.1f ms per minute\n", c / 1e6 * 60 / d }'
# PSS shares the libraries' pages among the processes that map them, so it
# falls when other Qt programs (or this same build) run, and so do the
# private pages; the anonymous ones (heap, images, stacks) are the program's
# own whatever runs beside it.
echo "memory: $(awk '/^Pss:/ {printf "%.1f MB PSS", $2 / 1024} /^Private_(Clean|Dirty):/ {p += $2} /^Anonymous:/ {a = $2} END {printf ", %.1f MB private, %.1f MB anonymous", p / 1024, a / 1024}' /proc/$KPID/smaps_rollup 2>/dev/null), $(awk '/^VmRSS:/ {printf "%.1f MB RSS", $2 / 1024}' /proc/$KPID/status)"
echo "load average (1, 5, 15 min): $charge0 at the start, $charge1 at the end"
