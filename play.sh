#!/usr/bin/env bash
# Sets up, builds the game (release) and runs its main job headless. Options go to the game:
# ./play.sh --help lists them. Relative paths in them, and the default data folder ./data, are
# taken from the folder it is run in. HOUSE_JOBS caps the build's jobs (default: one per processor).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
build="$root/build/release"
jobs="${HOUSE_JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "play: HOUSE_JOBS must be a whole number from 1, not '$jobs'" >&2; exit 2; }
"$root/scripts/setup.sh"

# The first run configures the build tree; later runs leave that to the build, which configures
# again when a CMake file changed.
if [ ! -f "$build/build.ninja" ]; then
    echo "play: configuring the release build in $build"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOUSE_TESTS=OFF -DHOUSE_BENCH=OFF
fi

# Shows the build's progress ("[done/total] step") on one line that it rewrites on a terminal,
# and every other line (compiler messages) in full. An up-to-date build prints nothing.
show_build() {
    local line shown=0 width
    width=$(tput cols 2>/dev/null || echo 80)
    while IFS= read -r line; do
        case "$line" in
        # The build-info step runs at every build and writes only when the revision changed.
        "ninja: no work to do." | *"Re-checking globbed directories"* | *"Writing the build-info file"*) continue ;;
        esac
        if [ "$shown" -eq 0 ]; then
            echo "play: building the game in $build"
            shown=1
        fi
        if [[ -t 1 && "$line" == \[*/*\]* ]]; then
            printf '\r\033[K%s' "${line:0:$((width - 1))}"
            shown=2
        else
            [ "$shown" -eq 2 ] && printf '\r\033[K'
            printf '%s\n' "$line"
            shown=1
        fi
    done
    [ "$shown" -eq 2 ] && printf '\n'
    return 0
}

cmake --build "$build" -j "$jobs" --target game 2>&1 | show_build
exec "$build/app/game" "$@"
