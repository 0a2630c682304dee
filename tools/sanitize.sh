#!/usr/bin/env bash
# Runs the unit tests and the window's tests once more, built by clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/). Extra
# arguments go to ctest.
set -euo pipefail
# shellcheck source=tools/sanitize_build.sh
source "$(dirname "${BASH_SOURCE[0]}")/sanitize_build.sh"

exec ctest --test-dir "$sanitize_dir" -L '^(unit|ui)$' --output-on-failure --no-tests=error "$@"
