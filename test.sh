#!/usr/bin/env bash
# Installs what is missing, builds ZELTO and runs every test. The arguments go to ctest, as in: -R Menu
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh test
exec ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
