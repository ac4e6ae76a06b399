#!/usr/bin/env bash
# Sets up, builds and starts the program with its bundled catalogue.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build/release" --target kelmora
exec "$root/build/release/bin/kelmora" "$@"
