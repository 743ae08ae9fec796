#!/usr/bin/env bash
# play.sh and test.sh take their job count from HOUSE_JOBS, or one per processor without it, and
# refuse a value that is not a whole number. Both run in a stand-in project whose setup, format
# check, cmake, ctest, nproc and game are stubs that record how they were called.
# Usage: JobsTests.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

project="$work/project"
mkdir -p "$project/scripts" "$project/build/release/app" "$work/bin"
cp "$source_dir/play.sh" "$source_dir/test.sh" "$project/"
touch "$project/build/release/build.ninja"
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$1" && chmod +x "$1"; }
stub "$project/scripts/setup.sh" 'exit 0'
stub "$project/scripts/format.sh" 'echo "format HOUSE_JOBS=$HOUSE_JOBS" >>"$CALLS"'
stub "$project/build/release/app/game" 'exit 0'
stub "$work/bin/nproc" 'echo 7'
for tool in cmake ctest; do
    stub "$work/bin/$tool" "echo \"$tool \$*\" >>\"\$CALLS\""
done

# Runs SCRIPT with HOUSE_JOBS set to VALUE ("unset" for none); the calls land in $work/calls.
run() {
    local script="$1" value="$2"
    : >"$work/calls"
    if [ "$value" = unset ]; then
        (cd "$project" && env -u HOUSE_JOBS PATH="$work/bin:$PATH" CALLS="$work/calls" "./$script" \
            >"$work/out" 2>&1)
    else
        (cd "$project" && HOUSE_JOBS="$value" PATH="$work/bin:$PATH" CALLS="$work/calls" "./$script" \
            >"$work/out" 2>&1)
    fi
    rc=$?
}
called() { grep -qF -- "$1" "$work/calls" || fail "$2: no call with '$1' in: $(cat "$work/calls")"; }

while IFS='|' read -r script value jobs; do
    what="$script with HOUSE_JOBS=$value"
    run "$script" "$value"
    if [ "$jobs" = refused ]; then
        [ "$rc" -eq 2 ] || fail "$what exited $rc, not 2"
        grep -qF "HOUSE_JOBS must be a whole number from 1, not '$value'" "$work/out" || fail "$what: no message"
        [ ! -s "$work/calls" ] || fail "$what still ran: $(cat "$work/calls")"
        continue
    fi
    [ "$rc" -eq 0 ] || fail "$what exited $rc: $(cat "$work/out")"
    if [ "$script" = play.sh ]; then
        called "cmake --build $project/build/release -j $jobs --target game" "$what"
    else
        called "format HOUSE_JOBS=$jobs" "$what"
        called "cmake --build build/test -j $jobs" "$what"
        called "ctest --test-dir build/test --output-on-failure -j $jobs" "$what"
    fi
done <<LIST
play.sh|unset|7
play.sh|3|3
play.sh|0|refused
play.sh|four|refused
test.sh|unset|7
test.sh|2|2
test.sh|-1|refused
LIST
[ "$failed" -eq 0 ] && echo "PASS"
exit "$failed"
