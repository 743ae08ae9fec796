#!/usr/bin/env bash
# Sets up, builds the game (release) and runs its main job headless. Options go to the game:
# ./play.sh --help lists them.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOUSE_TESTS=OFF -DHOUSE_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target game >/dev/null
exec build/release/app/game "$@"
