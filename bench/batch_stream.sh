#!/usr/bin/env bash
# manning-flow --csv on a long batch, 10 million rows by default, against an
# earlier tool in the same run: rows a second and peak memory of each. The
# rows are rectangles given a discharge, the width and the discharge varying
# from row to row, so that no two cases are alike; the output is CSV, piped
# into md5sum so that the two tools' outputs can be told the same.
#
# Each run is timed by /usr/bin/time (GNU time), from start to exit: the rows
# a second are the rows over that time, the peak memory its maximum resident
# set. The two tools run in turn (before, after, before, ...), after the input
# has been read once into the file cache.
#
# Usage: bench/batch_stream.sh [--rows N] [--runs N] [--build DIR]
#                              [--before TOOL | --before-commit REV]
#   --rows           rows of the batch (default 10000000)
#   --runs           runs of each tool (default 1)
#   --build          the build folder of the tool measured (default build)
#   --before         the tool to compare with
#   --before-commit  or the revision to build it from, tool alone, in a
#                    scratch folder (default 915a221, the last tool that read
#                    a batch whole before solving it)
# The raw figures are left in DIR/bench/batch_stream_runs.txt; the input and
# the scratch build are removed at the end.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

rows=10000000
runs=1
build=build
before=
before_commit=915a221
while [ $# -gt 0 ]; do
  case $1 in
    --rows) rows=$2 ;;
    --runs) runs=$2 ;;
    --build) build=$2 ;;
    --before) before=$2 ;;
    --before-commit) before_commit=$2 ;;
    *)
      echo "usage: bench/batch_stream.sh [--rows N] [--runs N] [--build DIR]" \
        "[--before TOOL | --before-commit REV]" >&2
      exit 2
      ;;
  esac
  shift 2
done
for number in "$rows" "$runs"; do
  if ! [ "$number" -ge 1 ] 2>/dev/null; then
    echo "--rows and --runs take a whole number of at least 1, not \"$number\"" >&2
    exit 2
  fi
done

after=$build/cli/manning-flow
if [ ! -x "$after" ]; then
  echo "$after is missing: build first (bash tools/setup.sh)" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time (the Debian package time) is missing" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ -z "$before" ]; then
  if ! git rev-parse --verify --quiet "$before_commit^{commit}" >/dev/null; then
    echo "no revision $before_commit to build the tool to compare with; give --before TOOL" >&2
    exit 1
  fi
  echo "Building manning-flow of $before_commit in $scratch/before"
  mkdir -p "$scratch/before/src"
  git archive "$before_commit" | tar -x -C "$scratch/before/src"
  cmake -S "$scratch/before/src" -B "$scratch/before/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_BUILD_UI=OFF -DCALC_BUILD_TESTS=OFF \
    -DCALC_BUILD_BENCHMARKS=OFF >"$scratch/before/configure.log"
  cmake --build "$scratch/before/build" --target manning-flow >"$scratch/before/build.log"
  before=$scratch/before/build/cli/manning-flow
fi
if [ ! -x "$before" ]; then
  echo "$before is no program" >&2
  exit 1
fi

input=$scratch/rectangles.csv
echo "Writing $rows rows to $input"
awk -v rows="$rows" 'BEGIN {
  print "shape,width,slope,n,discharge"
  for (i = 0; i < rows; ++i)
    printf "rectangular,%d,0.1,0.013,%d.%d\n", 5 + i % 20, 20 + i % 400, i % 10
}' >"$input"
md5sum "$input" >/dev/null

raw=$build/bench/batch_stream_runs.txt
mkdir -p "$(dirname "$raw")"
: >"$raw"
# One timed run of tool $2, under the name $1: "name seconds peak-KB md5".
measure() {
  local timing=$scratch/time.txt sum status=0
  sum=$(/usr/bin/time -f '%e %M' -o "$timing" "$2" --csv "$input" | md5sum) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$2 failed on the batch" >&2
    exit 1
  fi
  echo "$1 $(cat "$timing") ${sum%% *}" >>"$raw"
}
for i in $(seq 1 "$runs"); do
  echo "Run $i of $runs: before, then after"
  measure before "$before"
  measure after "$after"
done

# Median seconds, rows a second at it, and the greatest peak in MiB of $1's runs.
summary() {
  local peak
  peak=$(awk -v tool="$1" '$1 == tool { if ($3 > m) m = $3 } END { printf "%.1f", m / 1024 }' "$raw")
  awk -v tool="$1" '$1 == tool { print $2 }' "$raw" | sort -g | awk -v rows="$rows" -v peak="$peak" '
    { t[NR] = $1 }
    END {
      s = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
      printf "%.2f %.0f %s\n", s, rows / s, peak }'
}
read -r before_s before_rate before_mb < <(summary before)
read -r after_s after_rate after_mb < <(summary after)

echo "manning-flow --csv on $rows rows of rectangles given a discharge, CSV out,"
echo "$runs run(s) of each in turn (median time, greatest peak):"
printf '%-8s %-10s %-12s %s\n' tool seconds "rows/s" "peak MiB"
printf '%-8s %-10s %-12s %s\n' before "$before_s" "$before_rate" "$before_mb"
printf '%-8s %-10s %-12s %s\n' after "$after_s" "$after_rate" "$after_mb"
awk -v a="$after_rate" -v b="$before_rate" \
  'BEGIN { printf "rows a second, after over before: %.3f\n", a / b }'
if [ "$(awk '{ print $4 }' "$raw" | sort -u | wc -l)" -eq 1 ]; then
  echo "outputs: the same (md5 $(awk 'NR == 1 { print $4 }' "$raw"))"
else
  echo "outputs: DIFFERENT, see $raw"
fi
echo "Raw figures: $raw"
