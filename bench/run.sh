#!/usr/bin/env bash
# Builds optimised and runs every benchmark, or those whose name holds the argument.
# A missed target is printed as MISSED; only a benchmark that cannot run is a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build.sh test
status=0
for benchmark in $(find build/bench -type f -executable -name "bench_*${1:-}*" | sort); do
    echo "== ${benchmark##*/bench_}"
    "$benchmark" || status=1
done
exit $status
