#!/bin/sh
# Whole-process speed of `ormeta calc FILE --mc --trials N --method normal` against numpy's best way of
# doing the same work in one process (montecarlo_numpy.py, which times itself from its first draw, so
# numpy's start-up is not counted). The two run RUNS times, interleaved, so that other load on the
# machine weighs on both alike; the medians count. Both wall time and CPU time (user + system, every
# thread) are stated: ormeta draws on all cores, numpy on one, and on a busy machine the wall time says
# more about the other programs than about these two. ormeta's own start-up (`ormeta --version`) is
# measured beside them, and the wall ratio stated with and without it.
# usage: bench/compare_montecarlo.sh BUILD_DIR [TRIALS] [RUNS]
set -eu
build=$1
trials=${2:-2000000}
runs=${3:-11}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_montecarlo" --write-models "$work" >/dev/null

# "wall cpu" in seconds of a whole process, to the microsecond: the wall time from just before it starts
# to its end, the CPU time from the kernel's account of it (wait4), nothing of the measuring tool's own.
measure() {
    /usr/bin/python3 -c '
import os, subprocess, sys, time
start = time.perf_counter()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, status, usage = os.wait4(child.pid, 0)
wall = time.perf_counter() - start
if status != 0:
    sys.exit(f"{sys.argv[1:]} failed")
print(f"{wall:.6f} {usage.ru_utime + usage.ru_stime:.6f}")' "$@"
}
median() { sort -n | awk '{v[NR] = $1} END {printf "%.4f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { awk -v c="$1" '{print $c}' "$2" | median; }
ratio() { echo "$1 $2" | awk '{printf "%.2f", $1 / $2}'; }

for model in mass_calibration:mass twenty_inputs_nested:twenty; do
    file=${model%%:*}
    peer=${model##*:}
    : >"$work/ormeta"
    : >"$work/numpy"
    : >"$work/startup"
    i=0
    while [ $i -lt "$runs" ]; do
        measure "$build/src/ormeta" calc "$work/$file.orm" --mc --level 0.95 --method normal --trials "$trials" \
            >>"$work/ormeta"
        /usr/bin/python3 "$here/montecarlo_numpy.py" "$peer" "$trials" 2>&1 >/dev/null | awk '{print $2, $4}' \
            >>"$work/numpy"
        measure "$build/src/ormeta" --version >>"$work/startup"
        i=$((i + 1))
    done
    ormetaWall=$(column 1 "$work/ormeta")
    ormetaCpu=$(column 2 "$work/ormeta")
    numpyWall=$(column 1 "$work/numpy")
    numpyCpu=$(column 2 "$work/numpy")
    startupWall=$(column 1 "$work/startup")
    startupCpu=$(column 2 "$work/startup")
    workWall=$(echo "$ormetaWall $startupWall" | awk '{printf "%.4f", $1 - $2}')
    echo "$file, $trials trials, medians of $runs interleaved runs:"
    echo "  ormeta whole process: wall $ormetaWall s, CPU $ormetaCpu s (start-up: wall $startupWall s, CPU $startupCpu s)"
    echo "  numpy without start-up: wall $numpyWall s, CPU $numpyCpu s"
    echo "  numpy/ormeta: wall $(ratio "$numpyWall" "$ormetaWall") whole process," \
        "$(ratio "$numpyWall" "$workWall") without ormeta's start-up; CPU $(ratio "$numpyCpu" "$ormetaCpu")"
done
