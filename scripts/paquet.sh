#!/usr/bin/env bash
# make paquet: the Debian package korvel_<version>_<arch>.deb, built from the
# build folder by cpack, checked by lintian (any error fails) and by
# tests/e2e/paquet.sh (unpacked into a fresh root and started from there).
set -euo pipefail
cd "$(dirname "$0")/.."
B=${BUILD:-build}

if [[ ${KORVEL_SANS_INSTALLATION:-0} != 1 ]]; then bash scripts/setup.sh paquet; fi
for outil in cpack dpkg-shlibdeps lintian xvfb-run xdotool; do
  command -v "$outil" >/dev/null || { echo "paquet: $outil is missing" >&2; exit 1; }
done

debut=$SECONDS
[[ -f $B/build.ninja ]] || cmake -S . -B "$B" -G Ninja
cmake --build "$B" -j 2 --target korvel korvel_ressources
rm -f "$B"/korvel_*.deb
(cd "$B" && cpack -G DEB >cpack.log) || { cat "$B/cpack.log" >&2; exit 1; }
DEB=$(ls "$B"/korvel_*.deb)
echo "paquet: $DEB ($(du -h "$DEB" | cut -f1)) in $((SECONDS - debut)) s"
dpkg-deb -f "$DEB" Package Version Architecture Depends Recommends Installed-Size

debut=$SECONDS
# Errors fail; warnings are listed (the note on packaging says why each stays).
lintian --no-tag-display-limit --display-info "$DEB" | tee "$B/lintian.txt" || true
if grep -q '^E:' "$B/lintian.txt"; then
  echo "paquet: lintian reports errors" >&2
  exit 1
fi
echo "paquet: lintian without errors ($(grep -c '^W:' "$B/lintian.txt" || true) warnings) in $((SECONDS - debut)) s"

debut=$SECONDS
bash tests/e2e/paquet.sh "$DEB"
echo "paquet: unpacked and started in $((SECONDS - debut)) s"
