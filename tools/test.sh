#!/usr/bin/env bash
# Builds everything, then runs the tests. Extra arguments go to ctest,
# e.g. "-L unit" for one label or "-R <regex>" for tests by name.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

exec ctest --test-dir build --output-on-failure --no-tests=error "$@"
