#!/usr/bin/env bash
# What CI runs. One full build, sanitized (Address- and UndefinedBehavior-
# Sanitizer, warnings as errors), with every test; the plain configuration
# builds only what finds something the sanitized build does not (the
# calculation libraries optimised, where gcc's optimiser-only warnings live,
# and the benchmarks); then the fuzz targets replay their seeds and fuzz for
# 30 s each. Window tests run on the offscreen platform.
#
#   scripts/test.sh          everything, as CI
#   FUZZ_SECONDS=0 scripts/test.sh   without the timed fuzzing (seed replay only)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
jobs="$(nproc)"
fuzz_seconds="${FUZZ_SECONDS:-30}"
started=$SECONDS
step() { echo "== $1 ($((SECONDS - started)) s)"; }

step "sanitized build"
cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELMORA_WERROR=ON \
  -DKELMORA_SANITIZE=ON
cmake --build "$root/build/asan" -j "$jobs"
step "tests"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"

step "plain build: calculation libraries and benchmarks"
cmake -S "$root" -B "$root/build/plain" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMORA_WERROR=ON
cmake --build "$root/build/plain" --target kelmora_plain_check -j "$jobs"

step "fuzz targets"
"$root/scripts/fuzz.sh" -t "$fuzz_seconds" -j "$jobs"
step "done"
