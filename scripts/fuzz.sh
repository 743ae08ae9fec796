#!/usr/bin/env bash
# Builds one fuzz target with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# in build/fuzz, and runs it:
#   scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]
# TARGET: data_tree, csv, stored_settings, asset_bundle, scene_file or json_mapping. Without SECONDS (or with 0)
# it runs a million inputs. The kept inputs in fuzz/corpus/TARGET seed the run; new inputs go to
# build/fuzz/corpus/TARGET and crashing ones to build/fuzz/crashes/TARGET/. Copy a crash into
# fuzz/corpus/TARGET once it is fixed, so ctest replays it. HOUSE_JOBS caps the build's jobs
# (default: one per processor).
set -euo pipefail

targets="data_tree csv stored_settings asset_bundle scene_file json_mapping"
target=${1:-}
if [[ -z "$target" || " $targets " != *" $target "* ]]; then
    echo "usage: $0 TARGET [SECONDS] [libFuzzer options...]   (TARGET: $targets)" >&2
    exit 2
fi
seconds=${2:-0}
shift $(($# < 2 ? $# : 2))

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if ! command -v clang++-14 >/dev/null || ! compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
    echo "Installing clang 14 and its fuzzer runtime..." >&2
    sudo=$([[ $(id -u) -eq 0 ]] && echo "" || echo sudo)
    $sudo apt-get install -y clang-14 libclang-rt-14-dev
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# clang 14 cannot emit the function sanitizer's data beside coverage sections in coroutine code
# ("Cannot represent a difference across sections"), so that one check is left out.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DHOUSE_TESTS=ON -DHOUSE_FUZZ=ON "${launcher[@]}" >/dev/null
jobs="${HOUSE_JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: HOUSE_JOBS must be a whole number from 1, not '$jobs'" >&2; exit 2; }
cmake --build build/fuzz -j "$jobs" --target "fuzz_$target"

corpus=build/fuzz/corpus/$target
crashes=build/fuzz/crashes/$target
mkdir -p "$corpus" "$crashes"
limit=(-runs=1000000)
[[ "$seconds" != 0 ]] && limit=(-max_total_time="$seconds")
exec "build/fuzz/fuzz/fuzz_$target" "${limit[@]}" -artifact_prefix="$crashes/" -print_final_stats=1 "$@" \
    "$corpus" "fuzz/corpus/$target"
