#!/usr/bin/env bash
# Builds everything, then times manning-flow's start on one plain case
# against a bare C++ program (bench/cli_startup.sh). Arguments go to
# bench/cli_startup.sh, e.g. --runs 200.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

exec bash bench/cli_startup.sh "$@"
