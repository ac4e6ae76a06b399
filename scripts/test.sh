#!/usr/bin/env bash
# What CI runs, within its time on a 2-core machine:
# 1. One full build, sanitized: clang with Address- and UndefinedBehavior-
#    Sanitizer, libFuzzer's coverage in the program's code (-DKELMORA_FUZZ=ON)
#    and warnings as errors; every test runs in it, and its fuzz targets are
#    the ones fuzzed. Both builds compile each target's sources in batches
#    (the unity build, on by default).
# 2. The plain configuration with gcc, optimised, warnings as errors, only for
#    what it finds that the sanitized build does not: gcc's warnings that need
#    its optimiser, in the calculation libraries, and the benchmarks, which are
#    measured only in a plain build. (Developers build everything with gcc.)
# 3. Every fuzz target replays its seeds and is fuzzed for 10 s (longer by hand:
#    scripts/fuzz.sh).
# Window tests run on the offscreen platform.
#
#   scripts/test.sh                  everything, as CI
#   FUZZ_SECONDS=0 scripts/test.sh   the fuzz seeds replayed, no timed fuzzing
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
jobs="$(nproc)"
fuzz_seconds="${FUZZ_SECONDS:-10}"
sanitized="$root/build/sanitized"
started=$SECONDS
step() { echo "== $1 ($((SECONDS - started)) s)"; }

step "sanitized build (clang)"
CC=clang CXX=clang++ cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKELMORA_FUZZ=ON -DKELMORA_WERROR=ON
cmake --build "$sanitized" -j "$jobs"
step "tests"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$sanitized" --output-on-failure -j "$jobs"

step "plain build (gcc): calculation libraries and benchmarks"
cmake -S "$root" -B "$root/build/plain" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMORA_WERROR=ON
cmake --build "$root/build/plain" --target kelmora_plain_check -j "$jobs"

step "fuzz targets"
"$root/scripts/fuzz.sh" -b "$sanitized" -t "$fuzz_seconds" -j "$jobs"
step "done"
