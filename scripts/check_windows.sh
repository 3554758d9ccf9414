#!/usr/bin/env bash
# make check-windows: the Qt-free library with its Windows files, and its
# tests, built for Windows with MinGW-w64 and run under Wine; the Windows
# files that need Qt checked by the same compiler against Qt's headers.
# Builds in build-windows/. Exits 0 when all of it passes.
set -euo pipefail
cd "$(dirname "$0")/.."
ICI=$PWD
B=${BUILD_WINDOWS:-build-windows}

if [[ ${KORVEL_SANS_INSTALLATION:-0} != 1 ]]; then bash scripts/setup.sh windows; fi
WINE=$(command -v wine64 || true)
[[ -n $WINE ]] || WINE=/usr/lib/wine/wine64
for outil in x86_64-w64-mingw32-g++-posix "$WINE"; do
  command -v "$outil" >/dev/null || { echo "check-windows: $outil is missing" >&2; exit 1; }
done
[[ -f /usr/src/googletest/CMakeLists.txt ]] || { echo "check-windows: /usr/src/googletest is missing" >&2; exit 1; }

debut=$SECONDS
# RapidJSON is headers only; its folder alone, not the Linux system's.
mkdir -p "$B/rapidjson"
ln -sfn /usr/include/rapidjson "$B/rapidjson/rapidjson"
if [[ ! -f $B/build.ninja ]]; then
  cmake -S . -B "$B" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ICI/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DKORVEL_QT=OFF -DKORVEL_BENCH=OFF -DKORVEL_SANITIZED_CORE_TESTS=OFF \
    -DKORVEL_GTEST_SOURCES=/usr/src/googletest -DRAPIDJSON_INCLUDE_DIR="$ICI/$B/rapidjson" >/dev/null
fi
cmake --build "$B" -j 2 --target korvel_core_tests
echo "check-windows: built in $((SECONDS - debut)) s"

# Wine's own folder beside the build; its first start takes a while.
export WINEPREFIX=$ICI/$B/wine
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

# Tests that lay the local time on a POSIX time-zone rule (summer time in
# Paris, São Paulo 2018): the Windows C runtime reads only the zone's names
# and offset from TZ, not the rule (Windows applies its own dates; Wine the
# host's zone), so there they test the runtime, not the program. The
# program itself takes the system's zone on Windows (HorlogeWindows below),
# and these same tests run on Linux. The shell quoting test runs sh, which
# Windows has not.
HORS_WINDOWS='MoteurBureauTest.*:PlanTest.*:PlanChangementHeure.*:Date.TimesTheClockSkipsOrShowsTwice'
HORS_WINDOWS+=':VueAujourdhui.ComparesWithTheLocalDate:Programmes/ChangementHeure.*'
HORS_WINDOWS+=':Stats.DatesOfAPeriodAreCalendarDays:Stats.SevenDaysAcrossAClockChange'
HORS_WINDOWS+=':Commandes.NoTextLeavesItsLiteral'

debut=$SECONDS
rapport=$B/core_tests.xml
rm -f "$rapport"
set +e
(cd "$B" && timeout 600 "$WINE" ./korvel_core_tests.exe --gtest_brief=1 --gtest_filter="-$HORS_WINDOWS" \
  --gtest_output="xml:core_tests.xml") 2>&1 | grep -v -E '^(PE|ELF)	|^	' 
etat=${PIPESTATUS[0]}
set -e
# Wine's own exit code is not always the program's: the report decides.
if [[ $etat -ne 0 || ! -s $rapport ]] || grep -q '<failure' "$rapport"; then
  echo "check-windows: the core tests FAILED under Wine (exit $etat)" >&2
  exit 1
fi
total=$(grep -o 'tests="[0-9]*"' "$rapport" | head -1 | tr -dc 0-9)
sautes=$(grep -c 'result="skipped"' "$rapport" || true)
echo "check-windows: $total core tests ran under Wine ($sautes skipped), all passed, in $((SECONDS - debut)) s"

# The Windows files that need Qt: compiled by the Windows compiler against
# the Qt headers at hand (this system's, whose configuration is Linux's),
# syntax and types only; nothing is linked and moc does not run.
debut=$SECONDS
QT=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
QT_FICHIERS=(
  platform/arret_windows.cpp platform/demarrage_autres.cpp platform/titre_natif_qt.cpp
  platform/services_windows.cpp platform/fenetre_autres.cpp platform/fenetre_flottante_windows.cpp
  platform/composition_autres.cpp platform/icone_tray.cpp platform/plateau_windows.cpp
  platform/raccourci_global_windows.cpp platform/fenetre_commune.cpp platform/lanceur.cpp
  platform/raccourci_global.cpp platform/services_communs.cpp app/main.cpp
)
qt_windows() {
  x86_64-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -Wall -Wextra -DUNICODE -D_UNICODE \
    -DKORVEL_ID='"org.korvel.Korvel"' -DKORVEL_SITE='""' -DKORVEL_SUPPORT='""' \
    -Isrc -isystem "$QT" -isystem "$QT/QtCore" -isystem "$QT/QtGui" -isystem "$QT/QtWidgets" "src/$1" \
    || { echo "check-windows: $1 does not compile for Windows" >&2; return 1; }
}
# Two at a time, as the machine has two cores.
echecs=0 pids=()
for f in "${QT_FICHIERS[@]}"; do
  qt_windows "$f" &
  pids+=($!)
  if ((${#pids[@]} >= 2)); then wait "${pids[0]}" || echecs=1; pids=("${pids[@]:1}"); fi
done
for p in "${pids[@]}"; do wait "$p" || echecs=1; done
[[ $echecs -eq 0 ]] || exit 1
echo "check-windows: ${#QT_FICHIERS[@]} files that need Qt compile for Windows against Qt's headers, in $((SECONDS - debut)) s"
