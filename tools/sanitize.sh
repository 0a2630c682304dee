#!/usr/bin/env bash
# Runs the libraries' unit tests once more, built by clang under AddressSanitizer
# and UndefinedBehaviorSanitizer (build-sanitize/). Extra arguments go to ctest.
set -euo pipefail
# shellcheck source=tools/sanitize_build.sh
source "$(dirname "${BASH_SOURCE[0]}")/sanitize_build.sh"

exec ctest --test-dir "$sanitize_dir" -L unit --output-on-failure --no-tests=error "$@"
