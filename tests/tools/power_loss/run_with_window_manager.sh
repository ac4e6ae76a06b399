#!/bin/sh
# Runs a window test as on a desktop: on its own virtual X server (xvfb-run)
# with the window manager openbox managing it, so that the activation moves
# between windows as a window manager moves it. Fails when either is missing:
# without them the test would prove nothing.
#
#     run_with_window_manager.sh <test program> [arguments]
#
# The server's screen is 1600 x 1200 unless KELMORA_X_SCREEN gives another
# (width x height x depth, as 1920x1080x24).
set -u
screen=${KELMORA_X_SCREEN:-1600x1200x24}
for tool in xvfb-run Xvfb xauth openbox; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed, which this test needs (scripts/setup.sh installs it)" >&2
        exit 1
    fi
done
exec xvfb-run -a -s "-screen 0 $screen" sh -c '
    ready=$(mktemp -u)
    # openbox runs its start-up command once it manages the screen.
    openbox --startup "touch $ready" &
    wm=$!
    waited=0
    while [ ! -e "$ready" ]; do
        if ! kill -0 "$wm" 2>/dev/null || [ "$waited" -ge 200 ]; then
            echo "openbox did not start on the X server" >&2
            exit 1
        fi
        sleep 0.05
        waited=$((waited + 1))
    done
    rm -f "$ready"
    "$@"
    rc=$?
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    exit "$rc"' sh "$@"
