#!/usr/bin/env bash
# The game's main job run as a player runs it: exit codes, where the data lands, what it prints,
# and play.sh's handling of paths and build output.
# Usage: MainJobTests.sh CASE GAME_BINARY SOURCE_DIR BUILT_ASSETS_DIR
set -uo pipefail
case_name=$1
game=$(realpath "$2")
source_dir=$3
built_assets=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL [$case_name]: $*"
    for f in "$work"/*.out "$work"/*.err; do
        [ -f "$f" ] && { echo "--- $f"; tail -n 40 "$f"; }
    done
    exit 1
}

# run NAME ARGS...: runs the game with ARGS, output in $work/NAME.out and .err, exit code in $rc;
# through the command in $as_user when it is set.
as_user=()
run() {
    local name=$1
    shift
    "${as_user[@]}" "$game" "$@" >"$work/$name.out" 2>"$work/$name.err"
    rc=$?
}

# Fresh copies of the shipped files ($work/assets, for --assets) and of what the build makes
# beside them ($work/built, for --built-assets), to alter for a run.
copy_assets() {
    rm -rf "$work/assets" "$work/built"
    cp -r "$source_dir/assets" "$work/assets"
    cp -r "$built_assets" "$work/built"
}

# The start-up reads its files beside the frame loop, so how many frames it takes varies: the runs
# wait for the scene they need with a script, and the frame limit only bounds a run that hangs.
cap=20000
printf 'scene CoverPage\nquit\n' >"$work/to_cover.txt"

expect_text() { grep -qF -- "$2" "$work/$1" || fail "$1 lacks '$2'"; }
expect_no_text() { ! grep -qF -- "$2" "$work/$1" || fail "$1 shows '$2'"; }

case "$case_name" in
normal_run)
    run ok --data "$work/data" --frames $cap --script "$work/to_cover.txt"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    [ -f "$work/data/DB/game.db" ] || fail "no database in the data folder"
    expect_text ok.out "Start-up: IoC services ready at frame"
    expect_no_text ok.err "resource configuration"
    # A run that ends while the asset bundles load (frames 5 to 13 of the start-up) leaves nothing
    # behind: a sanitizer build fails the exit on a leak.
    run midload --data "$work/midload" --frames 9
    [ "$rc" -eq 0 ] || fail "a quit during the bundle loading exited $rc"
    expect_text midload.out "Start-up: not finished within the frames run"
    expect_no_text midload.err "LeakSanitizer"
    # One frame, before the application object's scene: unfinished too, by the same rule.
    run first_frame --data "$work/first_frame" --frames 1
    [ "$rc" -eq 0 ] || fail "a run of one frame exited $rc"
    expect_text first_frame.out "Start-up: not finished within the frames run"
    # The HTTP and TLS libraries are the web module's, loaded on the first exchange: a start on
    # local data does not load them.
    if ldd "$game" | grep -E 'httplib|libssl|libcrypto'; then
        fail "the game program links the HTTP or TLS libraries itself"
    fi
    ;;

unusable_data_folder)
    # Each case fails for root too: a regular file stands where a folder must be.
    touch "$work/file"
    mkdir -p "$work/dbfile" && touch "$work/dbfile/DB"
    while IFS='|' read -r data expected stream; do
        run bad --data "$data" --frames $cap --script "$work/to_cover.txt"
        [ "$rc" -ne 0 ] || fail "--data $data exited 0"
        expect_text "bad.$stream" "$expected"
        expect_no_text bad.out "IoC services ready"
    done <<EOF
$work/file/data|cannot create the data folder|err
$work/dbfile|module GameDbInitializer failed to initialise|out
$work/dbfile|IGameDB is not bound|out
EOF
    ;;

log_filter)
    run quiet --data "$work/data" --frames $cap --script "$work/to_cover.txt"
    run verbose --data "$work/data" --frames $cap --script "$work/to_cover.txt" --verbose
    # Milestones in both, detail lines only with --verbose.
    for name in quiet verbose; do
        expect_text "$name.out" "GameApplication succesfully finished Init!"
        expect_text "$name.out" "Start-up: IoC services ready"
    done
    expect_no_text quiet.out "starting task"
    expect_text verbose.out "starting task"
    # The application object's modal stack and general dialog serve their interfaces.
    expect_text verbose.out "done preparing service IModalityManager: Done; provider is: ModalityManager"
    expect_text verbose.out "done preparing service IGeneralDialogService: Done; provider is: GeneralDialogService"
    ;;

back_key_script)
    # The cover page opens after the start-up; the back key there quits by the default action.
    printf 'scene CoverPage\nkey escape\n' >"$work/back.txt"
    run back --data "$work/data" --frames $cap --script "$work/back.txt"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    expect_text back.out "active scene: CoverPage"
    grep -A1 -F "GameApplication succesfully finished Init!" "$work/back.out" | grep -qF -- \
        "---- START FIRST SCENE: [CoverPage<CoverPage>]" || fail "the first scene does not follow the start-up"
    frames=$(sed -n 's/^Frames run: \([0-9]*\).*/\1/p' "$work/back.out")
    [ -n "$frames" ] && [ "$frames" -lt $cap ] || fail "the back key did not quit (frames run: $frames)"
    run missing --data "$work/data" --script "$work/none.txt"
    [ "$rc" -ne 0 ] || fail "a missing script exited 0"
    ;;

start_button_script)
    # The cover page shows its localized title; a tap on its start button leaves for the map
    # through the empty scene.
    printf 'scene CoverPage\ntap 540 660\nscene Map\nquit\n' >"$work/start.txt"
    run start --data "$work/data" --frames $cap --script "$work/start.txt" --verbose
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    cat "$work/start.out" "$work/start.err" | grep -qF "EnterScene is Map" || fail "the tap did not enter the map"
    expect_text start.out "active scene: Map"
    run cover --data "$work/data" --frames $cap --script "$work/to_cover.txt" --verbose
    expect_text cover.out "active scene: CoverPage"
    ;;

script_miss)
    # A tap on an object that is not there fails the run at once, at its line; the summary still
    # reads the record.
    printf 'scene CoverPage\ntap @Nowhere\nquit\n' >"$work/miss.txt"
    run miss --data "$work/data" --frames $cap --script "$work/miss.txt"
    [ "$rc" -eq 1 ] || fail "a missed tap exited $rc"
    expect_text miss.out "Script: FAILED at $work/miss.txt:2: tap @Nowhere: no active object named 'Nowhere'"
    expect_text miss.out "Game record: CupidLevel 1, CupidExp 0, missions ["
    expect_text miss.err "Script failed at $work/miss.txt:2"
    # A run that ends before the script's last step did not play it.
    run short --data "$work/short" --frames 5 --script "$work/to_cover.txt"
    [ "$rc" -eq 1 ] || fail "a script cut short by the frame bound exited $rc"
    expect_text short.out "Script: not finished within the frames run, at $work/to_cover.txt:1"
    # An assets folder that is not there is named as missing.
    run noassets --data "$work/noassets" --assets "$work/nonexistent" --frames 5
    [ "$rc" -eq 1 ] || fail "a missing assets folder exited $rc"
    expect_text noassets.err "game: the assets folder $work/nonexistent is missing"
    # The runner of scripts/play wants exit 0, the script's end and its expected lines.
    runner="$source_dir/scripts/play/run.sh"
    while IFS='|' read -r body expected; do
        printf '%b' "$body" >"$work/case.txt"
        bash "$runner" "$game" "$work/case.txt" >"$work/runner.out" 2>&1
        [ $? -ne 0 ] || fail "the runner passed: $body"
        expect_text runner.out "$expected"
    done <<EOF
# expect: Bootstrap scene: ... active scene: Map\nscene CoverPage\nquit\n|no line matches 'Bootstrap scene: ... active scene: Map'
scene CoverPage\nwaitfor @Nowhere 3\nquit\n|the game exited 1
# frames: 5\nscene CoverPage\n|the script did not finish
EOF
    printf '# expect: Bootstrap scene: ... active scene: CoverPage\n\n# expect: Game record: ... missions [-, -, -]\nscene CoverPage\nquit\n' >"$work/case.txt"
    bash "$runner" "$game" "$work/case.txt" >"$work/runner.out" 2>&1 || fail "the runner failed a good script"
    ;;

broken_scene_file)
    # The map's scene file cut in half: the start button's load fails, naming the file, and so
    # does the run.
    copy_assets
    head -c 20000 "$source_dir/assets/Scenes/Map.json" >"$work/assets/Scenes/Map.json"
    printf 'scene CoverPage\nwaitfor @StartButton 60\ntap @StartButton\nwait 300\nquit\n' >"$work/to_map.txt"
    run broken --data "$work/data" --assets "$work/assets" --frames $cap --script "$work/to_map.txt"
    [ "$rc" -eq 1 ] || fail "a run whose map could not be loaded exited $rc"
    expect_text broken.err "Scene 'Map' couldn't be loaded: its file $work/assets/Scenes/Map.json is not valid JSON"
    expect_text broken.out "Scene load: FAILED, Map: its file $work/assets/Scenes/Map.json is not valid JSON"
    expect_text broken.out "Script: finished"
    ;;

full_disk)
    # The database is in place from an earlier start; now no file may grow past 32 KB (the
    # size of the write-ahead log's index), so the log fills after a few commits and every
    # write after that fails, as on a disk that is full. The map's first mission is such a
    # write: the run says so and fails.
    mkdir -p "$work/data/DB"
    cp "$built_assets/DB/game.db" "$work/data/DB/game.db"
    (
        trap '' XFSZ
        ulimit -f 32
        run full --data "$work/data" --frames $cap --script "$source_dir/scripts/play/map.txt"
        echo "$rc" >"$work/full.rc"
    )
    [ "$(cat "$work/full.rc")" -eq 1 ] || fail "a run whose writes failed exited $(cat "$work/full.rc")"
    expect_text full.err "GameDB Failed to perform query 3 times. Canceling query."
    expect_text full.out "Saving: FAILED, the database gave up "
    expect_text full.out "Script: finished"
    ;;

damaged_shipped_database)
    copy_assets
    head -c 8192 /dev/zero | tr '\0' 'x' >"$work/built/DB/game.db"
    # Start after start the damaged copy is refused, and nothing in the data folder moves.
    for start in 1 2; do
        run damaged --data "$work/data" --built-assets "$work/built" --frames $cap --script "$work/to_cover.txt"
        [ "$rc" -ne 0 ] || fail "start $start exited 0"
        expect_text damaged.out "module GameDbInitializer failed to initialise: GameDB the shipped database $work/built/DB/game.db is damaged (file is not a database)"
        expect_no_text damaged.out "IoC services ready"
    done
    [ -z "$(ls -A "$work/data/DB" 2>/dev/null)" ] || fail "the failed starts left $(ls -A "$work/data/DB")"
    # An empty file is no database either.
    : >"$work/built/DB/game.db"
    run empty --data "$work/data" --built-assets "$work/built" --frames $cap --script "$work/to_cover.txt"
    [ "$rc" -ne 0 ] || fail "the start with an empty shipped database exited 0"
    expect_text empty.out "module GameDbInitializer failed to initialise: GameDB the shipped database $work/built/DB/game.db is damaged (file is empty)"
    [ -z "$(ls -A "$work/data/DB" 2>/dev/null)" ] || fail "the failed start left $(ls -A "$work/data/DB")"
    head -c 8192 /dev/zero | tr '\0' 'x' >"$work/built/DB/game.db"
    # A sound file from an earlier start is used as it is.
    run first --data "$work/player" --frames $cap --script "$work/to_cover.txt"
    run later --data "$work/player" --built-assets "$work/built" --frames $cap --script "$work/to_cover.txt"
    [ "$rc" -eq 0 ] || fail "the player's sound database with a damaged shipped one exited $rc"
    expect_text later.err "GameDB the shipped database $work/built/DB/game.db is damaged and is not used"
    [ "$(ls -A "$work/player/DB")" = game.db ] || fail "the data folder holds $(ls -A "$work/player/DB")"
    ;;

read_only_database)
    run first --data "$work/data" --frames $cap --script "$work/to_cover.txt"
    chmod 444 "$work/data/DB/game.db"
    if [ "$(id -u)" -eq 0 ]; then
        # Root writes any file, so the game runs as nobody, who owns the data folder.
        command -v setpriv >/dev/null || { echo "SKIP [$case_name]: root without setpriv"; exit 0; }
        chmod 755 "$work"
        chown -R nobody "$work/data"
        as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
    fi
    run readonly --data "$work/data" --frames $cap --script "$work/to_cover.txt"
    [ "$rc" -ne 0 ] || fail "a read-only database exited 0"
    expect_text readonly.out "module GameDbInitializer failed to initialise: GameDB the database $work/data/DB/game.db cannot be written: attempt to write a readonly database"
    expect_no_text readonly.out "IoC services ready"
    writes=$(grep -c "attempt to write a readonly database" "$work/readonly.err")
    [ "$writes" -le 2 ] || fail "$writes failed writes logged: the start went on with the read-only file"
    ;;

empty_application_template)
    copy_assets
    : >"$work/assets/Resources/Framework/Vostrel_Application.prefab"
    run empty --data "$work/data" --assets "$work/assets" --frames 300
    [ "$rc" -ne 0 ] || fail "exit code 0"
    expect_text empty.out "the application object has no IocRoot module, so the start-up cannot finish (its template Vostrel_Application is missing, unreadable or holds none)"
    expect_text empty.out "Game record: none"
    expect_no_text empty.out "not finished within the frames run"
    ;;

damaged_cupid_table)
    # A gift rate table with a count out of range and a rate left out is read with their defaults,
    # each told in one warning naming the table and the member, and the map opens as ever.
    copy_assets
    table="$work/assets/Resources/cupid_unlock_rate_pool.json"
    python3 - "$table" <<'PY' || fail "the table could not be damaged"
import json, sys
table = json.load(open(sys.argv[1]))
table["unlock_rate"][1]["count"] = -3
del table["other_rate"]["du_rate"]
json.dump(table, open(sys.argv[1], "w"), indent=2)
PY
    printf 'scene CoverPage\ntap 540 660\nscene Map\nquit\n' >"$work/to_map.txt"
    run damaged --data "$work/data" --assets "$work/assets" --frames $cap --script "$work/to_map.txt"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    expect_text damaged.err "Warning: CupidLevelControl.LoadConfig: cupid_unlock_rate_pool: unlock_rate[1].count: -3 is out of range (wanted: 0 to 100); default kept"
    expect_text damaged.err "Warning: CupidLevelControl.LoadConfig: cupid_unlock_rate_pool: other_rate.du_rate: missing; default kept"
    expect_text damaged.out "active scene: Map"
    ;;

deep_json_table)
    # A 50,000-deep value planted in a shipped table is refused with a log line, and the run ends
    # with its summary instead of a crash. The start cannot do without the resource configuration.
    while IFS='|' read -r option folder file key summary; do
        copy_assets
        target="$work/$folder/$file"
        awk -v key="\"$key\":" -v n=50000 '
            !done && index($0, key) {
                open = "["; while (length(open) < n) open = open open
                shut = "]"; while (length(shut) < n) shut = shut shut
                sub(/: *[^,]*,/, ": " substr(open, 1, n) substr(shut, 1, n) ",")
                done = 1
            }
            { print }' "$target" >"$target.new" && mv "$target.new" "$target"
        grep -qF "\"$key\": [[[[[[[[" "$target" || fail "no deep value planted in $file"
        run deep --data "$work/data-$key" "$option" "$work/$folder" --frames $cap --script "$work/to_cover.txt"
        [ "$rc" -lt 128 ] || fail "$file: the game crashed (exit $rc)"
        expect_text deep.err "JSON: the text nests deeper than 512 levels and is not read"
        expect_text deep.out "$summary"
    done <<EOF
--assets|assets|StreamingAssets/DateGameZelLevels.json|sceneLevel|Start-up: IoC services ready
--built-assets|built|StreamingAssets/_resources/google/config/resource_config.json|Location|the resource configuration file://$work/built/StreamingAssets/_resources/google/config/resource_config.json is not a resource configuration
EOF
    ;;

play_script)
    # play.sh in a stand-in project: setup and cmake are stubs, the game is the built one. The
    # stub cmake prints what a build prints, taken from $BUILD_OUTPUT.
    project="$work/project"
    mkdir -p "$project/scripts" "$project/build/release/app" "$work/bin" "$work/caller"
    cp "$source_dir/play.sh" "$project/play.sh"
    printf '#!/bin/sh\nexit 0\n' >"$project/scripts/setup.sh"
    printf '#!/bin/sh\nprintf "%%b" "$BUILD_OUTPUT"\n' >"$work/bin/cmake"
    chmod +x "$project/scripts/setup.sh" "$work/bin/cmake"
    touch "$project/build/release/build.ninja"
    ln -s "$game" "$project/build/release/app/game"

    up_to_date='[0/2] Re-checking globbed directories...\nninja: no work to do.\n'
    building='[0/2] Re-checking globbed directories...\n[1/2] Building CXX object a.o\n[2/2] Linking CXX executable app/game\n'
    (cd "$work/caller" && PATH="$work/bin:$PATH" BUILD_OUTPUT=$up_to_date ../project/play.sh --data rel \
        --screenshot shot.png --frames $cap --script "$work/to_cover.txt" >"$work/play.out" 2>"$work/play.err")
    [ $? -eq 0 ] || fail "play.sh exited non-zero"
    [ -f "$work/caller/rel/DB/game.db" ] || fail "relative --data did not land in the caller's folder"
    [ -f "$work/caller/shot.png" ] || fail "relative --screenshot did not land in the caller's folder"
    [ ! -e "$project/rel" ] || fail "relative --data landed in the project folder"
    expect_text play.out "active scene: CoverPage"
    expect_no_text play.out "ninja"
    expect_no_text play.out "play: building"

    (cd "$work/caller" && PATH="$work/bin:$PATH" BUILD_OUTPUT=$building ../project/play.sh --data rel \
        --frames 1 >"$work/build.out" 2>"$work/build.err")
    expect_text build.out "play: building the game"
    expect_text build.out "[2/2] Linking CXX executable app/game"
    expect_no_text build.out "Re-checking globbed directories"

    # The shipped player scripts play from the project folder as the README shows.
    cp -r "$source_dir/scripts/play" "$project/scripts/play"
    (cd "$project" && PATH="$work/bin:$PATH" BUILD_OUTPUT=$up_to_date ./play.sh --data "$work/shipped" \
        --frames $cap --script scripts/play/cover.txt >"$work/shipped.out" 2>"$work/shipped.err")
    [ $? -eq 0 ] || fail "play.sh --script scripts/play/cover.txt exited non-zero"
    expect_text shipped.out "Script: finished"
    ;;

*)
    fail "unknown case"
    ;;
esac
echo "PASS [$case_name]"
