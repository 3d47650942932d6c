#!/usr/bin/env bash
# Builds the fuzzers and runs each for a while.
#
#   tests/fuzz/run.sh [SECONDS [TARGET...]]     by default, every file of targets/ for 180 seconds
#
# JOBS says how many run at once. Logs, corpora and the inputs that found a fault stay in
# build-fuzz/runs/TARGET/; given such an input, build-fuzz/tests/fuzz/fuzz_TARGET tries it again. Once the fault
# is mended, the input goes to regressions/TARGET/, named for what it shows.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-180}
targets=("${@:2}")
((${#targets[@]} > 0)) || mapfile -t targets < <(basename --suffix=.cpp tests/fuzz/targets/*.cpp)

fuzz() {
    local run=build-fuzz/runs/$1 verdict=ok
    mkdir -p "$run/corpus"
    ZELTO_CORPUS=$run/corpus nice "build-fuzz/tests/fuzz/fuzz_$1" -max_total_time="$2" -max_len=4096 -timeout=20 \
        -print_funcs=0 -print_final_stats=1 -artifact_prefix="$run/" "$run/corpus" >"$run/log" 2>&1 || verdict="FAULT, see $run/log"
    printf '%-18s %9s runs  %s\n' "$1" "$(awk '/number_of_executed_units/ { print $2 }' "$run/log")" "$verdict"
    [[ $verdict == ok ]]
}

tools/build.sh fuzz

# A fuzzer that finds a fault leaves its machine behind.
ZELTO_SCRATCH=$(mktemp --directory --tmpdir=/dev/shm zelto-fuzz-XXXXXX)
trap 'rm -rf "$ZELTO_SCRATCH"' EXIT

export -f fuzz
export ZELTO_SCRATCH UBSAN_OPTIONS=print_stacktrace=1
printf '%s\n' "${targets[@]}" | xargs -P "${JOBS:-$(nproc)}" -I '{}' bash -c 'fuzz "$@"' fuzz '{}' "$seconds"
