#!/bin/sh
# Runs a fuzz target over its seeds with the temporary folder (TMPDIR) a new
# empty folder of its own, and fails when the run fails or leaves anything in
# that folder: what a target makes there (its catalogue copy, its scratch
# files) must go when its process ends, or every run, and every libFuzzer
# job, leaves another folder in the system's temporary folder.
#
#     leaves_no_files.sh replay <program> <seed folder>
#     leaves_no_files.sh libfuzzer <program> <seed folder>
#
# "replay" runs a target linked with the seed driver of the ordinary builds;
# "libfuzzer" runs a libFuzzer program with -runs=0 over a work folder and the
# seeds, which ends as -runs and -max_total_time end, through exit(). Qt's
# runtime folder (XDG_RUNTIME_DIR, which a desktop session provides) is given
# outside the temporary folder: without one Qt makes its own there, kept on
# purpose for the user's next program.
set -u
if [ $# -ne 3 ]; then
    echo "usage: $0 replay|libfuzzer <program> <seed folder>" >&2
    exit 2
fi
mode=$1
program=$2
seeds=$3
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp" "$scratch/work" "$scratch/runtime" || exit 1
chmod 700 "$scratch/runtime" || exit 1
case $mode in
replay)
    TMPDIR=$scratch/tmp XDG_RUNTIME_DIR=$scratch/runtime "$program" "$seeds"
    ;;
libfuzzer)
    # Leak checking as CI runs the sanitized tests (scripts/test.sh), unless
    # the caller sets it: at its end LeakSanitizer reports fontconfig's memory
    # in any window target. An artifact goes to the work folder, not into the
    # folder the test runs in.
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} TMPDIR=$scratch/tmp \
        XDG_RUNTIME_DIR=$scratch/runtime "$program" -runs=0 \
        -artifact_prefix="$scratch/work/" "$scratch/work" "$seeds"
    ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
rc=$?
if [ "$rc" -ne 0 ]; then
    echo "$program failed (exit status $rc)" >&2
    exit 1
fi
if [ -n "$(ls -A "$scratch/tmp")" ]; then
    echo "$program left this in its temporary folder:" >&2
    ls -lA "$scratch/tmp" >&2
    exit 1
fi
echo "nothing left in the temporary folder"
