#!/usr/bin/env bash
# Fuzzes for CALC_FUZZ_SECONDS seconds (default 60), starting from the seed
# corpus of the target, which it leaves as it is: new inputs go to a scratch
# copy. A failing input is saved in build-sanitize/fuzz/.
# CALC_FUZZ_TARGET picks what is fuzzed: "calculate" (the default), Calculate
# from tests/fuzz/corpus/, or "manning_flow", the command-line tool's reading
# of a case and of a batch file, from tests/fuzz/manning_flow_corpus/.
# Extra arguments go to the fuzzer, e.g. -jobs=2.
set -euo pipefail
# shellcheck source=tools/sanitize_build.sh
source "$(dirname "${BASH_SOURCE[0]}")/sanitize_build.sh"

seconds=${CALC_FUZZ_SECONDS:-60}
target=${CALC_FUZZ_TARGET:-calculate}
case $target in
  calculate)
    corpus=tests/fuzz/corpus
    dictionary=(-dict=tests/fuzz/fields.dict)
    ;;
  manning_flow)
    corpus=tests/fuzz/manning_flow_corpus
    dictionary=()
    ;;
  *)
    echo "CALC_FUZZ_TARGET is calculate or manning_flow, not $target" >&2
    exit 2
    ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$corpus" "$work/corpus"
mkdir -p "$sanitize_dir/fuzz"

"$sanitize_dir/tests/fuzz/${target}_fuzzer" "$work/corpus" \
  "${dictionary[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$sanitize_dir/fuzz/" -print_final_stats=1 "$@"
