#!/usr/bin/env bash
# Fuzzes Calculate for CALC_FUZZ_SECONDS seconds (default 60), starting from
# the seed corpus in tests/fuzz/corpus/, which it leaves as it is: new inputs
# go to a scratch copy. A failing input is saved in build-sanitize/fuzz/.
# Extra arguments go to the fuzzer, e.g. -jobs=2.
set -euo pipefail
# shellcheck source=tools/sanitize_build.sh
source "$(dirname "${BASH_SOURCE[0]}")/sanitize_build.sh"

seconds=${CALC_FUZZ_SECONDS:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r tests/fuzz/corpus "$work/corpus"
mkdir -p "$sanitize_dir/fuzz"

"$sanitize_dir/tests/fuzz/calculate_fuzzer" "$work/corpus" \
  -dict=tests/fuzz/fields.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$sanitize_dir/fuzz/" -print_final_stats=1 "$@"
