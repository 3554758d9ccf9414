#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each one for
# FUZZ_SECONDS seconds (60 by default), from its seeds and past findings.
# Fails when any target finds a crash, a sanitizer report, a leak, a
# time-out or a broken property; the input is then in build-fuzz/trouvailles/<target>/
# (copy it to fuzz/reproducteurs/<target>/ once mended).
# FUZZ_CIBLES="json config" runs only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDES=${FUZZ_SECONDS:-60}
BUILD=${FUZZ_BUILD:-build-fuzz}
CIBLES=${FUZZ_CIBLES:-$(sed -n '/^set(KORVEL_CIBLES_FUZZ$/,/^)$/p' fuzz/CMakeLists.txt | sed '1d;$d')}

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVEL_FUZZ=ON -DKORVEL_TESTS=OFF -DKORVEL_BENCH=OFF >/dev/null
# shellcheck disable=SC2046
nice cmake --build "$BUILD" --target $(printf 'korvel_fuzz_%s ' $CIBLES)

echecs=()
for c in $CIBLES; do
  dictionnaire=fuzz/json.dict
  [[ -f fuzz/$c.dict ]] && dictionnaire=fuzz/$c.dict
  travail=$BUILD/corpus/$c
  trouvailles=$BUILD/trouvailles/$c
  mkdir -p "$travail" "$trouvailles"
  # New inputs go to the first folder, out of the repository.
  dossiers=("$travail" "fuzz/corpus/$c")
  [[ -d fuzz/reproducteurs/$c ]] && dossiers+=("fuzz/reproducteurs/$c")
  journal=$BUILD/fuzz-$c.log
  if nice "$BUILD/korvel_fuzz_$c" -max_total_time="$SECONDES" -timeout=10 -rss_limit_mb=2048 \
      -dict="$dictionnaire" -artifact_prefix="$trouvailles/" -print_final_stats=1 \
      "${dossiers[@]}" >"$journal" 2>&1; then
    resultat=ok
  else
    resultat="FOUND SOMETHING (see $journal)"
    echecs+=("$c")
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -1)
  printf '%-22s %4ss %12s runs  %s\n' "$c" "$SECONDES" "${executions:-?}" "$resultat"
done

if [[ ${#echecs[@]} -gt 0 ]]; then
  echo "fuzzing found something in: ${echecs[*]}" >&2
  exit 1
fi
