#!/usr/bin/env bash
# Measures how long a break takes to reach the screen, on a screen 1200 and
# 1080 pixels high under Xvfb (a display of its own, picked free):
# from the break phase's start to the break panel painted in its fitted
# window, with a journal of many entries.
# Usage: scripts/mesure_panneau.sh [entries] [rounds]   (default 100000 40)
set -euo pipefail
BIN=${KORVEL_MESURE:-$(dirname "$0")/../build/korvel_mesure_panneau}
for ECRAN in 1920x1200 1920x1080; do
  echo "== screen $ECRAN"
  HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${ECRAN}x24" "$BIN" "${1:-100000}" "${2:-40}" 2>&1 \
    | grep -v "XDG_RUNTIME_DIR"
done
