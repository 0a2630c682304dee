#!/usr/bin/env bash
# Builds everything, then runs every benchmark in build/bench/.
# Extra arguments go to each benchmark, e.g. --benchmark_filter=Circular.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

found=0
for bench in build/bench/*_bench; do
  [ -x "$bench" ] || continue
  found=1
  echo "== $bench"
  "$bench" "$@"
done
if [ "$found" -eq 0 ]; then
  echo "No benchmark found in build/bench/" >&2
  exit 1
fi
