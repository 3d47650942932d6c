#!/usr/bin/env bash
# Installs what is missing, builds ZELTO and starts it. The arguments go to the launcher: try --help.
set -euo pipefail
project=$(dirname "$0")

# Standard input and output may be a script and its transcript.
"$project/tools/build.sh" run </dev/null >&2
exec "$project/build/bin/zelto" "$@"
