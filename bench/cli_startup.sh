#!/usr/bin/env bash
# manning-flow's start against the floor of any C++ program: one plain case
# solved and printed as text, against bench/startup/bare_cli, a main that
# prints one line, built by the same compiler with the same flags. The two
# are run in turn (tool, bare program, tool, ...), each timed by
# bench/startup/run_timer from just before it is spawned until it has been
# waited for, its output going to /dev/null. One run of each before the
# timed ones warms the file cache and is not counted.
#
# Prints the median, minimum and maximum of each, in milliseconds, and the
# tool's median over the bare program's.
#
# Usage: bench/cli_startup.sh [--runs N] [--build DIR]
#   --runs   timed pairs of runs (default 100, at least 40)
#   --build  the build folder (default build)
# The raw figures are left in DIR/bench/cli_startup_runs.txt.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs=100
build=build
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2 ;;
    --build) build=$2 ;;
    *)
      echo "usage: bench/cli_startup.sh [--runs N] [--build DIR]" >&2
      exit 2
      ;;
  esac
  shift 2
done
if ! [ "$runs" -ge 40 ] 2>/dev/null; then
  echo "--runs must be a number of at least 40: fewer pairs give no steady median" >&2
  exit 2
fi

tool=$build/cli/manning-flow
floor=$build/bench/startup/bare_cli
timer=$build/bench/startup/run_timer
for program in "$tool" "$floor" "$timer"; do
  if [ ! -x "$program" ]; then
    echo "$program is missing: build first (bash tools/setup.sh)" >&2
    exit 1
  fi
done

# A plain single case, as a script gives it.
case_options=(--shape trapezoidal --width 10 --side-slope 2 --slope 0.1 --n 0.013 --discharge 200)
# The same environment for both.
run_env=(env -i "PATH=$PATH" "HOME=$HOME" "LANG=${LANG:-C.UTF-8}")

raw=$build/bench/cli_startup_runs.txt
: >"$raw"
"${run_env[@]}" "$timer" "$tool" "${case_options[@]}" >/dev/null
"${run_env[@]}" "$timer" "$floor" >/dev/null
for i in $(seq 1 "$runs"); do
  echo "tool $("${run_env[@]}" "$timer" "$tool" "${case_options[@]}")" >>"$raw"
  echo "floor $("${run_env[@]}" "$timer" "$floor")" >>"$raw"
  if [ -t 2 ]; then printf '\rpair %d of %d' "$i" "$runs" >&2; fi
done
if [ -t 2 ]; then printf '\n' >&2; fi

# Median, minimum and maximum in milliseconds of program $1's runs.
summary() {
  awk -v program="$1" '$1 == program { print $2 / 1000 }' "$raw" | sort -g | awk '
    { v[NR] = $1 }
    END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.3f %.3f %.3f\n", m, v[1], v[NR] }'
}
read -r a a_min a_max < <(summary tool)
read -r b b_min b_max < <(summary floor)

echo "Start of one plain case (manning-flow ${case_options[*]})"
echo "against a bare C++ program that prints one line, $runs runs of each in turn:"
printf '%-14s %-10s %-10s %s\n' program "median ms" "min ms" "max ms"
printf '%-14s %-10s %-10s %s\n' manning-flow "$a" "$a_min" "$a_max"
printf '%-14s %-10s %-10s %s\n' bare_cli "$b" "$b_min" "$b_max"
awk -v a="$a" -v b="$b" 'BEGIN { printf "ratio (manning-flow median / bare median): %.2f\n", a / b }'
echo "Raw figures: $raw"
