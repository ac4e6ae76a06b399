#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, Address- and
# UndefinedBehaviorSanitizer), replays every seed folder, then fuzzes each
# target for a fixed time. Any finding (a crash, a sanitizer report, a broken
# property, a time-out) fails the script and leaves the input in
# build/fuzz/findings/<target>/; so does a target that leaves anything in its
# temporary folder (TMPDIR, a new empty one for each target).
#
#   scripts/fuzz.sh [-t SECONDS] [-j JOBS] [-b BUILD_DIR] [TARGET...]
#
# -t: seconds of fuzzing per target (default 30; 0 replays the seeds only)
# -j: targets fuzzed at the same time (default: the number of cores)
# TARGET: names as in tests/fuzz (default: all)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=30
jobs="$(nproc)"
build="$root/build/fuzz"
while getopts "t:j:b:" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    b) build="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Scratch files and fixture catalogues in memory: the catalogue's rewrite
# syncs its file, which on a busy disk can take longer than any input should.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# Qt's runtime folder, as a desktop session provides it: without one Qt makes
# its own in the temporary folder, where the check of each target's
# temporary folder would find it.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKELMORA_FUZZ=ON -DKELMORA_WERROR=ON >/dev/null
build_targets=(kelmora_fuzz)
if [ $# -gt 0 ]; then
  build_targets=()
  for name in "$@"; do build_targets+=("fuzz_$name"); done
fi
cmake --build "$build" --target "${build_targets[@]}" -j "$jobs"

mapfile -t targets < "$build/fuzz_targets.txt"
if [ $# -gt 0 ]; then
  wanted=" $* "
  picked=()
  for line in "${targets[@]}"; do
    name="${line%% *}"
    [[ "$wanted" == *" $name "* ]] && picked+=("$line")
  done
  targets=("${picked[@]}")
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets"; exit 1; }

logs="$build/logs"
mkdir -p "$logs"

# One target: replay its seeds, then fuzz in a work folder (new inputs go
# there, never into the repository's seed folder), both in a temporary folder
# of the target's own that they must leave empty.
run_target() {
  local name="$1" program="$2" seeds="$3"
  local work="$build/work/$name" findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  local log="$logs/$name.log" tmp
  tmp="$(mktemp -d)"
  if ! TMPDIR="$tmp" "$program" -runs=0 "$seeds"/* >"$log" 2>&1; then
    echo "FAIL $name: a seed input fails (see $log)"
    rm -rf "$tmp"
    return 1
  fi
  if [ "$seconds" -gt 0 ] &&
     ! TMPDIR="$tmp" "$program" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
         -artifact_prefix="$findings/" "$work" "$seeds" >>"$log" 2>&1; then
    echo "FAIL $name: finding in $findings (see $log)"
    rm -rf "$tmp"
    return 1
  fi
  if ! rmdir "$tmp" 2>/dev/null; then
    echo "FAIL $name: left in its temporary folder: $(ls -A "$tmp" | tr '\n' ' ')"
    rm -rf "$tmp"
    return 1
  fi
  local execs
  execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
  echo "ok   $name (${execs:-0} runs in ${seconds} s)"
}

failed=0
running=0
for line in "${targets[@]}"; do
  read -r name program seeds <<<"$line"
  run_target "$name" "$program" "$seeds" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
  for f in "$logs"/*.log; do
    grep -q -E 'ERROR: |runtime error|property broken|deadly signal' "$f" || continue
    echo "---- $f"; tail -n 40 "$f"
  done
  exit 1
fi
echo "fuzz: ${#targets[@]} targets passed"
