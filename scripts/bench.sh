#!/usr/bin/env bash
# Builds the bench programs in a release dir and prints one line per pair: our figure, its
# baseline, their ratio and the pair's goal (medians of 5 repetitions, CPU time; wall time for
# benches that touch the disk or time a child process, named .../real_time or .../manual_time,
# with their processor time on a line below).
# It ends with how many pairs met their goal and exits non-zero when one did not.
#   scripts/bench.sh              build dir build/rel
#   BENCH_DIR=path scripts/bench.sh
#   BENCH_SKIP_BUILD=1 scripts/bench.sh    measure what is built already
#
# A pair is "goal ours baseline":
#   goal      <=Nx  ours at most N times the baseline;  <=Nms / <=Nus  ours at most that time
#             (absolute, no baseline);  -  no goal, the ratio is shown for reference only
#   ours      Program|Benchmark (bench/Program.cpp, built as bench_Program)
#   baseline  Program|Benchmark, or Benchmark alone for one from the same program as ours,
#             or - for an absolute goal
# A program that is not part of the build, or a benchmark missing from its program's output (for
# example skipped because a library it compares against is not installed), shows "missing" and
# counts as not met.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BENCH_DIR:-build/rel}"
jobs="${BENCH_JOBS:-5}"

pairs=(
    # The screen and the interface.
    "<=1x RenderBench|BM_RenderInterfaceScreen PeerRasterBench|BM_PixmanInterfaceScreen"
    "- RenderBench|BM_RenderInterfaceScreen BM_MemcpyScreenBytes"
    "<=4x RenderBench|BM_RenderInterfaceScreenOneInTenMoving BM_MemcpyBytesDrawnOneInTenMoving"
    "- RenderBench|BM_RenderInterfaceScreenOneInTenMoving BM_MemcpyScreenBytes"
    "<=10x RenderBench|BM_TilesOneInTenMoving/10000 RenderBench|BM_TilesOneInTenMoving/1000"
    "<=12x RenderBench|BM_LayoutTilesOneInTenMoving/10000 RenderBench|BM_LayoutTilesOneInTenMoving/1000"
    "- RenderBench|BM_RaycastAllBesideManyObjects/10000 BM_SearchForRaycastersBesideManyObjects/10000"
    "<=1ms FrameBench|BM_FrameWithEverySystem -"
    "- FrameBench|BM_FrameWithEverySystem BM_EmptyFrame"
    # The runtime.
    "<=2x TaskQueueBench|BM_TaskQueueInstantTasks/1000 BM_PlainSharedTaskDeque/1000"
    "- TaskQueueBench|BM_TaskQueueInstantTasks/1000 BM_PlainFunctionVector/1000"
    "<=2x TweenBench|BM_Frame1000Tweens BM_PlainLoopWritingTransforms1000"
    "- TweenBench|BM_Frame1000Tweens BM_PlainLoop1000"
    "<=2x EngineBench|BM_RunnerResumesSuspendedRoutines/1000 BM_PlainResumeLoop/1000"
    "<=2x SignalBench|SignalDispatch/1 FunctionLoop/1"
    "<=3x StartupBench|BM_ProcessColdStartToCoverPage/manual_time BM_ProcessOpeningTheDatabase/manual_time"
    # The game's scenes and tools: each scene's steady headless frame and the tools' pairs.
    "<=1ms MapBench|BM_MapSteadyFrameWithMissions -"
    "<=1ms DatingBench|BM_DatingSteadyFrameWithOnlookers -"
    "<=2x DatingBench|BM_DatingSteadyFrameWithOnlookers BM_DatingSteadyFrameAlone"
    "<=2x DatingFollowBench|BM_FrameFollowingMarksAndBeams/3 BM_PlainProjectionLoop/3"
    "<=2x DatingFollowBench|BM_FrameFollowingMarksAndBeams/30 BM_PlainProjectionLoop/30"
    "<=2x DatingFollowBench|BM_GameProjectionLoop/3 BM_PlainProjectionLoop/3"
    "<=2x DatingFollowBench|BM_GameProjectionLoop/30 BM_PlainProjectionLoop/30"
    "<=2x MakeupBench|BM_ExecutorPaintDirectly512 BM_PlainPaintDirectly512"
    "<=2x MakeupBench|BM_SetHairMaterialTexture512 BM_PlainHueReplace512"
    "<=1ms SalonsBench|BM_MakeupSteadyFrame -"
    "<=1ms SalonsBench|BM_HairSalonSteadyFrame -"
    "<=1ms SalonsBench|BM_NailSteadyFrame -"
    "<=1ms SalonsBench|BM_SpaSteadyFrame -"
    "<=1ms SalonsBench|BM_DanceSteadyFrame -"
    "<=1ms SalonsBench|BM_DanceDancingFrame -"
    "<=2x SpaToolsBench|BM_CleanserDragFrame BM_PlainCleanserFrame"
    "<=2x SpaToolsBench|BM_NozzleFrame BM_PlainNozzleFrame"
    "<=4x CoverShootCaptureBench|BM_CoverShootCapture BM_MemcpyPhotoBytes"
    "<=1x CoverShootCaptureBench|BM_CoverShootCaptureInTheScene BM_PlainTexturedTrianglesOfTheScene"
    "- CoverShootCaptureBench|BM_CoverShootCaptureInTheScene BM_MemcpyPhotoBytes"
    "- CoverShootFilterBench|BM_FilterApply BM_PlainColourMapLoop"
    "<=1ms DressupBench|BM_DressupSteadyFrame -"
    "- ModelSyncBench|BM_UploadThroughTheService BM_UploadWrittenPlainly"
    "- ModelSyncBench|BM_ApplyDownloadThroughTheService BM_ApplyDownloadAsRawUpserts"
    "- RemoteImageBench|BM_CachedPicture BM_PlainReadAndDecode"
    # Reference figures of earlier work.
    "- EngineBench|BM_FrameWithEmptyUpdates/10000 BM_PlainVirtualLoopOverTheSameComponents/10000"
    "- JsonTreeBench|BM_DataTreePrint BM_LibraryDump"
    "- CoverPageBench|BM_CoverPageSteadyFrame BM_EmptyFrame"
    "- CoverPageBench|BM_CoverPageRenderAndReadBack BM_MemcpyCoverPageBytes"
    "- MapBench|BM_MapSteadyFrameWithMissions BM_EmptyFrame"
    "- MapBench|BM_SaveThreeMissions/real_time BM_RecordSaveOfTheSameMissions/real_time"
    "- MapBench|BM_SaveThreeMissionsOnABusyDisk/real_time BM_RecordSaveOfTheSameMissionsOnABusyDisk/real_time"
    "- TextBench|BM_Draw50LabelsFromTheGlyphCache BM_Blit50LabelsGlyphPixels"
    "- TextBench|BM_Draw50LabelsFromTheGlyphCache BM_Blend50LabelsGlyphPixels"
)

# "Program|Benchmark" of a side; a bare benchmark takes the program of `ours`.
side_program() { [[ "$1" == *"|"* ]] && echo "${1%%|*}" || echo "${2%%|*}"; }
side_bench() { echo "${1#*|}"; }

wanted=()
for pair in "${pairs[@]}"; do
    read -r _ ours base <<<"${pair}"
    for side in "${ours}" "${base}"; do
        [[ "${side}" == "-" ]] && continue
        program="$(side_program "${side}" "${ours}")"
        [[ " ${wanted[*]} " == *" ${program} "* ]] || wanted+=("${program}")
    done
done

if [[ -z "${BENCH_SKIP_BUILD:-}" ]]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "${dir}" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOUSE_TESTS=OFF -DHOUSE_BENCH=ON \
        "${launcher[@]}" -DCMAKE_EXE_LINKER_FLAGS="-Wl,--strip-debug" >/dev/null
fi

# Only programs the build knows of are built and run; the others show as missing.
known="$(ninja -C "${dir}" -t targets all 2>/dev/null | sed -n 's/^\(bench_[A-Za-z0-9_]*\): .*/\1/p' | sort -u)"
targets=()
for program in "${wanted[@]}"; do
    grep -qx "bench_${program}" <<<"${known}" && targets+=("bench_${program}")
done
if [[ -z "${BENCH_SKIP_BUILD:-}" && ${#targets[@]} -gt 0 ]]; then
    cmake --build "${dir}" -j "${jobs}" --target "${targets[@]}" >/dev/null
fi

out="$(mktemp -d)"
trap 'rm -rf "${out}"' EXIT
for program in "${wanted[@]}"; do
    exe="${dir}/bench/bench_${program}"
    : >"${out}/${program}.json"
    [[ -x "${exe}" ]] || continue
    # JSON, not CSV: the CSV reporter stops a program whose benchmarks report different counters.
    "${exe}" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=json >"${out}/${program}.json" 2>/dev/null ||
        echo "bench: ${program} ended with an error; what it reported is used" >&2
done

# The median time of one benchmark, in nanoseconds, from a program's JSON output (one field per
# line). By default its CPU time, or its wall time when it reports wall time (manual or real time,
# the benches that touch the disk or time a child process). With "cpu" as the third argument, the
# processor time: a child's own ("cpu_ms" counter) where the bench reports one, else its CPU time.
median() {
    awk -v name="$2_median" -v want="${3:-}" '
        function value(line) { sub(/^[^:]*:[ ]*/, "", line); sub(/,[ ]*$/, "", line); gsub(/"/, "", line); return line }
        /^ *"name":/ { current = value($0); real = ""; cpu = ""; unit = ""; child = "" }
        /^ *"real_time":/ { real = value($0) }
        /^ *"cpu_time":/ { cpu = value($0) }
        /^ *"cpu_ms":/ { child = value($0) }
        /^ *"time_unit":/ { unit = value($0) }
        /^ *}/ && current == name && unit != "" {
            if (want == "cpu" && child != "") { printf "%.1f", child * 1e6; exit }
            t = (want != "cpu" && name ~ /(manual|real)_time/) ? real : cpu
            if (unit == "us") t *= 1e3; else if (unit == "ms") t *= 1e6; else if (unit == "s") t *= 1e9
            printf "%.1f", t; exit }' "$1"
}

met=0
counted=0
printf '%-100s %14s %14s %9s %8s  %s\n' "pair (ours / baseline)" "ours ns" "baseline ns" "ratio" "goal" "verdict"
for pair in "${pairs[@]}"; do
    read -r goal ours base <<<"${pair}"
    a="$(median "${out}/$(side_program "${ours}" "${ours}").json" "$(side_bench "${ours}")")"
    b=""
    label="${ours}"
    if [[ "${base}" != "-" ]]; then
        b="$(median "${out}/$(side_program "${base}" "${ours}").json" "$(side_bench "${base}")")"
        label="${ours} / ${base}"
    fi
    verdict="$(awk -v goal="${goal}" -v a="${a}" -v b="${b}" -v absolute="$([[ "${base}" == "-" ]] && echo 1)" 'BEGIN {
        if (a == "" || (!absolute && b == "")) { print "- missing"; exit }
        shown = "-"
        if (!absolute && b > 0) { ratio = a / b; shown = sprintf("%.2fx", ratio) }
        if (goal == "-") { print shown " info"; exit }
        limit = goal; sub(/^<=/, "", limit)
        if (limit ~ /x$/) { sub(/x$/, "", limit); ok = (b > 0 && ratio <= limit + 0) }
        else {
            scale = 1
            if (limit ~ /ms$/) { scale = 1e6; sub(/ms$/, "", limit) }
            else if (limit ~ /us$/) { scale = 1e3; sub(/us$/, "", limit) }
            else if (limit ~ /ns$/) { sub(/ns$/, "", limit) }
            ok = (a <= limit * scale)
            if (absolute) shown = sprintf("%.3fms", a / 1e6)
        }
        print shown " " (ok ? "met" : "NOT-met") }')"
    read -r shown word <<<"${verdict}"
    [[ "${goal}" == "-" ]] || counted=$((counted + 1))
    [[ "${word}" == "met" ]] && met=$((met + 1))
    printf '%-100s %14s %14s %9s %8s  %s\n' "${label}" "${a:--}" "${b:--}" "${shown}" "${goal}" "${word/-/ }"
    # A pair timed in wall time (it touches the disk or times a child) shows its processor time too.
    if [[ "${ours}" == *_time && "${base}" != "-" ]]; then
        ca="$(median "${out}/$(side_program "${ours}" "${ours}").json" "$(side_bench "${ours}")" cpu)"
        cb="$(median "${out}/$(side_program "${base}" "${ours}").json" "$(side_bench "${base}")" cpu)"
        cr="$(awk -v a="${ca}" -v b="${cb}" 'BEGIN { if (a != "" && b > 0) printf "%.2fx", a / b; else print "-" }')"
        printf '%-100s %14s %14s %9s\n' "  (processor time of the pair above)" "${ca:--}" "${cb:--}" "${cr}"
    fi
done
echo "bench: ${met} of ${counted} pairs met their goal"
[[ "${met}" -eq "${counted}" ]]
