#!/usr/bin/env bash
# Kills the game with SIGKILL at many points of a player script and checks, after each kill, that
# the save survived: the game database holds the state of the last frame whose commit finished
# (or of the commit in flight when the kill came), a whole stored settings file is left when any
# was written (a frame that saved writes its own, "settings.json.N"; only the one of the frame in
# flight may be torn; tests/engine/settings checks that the newest whole one holds a finished
# frame's settings), and the next start on the same data folder opens the record and the settings
# without setting anything aside.
#
# The game writes a line to the file HOUSE_DB_COMMIT_LOG names before each commit (with a digest
# of the state table as it commits it) and after it; the check compares that digest with the
# database the kill left. The kills are spread evenly over most of the length of one whole run.
#
# Usage: scripts/killcheck.sh GAME_BINARY [KILLS (160)] [SCRIPT (scripts/play/all.txt)]
set -uo pipefail
game=$1
kills=${2:-160}
script=${3:-$(dirname "$0")/play/all.txt}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'scene CoverPage\nquit\n' >"$work/restart.txt"

# The state table's digest the game writes in its commit log (64-bit FNV-1a over the rows in id
# order), and the check of one killed run against its log.
cat >"$work/check.py" <<'EOF'
import sqlite3, sys

def digest(path):
    h = 0xcbf29ce484222325
    con = sqlite3.connect(path)
    try:
        rows = con.execute("SELECT state_id, state_data, state_sync FROM state ORDER BY state_id").fetchall()
    finally:
        con.close()
    for i, d, s in rows:
        for part in ((i or "").encode(), b"\x1f", (d or "").encode(), b"\x1f", str(s or 0).encode(), b"\x1e"):
            for c in part:
                h ^= c
                h = (h * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h

db, log = sys.argv[1], sys.argv[2]
last = inflight = None
unknown = False
for line in open(log):
    f = line.split()
    if f[0] == "pending":
        inflight = f[2]
    elif f[0] == "now":
        unknown = True
    elif f[0] == "done":
        last = f[2] if len(f) > 2 else inflight
        inflight, unknown = None, False
if last is None:
    # No commit finished before the kill (one may have been in flight at start-up): no frame's
    # save can be lost yet; the restart below checks that the record opens.
    print("no commit finished yet")
    sys.exit(0)
got = digest(db)
if got == last:
    print("the last finished commit")
elif got == inflight:
    print("the commit in flight")
elif unknown:
    print("a change made outside a frame, in flight")
else:
    print("LOST: the database holds %s, the last finished commit %s" % (got, last))
    sys.exit(1)
EOF

# One whole run, for its length.
start=$(date +%s%N)
"$game" --data "$work/full" --frames 100000 --script "$script" >"$work/full.out" 2>&1 || {
    echo "killcheck: the whole run failed"
    tail -n 20 "$work/full.out"
    exit 1
}
length=$((($(date +%s%N) - start) / 1000))
echo "killcheck: one run takes $((length / 1000)) ms; $kills kills"

failed=0
declare -A outcomes
for ((k = 1; k <= kills; ++k)); do
    data="$work/data"
    rm -rf "$data" "$work/commits.log"
    : >"$work/commits.log"
    HOUSE_DB_COMMIT_LOG="$work/commits.log" "$game" --data "$data" --frames 100000 --script "$script" \
        >"$work/run.out" 2>&1 &
    pid=$!
    # Over nine tenths of the run: a busy machine makes a run's length vary.
    delay=$((length * 9 * k / (10 * (kills + 1))))
    sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
    if kill -KILL "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null
    else
        wait "$pid" 2>/dev/null
        outcomes["the run had ended"]=$((${outcomes["the run had ended"]:-0} + 1))
        continue
    fi
    if [ ! -f "$data/DB/game.db" ]; then
        outcomes["killed before the database was placed"]=$((${outcomes["killed before the database was placed"]:-0} + 1))
        continue
    fi
    # Read from a copy of the files the kill left, so the next start meets them as they are.
    rm -rf "$work/probe" && mkdir "$work/probe"
    cp "$data/DB/game.db" "$work/probe/" && { [ ! -f "$data/DB/game.db-wal" ] || cp "$data/DB/game.db-wal" "$work/probe/"; }
    if ! outcome=$(python3 "$work/check.py" "$work/probe/game.db" "$work/commits.log" 2>&1); then
        echo "FAIL kill $k after ${delay} us: $outcome"
        failed=$((failed + 1))
        continue
    fi
    outcomes["$outcome"]=$((${outcomes["$outcome"]:-0} + 1))
    if ! python3 - "$data" <<'EOF2'; then
import glob, json, re, sys
files = [f for f in glob.glob(sys.argv[1] + "/settings.json*") if re.search(r"settings\.json(\.[0-9]+)?$", f)]
def whole(f):
    try:
        return isinstance(json.load(open(f))["entries"], dict)
    except Exception:
        return False
sys.exit(0 if not files or any(whole(f) for f in files) else 1)
EOF2
        echo "FAIL kill $k after ${delay} us: no settings file is whole"
        failed=$((failed + 1))
        continue
    fi
    # The next start on the same folder opens the record.
    if ! "$game" --data "$data" --frames 600 --script "$work/restart.txt" >"$work/restart.out" 2>&1 ||
        ! grep -q '^Game record: ' "$work/restart.out" ||
        grep -q 'kept it aside\|is damaged\|could not be folded\|is corrupt or truncated' "$work/restart.out"; then
        echo "FAIL kill $k after ${delay} us: the next start did not open the record"
        tail -n 20 "$work/restart.out"
        failed=$((failed + 1))
    fi
done
for outcome in "${!outcomes[@]}"; do
    echo "  ${outcomes[$outcome]} x $outcome"
done
if [ "$failed" -gt 0 ]; then
    echo "killcheck: FAILED, $failed of $kills kills lost a save or a start"
    exit 1
fi
echo "killcheck: passed, $kills kills"
