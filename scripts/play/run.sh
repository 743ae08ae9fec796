#!/usr/bin/env bash
# Plays one player script of scripts/play as a test: the built game runs it with a fresh data
# folder and a frame bound, and the test passes when the game exits 0, the script finished, and
# each "# expect: TEXT" line of the script's header comment (its leading comment lines) matches a
# line of the output; "..." in TEXT stands for any text. "# frames: N" there sets the bound
# (default 20000; a script that ends with "quit" stops the run before it); "# debug" runs the game as
# a development build (--debug), for scripts that use the developer's buttons.
# Usage: scripts/play/run.sh GAME_BINARY SCRIPT
set -uo pipefail
game=$1
script=$2
name=$(basename "$script" .txt)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[ -f "$script" ] || { echo "FAIL [$name]: no script $script"; exit 1; }

expects=()
frames=20000
debug=()
while IFS= read -r line; do
    [[ "$line" =~ ^[[:space:]]*$ ]] && continue
    [[ "$line" == "#"* ]] || break
    [[ "$line" =~ ^#[[:space:]]*expect:[[:space:]]*(.*[^[:space:]])[[:space:]]*$ ]] && expects+=("${BASH_REMATCH[1]}")
    [[ "$line" =~ ^#[[:space:]]*frames:[[:space:]]*([0-9]+)[[:space:]]*$ ]] && frames=${BASH_REMATCH[1]}
    [[ "$line" =~ ^#[[:space:]]*debug[[:space:]]*$ ]] && debug=(--debug)
done <"$script"

"$game" --data "$work/data" --frames "$frames" "${debug[@]}" --script "$script" >"$work/out" 2>"$work/err"
rc=$?

fail() {
    echo "FAIL [$name]: $*"
    echo "--- output"
    cat "$work/out"
    echo "--- log (last 40 lines)"
    tail -n 40 "$work/err"
    exit 1
}

# Whether the line holds the pieces of the pattern between its "..." in order.
matches() {
    local rest=$1 pattern=$2 piece
    while :; do
        piece=${pattern%%...*}
        if [ -n "$piece" ]; then
            case "$rest" in
            *"$piece"*) rest=${rest#*"$piece"} ;;
            *) return 1 ;;
            esac
        fi
        [[ "$pattern" == *...* ]] || return 0
        pattern=${pattern#*...}
    done
}

grep -q "^Script: not finished" "$work/out" && fail "the script did not finish"
[ "$rc" -eq 0 ] || fail "the game exited $rc"
grep -qxF "Script: finished" "$work/out" || fail "the script did not finish"
for expect in "${expects[@]}"; do
    found=0
    while IFS= read -r line; do
        if matches "$line" "$expect"; then
            found=1
            break
        fi
    done <"$work/out"
    [ "$found" -eq 1 ] || fail "no line matches '$expect'"
done
echo "PASS [$name]"
grep -E '^((Bootstrap scene|Frames run|Game record|Log|Script):|Scene )' "$work/out"
