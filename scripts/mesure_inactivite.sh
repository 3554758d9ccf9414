#!/usr/bin/env bash
# Measures how long one idle-time probe holds the event loop on Linux: the X11
# screen-saver extension under Xvfb, then the desktop-bus source against an
# idle monitor in another process on a private session bus.
# Usage: scripts/mesure_inactivite.sh [probes]   (default 500)
set -euo pipefail
N=${1:-500}
BIN=${KORVEL_MESURE:-$(dirname "$0")/../build/korvel_mesure_inactivite}
echo "== X11 (Xvfb)"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 640x480x24" "$BIN" "$N"
echo "== desktop bus (a monitor in another process)"
QT_QPA_PLATFORM=offscreen dbus-run-session -- bash -c '
  "$0" --moniteur & M=$!
  for i in $(seq 50); do dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.gnome.Mutter.IdleMonitor 2>/dev/null | grep -q true && break; sleep 0.1; done
  "$0" --bus "$1"; kill $M' "$BIN" "$N" 2>&1 | grep -v "fd limit"
