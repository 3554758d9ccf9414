#!/usr/bin/env bash
# make check-macos: the macOS files checked as far as a Linux machine
# allows. The Objective-C++ files go through clang against GNUstep's AppKit
# headers (scripts/macos/appkit_recent.h names what GNUstep lacks), a call
# to a method neither declares failing the check; the macOS C++ files go
# through clang against Qt's headers (and the two system headers of
# scripts/macos/). Syntax and types only: nothing is linked or run here.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${KORVEL_SANS_INSTALLATION:-0} != 1 ]]; then bash scripts/setup.sh macos; fi
command -v clang++ >/dev/null || { echo "check-macos: clang++ is missing" >&2; exit 1; }
[[ -f /usr/include/GNUstep/AppKit/AppKit.h ]] || { echo "check-macos: GNUstep's AppKit headers are missing" >&2; exit 1; }

debut=$SECONDS
QT=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
QT_I=(-isystem "$QT" -isystem "$QT/QtCore" -isystem "$QT/QtGui" -isystem "$QT/QtWidgets")
# GNUstep on Debian is built for GCC's Objective-C runtime, whose headers
# clang takes from GCC.
OBJC_GCC=$(dirname "$(gcc -print-file-name=include/objc/objc.h)")/..
objcxx() {
  clang++ -std=c++20 -fsyntax-only -x objective-c++ -fobjc-runtime=gcc -fblocks -fobjc-exceptions \
    -Wall -Wextra -Werror=objc-method-access -Werror=incompatible-pointer-types -Wno-unused-parameter \
    -DGNUSTEP -DGNUSTEP_BASE_LIBRARY=1 -DGNU_GUI_LIBRARY=1 -DGNU_RUNTIME=1 -fconstant-string-class=NSConstantString \
    -Iscripts/macos -isystem "$OBJC_GCC" -isystem /usr/include/GNUstep -include scripts/macos/appkit_recent.h \
    -Isrc "${QT_I[@]}" -fPIC "$1" || { echo "check-macos: $1 FAILED" >&2; return 1; }
}
cxx() {
  clang++ -std=c++20 -fsyntax-only -Wall -Wextra -Iscripts/macos -Isrc "${QT_I[@]}" -fPIC "$1" \
    || { echo "check-macos: $1 FAILED" >&2; return 1; }
}
# Two at a time, as the machine has two cores.
par_deux() {
  local verif=$1 echecs=0 pids=() f
  shift
  for f in "$@"; do
    "$verif" "$f" &
    pids+=($!)
    if ((${#pids[@]} >= 2)); then wait "${pids[0]}" || echecs=1; pids=("${pids[@]:1}"); fi
  done
  for f in "${pids[@]}"; do wait "$f" || echecs=1; done
  return $echecs
}
echecs=0
par_deux objcxx src/platform/*_macos.mm || echecs=1
par_deux cxx src/platform/*_macos.cpp || echecs=1
[[ $echecs -eq 0 ]] || exit 1
echo "check-macos: $(ls src/platform/*_macos.mm | wc -l) Objective-C++ and $(ls src/platform/*_macos.cpp | wc -l) C++ macOS files pass, in $((SECONDS - debut)) s"
