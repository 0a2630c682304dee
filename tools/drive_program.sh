#!/usr/bin/env bash
# Sourced by the screenshot scripts: re-runs the calling script on a virtual X
# screen of 1280 x 1024 without a window manager, and drives the real program
# there with xdotool. Needs xvfb-run, xdotool and ImageMagick.
# The caller sets `program` and `out` and has `set -euo pipefail`. With
# QT_SCALE_FACTOR=2 in the environment the screen and the clicks are twice
# the size, as on a screen at 200 %.

scale=${QT_SCALE_FACTOR:-1}
if [ -z "${DRIVEN_ON_VIRTUAL_SCREEN:-}" ]; then
  export DRIVEN_ON_VIRTUAL_SCREEN=1
  exec xvfb-run -a -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24" bash "$0" "$@"
fi
mkdir -p "$out"
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=xcb
trap 'rm -rf "$runtime"' EXIT

# Client coordinates of the main window's controls, in pixels.
declare -A at=(
  [rectangular]="60 41" [trapezoidal]="60 105" [circular]="144 41" [irregular]="144 105"
  [depth_given_velocity]="56 250" [depth_given_discharge]="56 274"
  [calculate]="525 370"
  [slope]="403 295" [n]="403 319" [velocity]="403 343" [rectangle_width]="400 162"
  [velocity_and_discharge]="56 226" [rectangle_depth]="335 109" [discharge]="403 367"
  [x1]="700 53" [x2]="700 73" [x3]="700 93" [x4]="700 113" [x5]="700 133" [x6]="700 153"
  [x7]="700 173" [y1]="775 53" [y2]="775 73" [y3]="775 93" [y4]="775 113" [y5]="775 133"
  [y6]="775 153" [y7]="775 173"
)

# The first viewable window of that exact name, waited for; empty if none
# shows within ten seconds.
window_named() {
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# start_program ACTION...: starts the program, sets `pid` and `main_window`,
# then does each action in the main window: a control to click, or
# CONTROL=TEXT to type TEXT over the text box's own.
start_program() {
  "$program" &
  pid=$!
  main_window=$(window_named ' Manning Equation')
  if [ -z "$main_window" ]; then
    echo "The program's window did not show." >&2
    kill "$pid"
    return 1
  fi
  sleep 0.5
  local action control
  for action in "$@"; do
    control=${action%%=*}
    read -r x y <<<"${at[$control]}"
    xdotool mousemove --window "$main_window" $((x * scale)) $((y * scale)) click 1
    if [ "$control" != "$action" ]; then
      xdotool key --window "$main_window" ctrl+a
      xdotool type --window "$main_window" "${action#*=}"
    fi
    sleep 0.3
  done
}

stop_program() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# open_details: opens the flow details with Ctrl+D and sets `details` to its
# window; stops the program and fails when it does not show.
open_details() {
  xdotool key --window "$main_window" ctrl+d
  details=$(window_named 'Flow Details - Manning Equation')
  if [ -z "$details" ]; then
    echo "The flow details did not show." >&2
    stop_program
    return 1
  fi
  sleep 0.5
}
