#!/usr/bin/env bash
# Builds everything, then starts the calculator.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

cat <<'MSG'
The calculator window is not built yet; it comes in a later version.
The calculation core and its tests were built in build/.
Run the tests with: bash tools/test.sh
MSG
