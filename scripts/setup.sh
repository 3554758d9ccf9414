#!/usr/bin/env bash
# Installs what building, running and testing Korvel needs, and only what is missing.
# Debian and Ubuntu: run as root (or with sudo available). Elsewhere: prints what to install.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev libxkbcommon-dev libxcb1-dev
  # XFixes: told when a compositing manager starts or stops, without polling.
  libxcb-xfixes0-dev
  rapidjson-dev
  # Idle time on X11 (the screen-saver extension's headers; the program loads
  # libXss at run time) and on Wayland desktops (D-Bus, in qt6-base-dev).
  libxss-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool
  # Private buses, pixel checks and a compositing manager for the end-to-end checks.
  dbus-daemon imagemagick xcompmgr x11-utils
  # A small window manager: the floating timer checked above another
  # application that keeps the keyboard.
  openbox
  # The break panel's check finds the program's controls as a screen reader
  # does: the accessibility bus, read from Python.
  at-spi2-core python3-dbus
  # Counting what the floating timer draws (the X DAMAGE extension), for the idle measure.
  libxcb-damage0-dev
  # The installed desktop entry and metadata are checked by their validators.
  desktop-file-utils appstream
  # make fuzz: libFuzzer and the sanitizer runtimes, and readable crash reports.
  clang libclang-rt-dev llvm
  fonts-lato fonts-roboto
  # Qt's own texts (the save dialog, a field's context menu) in French.
  qt6-translations-l10n
)

# Only when a check asks for them (bash scripts/setup.sh windows macos paquet).
for extra in "$@"; do
  case "$extra" in
    # make check-windows: the MinGW-w64 cross compiler, Wine to run what it
    # builds, GoogleTest's sources to build it for Windows.
    windows) PACKAGES+=(g++-mingw-w64-x86-64-posix wine64 googletest) ;;
    # make check-macos: GNUstep's AppKit headers and clang's Objective-C++.
    macos) PACKAGES+=(libgnustep-gui-dev clang) ;;
    # make paquet: the Debian package, its dependencies and its checker.
    paquet) PACKAGES+=(dpkg-dev lintian file) ;;
    *) echo "Unknown set: $extra (windows, macos, paquet)" >&2; exit 2 ;;
  esac
done

if [[ ! -r /etc/debian_version ]] || ! command -v dpkg-query >/dev/null; then
  cat >&2 <<MSG
This set-up script only knows Debian and Ubuntu.
Install by hand: a C++20 compiler, CMake 3.25 or newer, Ninja, Qt 6 (Widgets,
and D-Bus on Linux), the xcb headers (with XFixes) and the X11 screen-saver
extension's headers (libXss) on Linux, RapidJSON, GoogleTest, Google
Benchmark; for the window tests also Xvfb, xauth, xdotool, dbus-daemon,
ImageMagick, xcompmgr, openbox, the X11 utilities (xprop, xwininfo, xmessage),
at-spi2-core and the D-Bus module of the system's Python 3; for the
installation check
desktop-file-utils and appstream; for make fuzz, clang with its libFuzzer and
sanitizer runtimes and llvm-symbolizer; and the Lato and Roboto fonts. Then
run: make build
MSG
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then SUDO="sudo"; else
    echo "Run as root to install: ${missing[*]}" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
