#!/usr/bin/env bash
# Sets up, checks the sources' formatting, builds every test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them with ctest. Exits non-zero on any failure, an
# unformatted file included (the tests still run, so one run shows both). HOUSE_JOBS caps the
# jobs of the build, the format check and ctest (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")"
jobs="${HOUSE_JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "test: HOUSE_JOBS must be a whole number from 1, not '$jobs'" >&2; exit 2; }
export HOUSE_JOBS="$jobs"
./scripts/setup.sh

formatted=0
./scripts/format.sh --check || formatted=1

# Line tables (-g1) are what the sanitizers' reports name functions and lines from. The leaves are
# shared libraries here, so each library's instrumented code is on disk once, not in every test and
# bench program that links it.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHOUSE_SANITIZE=ON -DHOUSE_TESTS=ON \
    -DHOUSE_BENCH=ON -DHOUSE_SHARED_LIBS=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" >/dev/null
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 300
exit "$formatted"
