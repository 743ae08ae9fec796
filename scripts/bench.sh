#!/usr/bin/env bash
# Builds the engine's bench programs in a release dir and prints one line per pair: the engine's
# figure, its plain baseline, and their ratio (medians of 5 repetitions, CPU time).
#   scripts/bench.sh              build dir build/rel
#   BENCH_DIR=path scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BENCH_DIR:-build/rel}"
jobs="${BENCH_JOBS:-5}"

# program | ours | baseline
pairs=(
    "EngineBench|BM_FrameWithEmptyUpdates/10000|BM_PlainVirtualLoopOverTheSameComponents/10000"
    "EngineBench|BM_RunnerResumesSuspendedRoutines/1000|BM_PlainResumeLoop/1000"
    "RenderBench|BM_RenderInterfaceScreen|BM_MemcpyScreenBytes"
    "RenderBench|BM_RenderInterfaceScreenOneInTenMoving|BM_MemcpyScreenBytes"
    "TaskQueueBench|BM_TaskQueueInstantTasks/1000|BM_PlainFunctionVector/1000"
    "TweenBench|BM_Frame1000Tweens|BM_PlainLoop1000"
    "SignalBench|SignalDispatch/1|FunctionLoop/1"
    "JsonTreeBench|BM_DataTreePrint|BM_LibraryDump"
    "CoverPageBench|BM_CoverPageSteadyFrame|BM_EmptyFrame"
    "CoverPageBench|BM_CoverPageRenderAndReadBack|BM_MemcpyCoverPageBytes"
    "MapBench|BM_MapSteadyFrameWithMissions|BM_EmptyFrame"
    "MapBench|BM_SaveThreeMissions|BM_RecordSaveOfTheSameMissions"
    "FrameBench|BM_FrameWithEverySystem|BM_EmptyFrame"
    "TextBench|BM_Draw50LabelsFromTheGlyphCache|BM_Blit50LabelsGlyphPixels"
    "MakeupBench|BM_SetHairMaterialTexture512|BM_PlainHueReplace512"
)

programs=()
for pair in "${pairs[@]}"; do
    program="bench_${pair%%|*}"
    [[ " ${programs[*]} " == *" ${program} "* ]] || programs+=("${program}")
done

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "${dir}" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOUSE_TESTS=OFF -DHOUSE_BENCH=ON \
    "${launcher[@]}" -DCMAKE_EXE_LINKER_FLAGS="-Wl,--strip-debug" >/dev/null
cmake --build "${dir}" -j "${jobs}" --target "${programs[@]}" >/dev/null

# The median CPU time of one benchmark, in nanoseconds, from a program's CSV output.
median() {
    awk -F, -v name="\"$2_median\"" '$1 == name {
        t = $4; unit = $5; gsub(/"/, "", unit)
        if (unit == "us") t *= 1e3; else if (unit == "ms") t *= 1e6; else if (unit == "s") t *= 1e9
        printf "%.1f", t }' "$1"
}

out="$(mktemp -d)"
trap 'rm -rf "${out}"' EXIT
for program in "${programs[@]}"; do
    "${dir}/bench/${program}" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv >"${out}/${program}.csv" 2>/dev/null
done

printf '%-92s %14s %14s %8s\n' "pair (ours / baseline)" "ours ns" "baseline ns" "ratio"
for pair in "${pairs[@]}"; do
    IFS='|' read -r program ours base <<<"${pair}"
    csv="${out}/bench_${program}.csv"
    a="$(median "${csv}" "${ours}")"
    b="$(median "${csv}" "${base}")"
    ratio="$(awk -v a="${a:-0}" -v b="${b:-0}" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')"
    printf '%-92s %14s %14s %8s\n' "${ours} / ${base}" "${a:--}" "${b:--}" "${ratio}"
done
