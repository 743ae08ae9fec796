#!/usr/bin/env bash
# Prints the leaf libraries from the bottom up, in the order the build declares them, each with its
# direct DEPS. A leaf links only leaves printed above it. Read from the build itself: this configures
# a small build dir (nothing is compiled) and prints the Floors.txt that cmake/House.cmake writes.
#   scripts/floors.sh                 build dir build/floors
#   FLOORS_DIR=path scripts/floors.sh
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${FLOORS_DIR:-build/floors}"

if ! log=$(cmake -S . -B "${dir}" -G Ninja -DHOUSE_TESTS=OFF -DHOUSE_BENCH=OFF 2>&1); then
    printf '%s\n' "${log}" >&2
    echo "floors: configuring ${dir} failed" >&2
    exit 1
fi

awk -F': *' '
    NR == FNR { if (length($1) > width) width = length($1); next }
    FNR == 1 { printf "%5s  %-*s  %s\n", "", width, "leaf", "direct DEPS" }
    {
        deps = $2 == "" ? "-" : $2
        gsub(/ +/, ", ", deps)
        printf "%5d  %-*s  %s\n", FNR, width, $1, deps
    }' "${dir}/Floors.txt" "${dir}/Floors.txt"
