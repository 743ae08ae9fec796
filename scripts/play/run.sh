#!/usr/bin/env bash
# Plays one player script of scripts/play as a test: the built game runs it with a fresh data
# folder and a frame bound, and the test passes when the game exits 0, the script finished, and
# each "# expect: TEXT" line of the script's header comment (its leading comment lines) matches a
# line of the output; "..." in TEXT stands for any text. "# frames: N" there sets the bound
# (default 20000; a script that ends with "quit" stops the run before it); "# debug" runs the game as
# a development build (--debug), for scripts that use the developer's buttons.
# A line "# restart" ends one run and starts the game again on the same data folder with the steps
# after it, as a player who quits and comes back; the comment lines right after it hold that run's
# own "# expect:" lines. Each run is checked as above; the frame bound and "# debug" hold for all.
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

# The runs: the script cut at its "# restart" lines, each part with the expects of its leading
# comment lines (the first part's are the header's).
parts=0
part=""
while IFS= read -r line || [ -n "$line" ]; do
    if [[ "$line" =~ ^#[[:space:]]*restart[[:space:]]*$ ]]; then
        parts=$((parts + 1))
        part="$work/part$parts.txt"
        : >"$part"
        continue
    fi
    if [ -z "$part" ]; then
        parts=1
        part="$work/part1.txt"
        : >"$part"
    fi
    printf '%s\n' "$line" >>"$part"
done <"$script"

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

for ((run = 1; run <= parts; run++)); do
    part="$work/part$run.txt"
    partExpects=()
    if [ "$run" -eq 1 ]; then
        partExpects=("${expects[@]}")
    else
        while IFS= read -r line; do
            [[ "$line" =~ ^[[:space:]]*$ ]] && continue
            [[ "$line" == "#"* ]] || break
            [[ "$line" =~ ^#[[:space:]]*expect:[[:space:]]*(.*[^[:space:]])[[:space:]]*$ ]] && partExpects+=("${BASH_REMATCH[1]}")
        done <"$part"
    fi
    [ "$parts" -gt 1 ] && label=" (run $run of $parts)" || label=""
    # A script without restarts plays as it is, so a failed step names its own line.
    [ "$parts" -eq 1 ] && part=$script
    "$game" --data "$work/data" --frames "$frames" "${debug[@]}" --script "$part" >"$work/out" 2>"$work/err"
    rc=$?
    grep -q "^Script: not finished" "$work/out" && fail "the script did not finish$label"
    [ "$rc" -eq 0 ] || fail "the game exited $rc$label"
    grep -qxF "Script: finished" "$work/out" || fail "the script did not finish$label"
    for expect in "${partExpects[@]}"; do
        found=0
        while IFS= read -r line; do
            if matches "$line" "$expect"; then
                found=1
                break
            fi
        done <"$work/out"
        [ "$found" -eq 1 ] || fail "no line matches '$expect'$label"
    done
    [ "$parts" -gt 1 ] && echo "Run $run of $parts:"
    grep -E '^((Bootstrap scene|Frames run|Game record|Tasks done|Log|Script):|Scene )' "$work/out"
done
echo "PASS [$name]"
