#!/usr/bin/env bash
# Builds everything, then times the window's start-up and peak memory against
# a bare Qt window (bench/startup.sh). Arguments go to bench/startup.sh, e.g.
# --runs 25 or --display :5.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

exec bash bench/startup.sh "$@"
