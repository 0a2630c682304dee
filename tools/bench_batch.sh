#!/usr/bin/env bash
# Builds everything, then runs manning-flow --csv on 10 million rows against
# an earlier tool, for rows a second and peak memory (bench/batch_stream.sh).
# Arguments go to bench/batch_stream.sh, e.g. --rows 1000000 or --before TOOL.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

exec bash bench/batch_stream.sh "$@"
