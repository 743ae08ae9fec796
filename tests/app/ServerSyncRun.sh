#!/usr/bin/env bash
# The game's main job against the loopback game server started as a program: with --server the
# job logs in, downloads, and uploads while it runs, and the server prints one line per request.
# Usage: ServerSyncRun.sh GAME_BINARY LOOPBACK_BINARY BUILT_ASSETS_DIR
set -uo pipefail
game=$(realpath "$1")
loopback=$(realpath "$2")
built_assets=$3
work=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out "$work"/*.err; do
        [ -f "$f" ] && { echo "--- $f"; tail -n 40 "$f"; }
    done
    exit 1
}

# A free port: the server is asked for one and told it again, so the game gets an address known
# before it starts.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
"$loopback" --port "$port" >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
for _ in $(seq 1 100); do
    grep -q "Listening on" "$work/server.out" && break
    sleep 0.1
done
grep -q "Listening on http://127.0.0.1:$port/" "$work/server.out" || fail "the server did not start on port $port"

# Seven seconds of game time after the cover page: the first upload comes five seconds after the
# download.
printf 'scene CoverPage\nwait 420\nquit\n' >"$work/script.txt"
"$game" --data "$work/data" --frames 20000 --script "$work/script.txt" --built-assets "$built_assets" \
    --server "http://127.0.0.1:$port/" --verbose >"$work/game.out" 2>"$work/game.err"
rc=$?
[ "$rc" -eq 0 ] || fail "the game exited $rc"

grep -qx "POST /players/login" "$work/server.out" || fail "no log-in reached the server"
grep -qx "GET /players/1" "$work/server.out" || fail "no download reached the server"
grep -qx "POST /players/1" "$work/server.out" || fail "no upload reached the server"
grep -qF "Sending event OnModelSyncCompleted" "$work/game.out" || fail "the download was not applied"
! grep -qF "ModelSync - Timing out" "$work/game.out" || fail "the start-up timed out"
# Start-up went on after the download: the start chain's end comes after it.
synced=$(grep -nF "Sending event OnModelSyncCompleted" "$work/game.out" | head -1 | cut -d: -f1)
ready=$(grep -nF "MIRL Initialisation is done" "$work/game.out" | head -1 | cut -d: -f1)
[ -n "$ready" ] && [ "$synced" -lt "$ready" ] || fail "the start chain did not end after the download"
token=$(grep -o '"token":"[^"]*"' "$work/game.out" | grep -v '\*\*\*' | head -1)
[ -z "$token" ] || fail "the token was logged: $token"

# Online, offline, online again: a dress-up visit made while the server is away stays on the
# device when the game comes back to the server, and goes up to it. The run above was the first
# online one; its data folder plays on.
dead_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
scripts=$(dirname "$(realpath "$0")")/../../scripts/play
"$game" --data "$work/data" --frames 20000 --debug --script "$scripts/dressup.txt" --built-assets "$built_assets" \
    --server "http://127.0.0.1:$dead_port/" >"$work/offline.out" 2>"$work/offline.err" || fail "the offline run exited $?"
grep -q "^Script: finished" "$work/offline.out" || fail "the offline run did not finish its script"
grep -q "^Game record: .*DressUp 1$" "$work/offline.out" || fail "the offline run made no dress-up visit"
# Without --verbose, each failed request is still told once.
grep -q "^Warning: ConnectionHandler - request Login to http://127.0.0.1:$dead_port/players/login failed: " \
    "$work/offline.err" || fail "the failed log-in was not told"

"$game" --data "$work/data" --frames 20000 --script "$work/script.txt" --built-assets "$built_assets" \
    --server "http://127.0.0.1:$port/" >"$work/online.out" 2>"$work/online.err" || fail "the second online run exited $?"
grep -q "^Game record: .*DressUp 1$" "$work/online.out" || fail "the offline progress was lost on the device"
kill -TERM "$server_pid" && wait "$server_pid"
server_pid=
grep -q '^Player 1: .*"intKeyValueDic":{"DressUp":1' "$work/server.out" || fail "the offline progress did not reach the server"

grep -v "^Player " "$work/server.out"

# A server that holds every answer for 12 s: the frames go on beside the held log-in, the start-up
# goes on without the server after its time limit, and the run ends with the answer still held.
"$loopback" --port "$port" --stall 12 >"$work/slow.out" 2>"$work/slow.err" &
server_pid=$!
for _ in $(seq 1 100); do
    grep -q "Listening on" "$work/slow.out" && break
    sleep 0.1
done
"$game" --data "$work/slow-data" --frames 20000 --script "$work/script.txt" --built-assets "$built_assets" \
    --server "http://127.0.0.1:$port/" --verbose >"$work/slow-game.out" 2>"$work/slow-game.err" ||
    fail "the run against the slow server exited $?"
grep -q "^Script: finished" "$work/slow-game.out" || fail "the run against the slow server did not finish its script"
grep -qF "ModelSync - Timing out" "$work/slow-game.out" || fail "the start-up did not go on without the slow server"
grep -qx "POST /players/login" "$work/slow.out" || fail "no log-in reached the slow server"
! grep -qx "GET /players/1" "$work/slow.out" || fail "the held log-in was answered within the run"
echo "ok: log-in, download and upload reached the server, progress made offline is kept on both sides," \
    "and a slow server does not hold the game"
