#!/usr/bin/env bash
# The calculator's start-up against the floor of its toolkit: a bare Qt
# Widgets window with one button, built the same way. Both are started in
# turn (calculator, bare window, calculator, ...) on one virtual X screen
# (Xvfb) with a session bus of its own and no window manager, each timed by
# bench/startup/startup_probe from just before it is forked until
#   mapped  its window's MapNotify reaches the probe,
#   drawn   its first frame is on the screen,
# and measured once it has settled for half a second:
#   cpu     user + system time the program has used,
#   peak    its resident set high-water mark (VmHWM).
# Prints the median, minimum and maximum of each and the calculator's median
# over the bare window's. One run of each before the timed ones warms the
# file and font caches and is not counted.
#
# Usage: bench/startup.sh [--runs N] [--display :N] [--build DIR]
#   --runs     timed runs of each program (default 15)
#   --display  the X display number to start Xvfb on (default: a free one)
#   --build    the build folder (default build)
# The raw figures are left in DIR/bench/startup_runs.txt.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs=15
display=""
build=build
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2 ;;
    --display) display=${2#:} ;;
    --build) build=$2 ;;
    *)
      echo "usage: bench/startup.sh [--runs N] [--display :N] [--build DIR]" >&2
      exit 2
      ;;
  esac
  shift 2
done

calculator=$build/app/manning
floor=$build/bench/startup/bare_window
probe=$build/bench/startup/startup_probe
for program in "$calculator" "$floor" "$probe"; do
  if [ ! -x "$program" ]; then
    echo "$program is missing: build first (bash tools/setup.sh)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb=""
bus=""
finish() {
  for server in "$bus" "$xvfb"; do
    if [ -n "$server" ]; then
      kill "$server" 2>/dev/null || true
      wait "$server" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}
trap finish EXIT

# A black root (-br), so that a window not yet drawn is told from one drawn.
# Xvfb writes its display number to the pipe once it takes connections.
mkfifo "$work/ready"
Xvfb ${display:+:$display} -screen 0 1280x1024x24 -br -nolisten tcp -displayfd 3 \
  3>"$work/ready" 2>"$work/xvfb.log" &
xvfb=$!
if ! read -r -t 10 display <"$work/ready"; then
  cat "$work/xvfb.log" >&2
  echo "Xvfb did not start" >&2
  exit 1
fi

# A session bus of its own, as a desktop gives every program. Qt asks it
# whether a screen reader is running; without one, each start would spend
# several milliseconds trying to launch a bus.
mkfifo "$work/bus"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" &
bus=$!
if ! read -r -t 10 bus_address <"$work/bus"; then
  echo "dbus-daemon did not start" >&2
  exit 1
fi

# The same bare environment for both: no desktop, session manager or theme
# of the calling session leaks into either program.
mkdir -m 700 "$work/runtime"
run_env=(env -i "PATH=$PATH" "HOME=$HOME" "LANG=${LANG:-C.UTF-8}" "DISPLAY=:$display"
  "XDG_RUNTIME_DIR=$work/runtime" "DBUS_SESSION_BUS_ADDRESS=$bus_address" QT_QPA_PLATFORM=xcb)

measure() {
  "${run_env[@]}" "$probe" "$1"
}

raw=$build/bench/startup_runs.txt
: >"$raw"
measure "$calculator" >/dev/null
measure "$floor" >/dev/null
for i in $(seq 1 "$runs"); do
  echo "calculator $(measure "$calculator")" >>"$raw"
  echo "floor $(measure "$floor")" >>"$raw"
  if [ -t 2 ]; then printf '\rrun %d of %d' "$i" "$runs" >&2; fi
done
if [ -t 2 ]; then printf '\n' >&2; fi

# Median, minimum and maximum of the numbers on stdin, one a line.
summary() {
  sort -g | awk '{v[NR] = $1} END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f %.2f %.2f\n", m, v[1], v[NR] }'
}
# The figure called $2 of every run of program $1.
figures() {
  awk -v program="$1" -v name="$2" '$1 == program {
    for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == name) print kv[2] } }' "$raw"
}

echo "Start-up on Xvfb :$display (1280x1024x24) with a session bus, no window manager,"
echo "$runs runs of each:"
echo "median (min-max); ratio = calculator's median / bare window's median"
printf '%-10s %-24s %-24s %s\n' figure calculator "bare window" ratio
for figure in mapped_ms drawn_ms cpu_ms peak_kb; do
  read -r a a_min a_max < <(figures calculator "$figure" | summary)
  read -r b b_min b_max < <(figures floor "$figure" | summary)
  awk -v f="$figure" -v a="$a" -v a1="$a_min" -v a2="$a_max" -v b="$b" -v b1="$b_min" \
    -v b2="$b_max" 'BEGIN {
      d = f == "peak_kb" ? 0 : 1
      printf "%-10s %-24s %-24s %.2f\n", f, sprintf("%.*f (%.*f-%.*f)", d, a, d, a1, d, a2),
        sprintf("%.*f (%.*f-%.*f)", d, b, d, b1, d, b2), a / b }'
done
echo "Raw figures: $raw"
