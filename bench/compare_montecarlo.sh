#!/bin/sh
# Whole-process speed of `ormeta calc --mc --trials N --method normal` against numpy's best way of doing
# the same work in one process (montecarlo_numpy.py, which times itself from its first draw, so numpy's
# start-up is not counted). The programs run RUNS times, interleaved; the best time of each counts,
# which keeps other load on the machine out of the ratios as far as it can be. ormeta's own start-up
# (`ormeta --version`) is measured beside them, and the ratio stated with and without it.
# usage: bench/compare_montecarlo.sh BUILD_DIR [TRIALS] [RUNS]
set -eu
build=$1
trials=${2:-2000000}
runs=${3:-5}
here=$(dirname "$0")
models=$(mktemp -d)
trap 'rm -rf "$models"' EXIT
"$build/bench/bench_montecarlo" --write-models "$models" >/dev/null

best() { sort -n | head -1; }
# seconds of wall time, to the microsecond
wall() {
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$start $end" | awk '{printf "%.6f\n", ($2 - $1) / 1e9}'
}
ratio() { echo "$1 $2" | awk '{printf "%.2f", $1 / $2}'; }
difference() { echo "$1 $2" | awk '{printf "%.3f", $1 - $2}'; }

for model in mass_calibration:mass twenty_inputs_nested:twenty; do
    file=${model%%:*}
    peer=${model##*:}
    : >"$models/ormeta.times"
    : >"$models/numpy.times"
    : >"$models/startup.times"
    i=0
    while [ $i -lt "$runs" ]; do
        wall "$build/src/ormeta" calc "$models/$file.orm" --level 0.95 --method normal --trials "$trials" \
            >>"$models/ormeta.times"
        /usr/bin/python3 "$here/montecarlo_numpy.py" "$peer" "$trials" 2>&1 >/dev/null | awk '{print $2}' \
            >>"$models/numpy.times"
        wall "$build/src/ormeta" --version >>"$models/startup.times"
        i=$((i + 1))
    done
    ormeta=$(best <"$models/ormeta.times")
    numpy=$(best <"$models/numpy.times")
    startup=$(best <"$models/startup.times")
    work=$(difference "$ormeta" "$startup")
    echo "$file, $trials trials: ormeta $ormeta s (start-up $startup s), numpy $numpy s;" \
        "ratio $(ratio "$numpy" "$ormeta") with ormeta's start-up, $(ratio "$numpy" "$work") without"
done
