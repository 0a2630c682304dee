#!/usr/bin/env bash
# The line coverage of the engines (text/, hydraulics/, calc/) and of the
# command-line tool (cli/) that the fuzz targets reach: each target's corpus
# is run once through a build of clang's source-based coverage
# (build-coverage/, -fprofile-instr-generate -fcoverage-mapping), and
# llvm-cov-14 sums the lines of each folder.
# Usage: tools/fuzz_coverage.sh [CORPORA]
# CORPORA holds one folder a target, named after it, such as
# `CALC_FUZZ_TARGET=all CALC_FUZZ_KEEP=CORPORA bash tools/fuzz.sh` leaves;
# without it, the seed corpora of tests/fuzz/ are measured.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=tools/install_packages.sh
source tools/install_packages.sh

corpora=${1:-}
build="build-coverage"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCALC_BUILD_TESTS=OFF -DCALC_BUILD_BENCHMARKS=OFF -DCALC_BUILD_FUZZER=ON \
  -DCALC_BUILD_UI=OFF >/dev/null
cmake --build "$build"

profiles=$build/fuzz-profiles
rm -rf "$profiles"
mkdir -p "$profiles"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
objects=()
for program in "$build"/tests/fuzz/*_fuzzer; do
  name=$(basename "$program" _fuzzer)
  corpus=${corpora:+$corpora/$name}
  corpus=${corpus:-tests/fuzz/${name}_corpus}
  [ -d "$corpus" ] || continue
  corpus=$(cd "$corpus" && pwd)
  # Each input once, as a regression run does; the run target works under TMPDIR.
  TMPDIR=$work LLVM_PROFILE_FILE="$PWD/$profiles/$name-%p.profraw" \
    "$PWD/$program" -runs=0 -max_len=65536 "$corpus" >/dev/null 2>&1
  echo "$name: $(find "$corpus" -type f | wc -l) inputs"
  objects+=(-object "$program")
done
llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"
llvm-cov-14 export -summary-only -instr-profile="$profiles/merged.profdata" "${objects[@]:1}" \
  >"$profiles/summary.json"
python3 - "$profiles/summary.json" "$PWD" <<'PY'
import json, sys
summary, root = json.load(open(sys.argv[1])), sys.argv[2] + "/"
folders = {}
for f in summary["data"][0]["files"]:
    name = f["filename"].removeprefix(root)
    folder = name.split("/")[0]
    if folder not in ("text", "hydraulics", "calc", "cli"):
        continue
    lines = f["summary"]["lines"]
    total = folders.setdefault(folder, [0, 0])
    total[0] += lines["covered"]
    total[1] += lines["count"]
for folder in ("text", "hydraulics", "calc", "cli"):
    covered, count = folders.get(folder, (0, 0))
    print(f"{folder + '/':12} {covered:6} of {count:6} lines  {100 * covered / max(count, 1):5.1f} %")
PY
