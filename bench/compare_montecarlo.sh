#!/bin/sh
# Whole-process speed of `ormeta calc --mc --trials N` against the vectorised numpy program that draws
# the same trials of the same models (montecarlo_numpy.py). Each command runs RUNS times, interleaved;
# the best wall time and the best processor time (user + system, all threads) of each count, which keeps
# other load on the machine out of the ratios as far as it can be.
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
# "wall cpu" of one run
seconds() { /usr/bin/time -f "%e %U %S" "$@" 2>&1 >/dev/null | tail -1 | awk '{print $1, $2 + $3}'; }
ratio() { echo "$1 $2" | awk '{printf "%.2f", $1 / $2}'; }

for model in mass_calibration:mass twenty_inputs_nested:twenty; do
    file=${model%%:*}
    peer=${model##*:}
    : >"$models/ormeta.times"
    : >"$models/numpy.times"
    i=0
    while [ $i -lt "$runs" ]; do
        seconds "$build/src/ormeta" calc "$models/$file.orm" --level 0.95 --trials "$trials" >>"$models/ormeta.times"
        seconds /usr/bin/python3 "$here/montecarlo_numpy.py" "$peer" "$trials" >>"$models/numpy.times"
        i=$((i + 1))
    done
    ormeta=$(cut -d' ' -f1 <"$models/ormeta.times" | best)
    numpy=$(cut -d' ' -f1 <"$models/numpy.times" | best)
    ormetaCpu=$(cut -d' ' -f2 <"$models/ormeta.times" | best)
    numpyCpu=$(cut -d' ' -f2 <"$models/numpy.times" | best)
    echo "$file, $trials trials: wall ormeta $ormeta s, numpy $numpy s, ratio $(ratio "$numpy" "$ormeta");" \
        "processor time ormeta $ormetaCpu s, numpy $numpyCpu s, ratio $(ratio "$numpyCpu" "$ormetaCpu")"
done
