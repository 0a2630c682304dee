#!/usr/bin/env bash
# Screenshots of the section plot and the rating curve, one picture a shape,
# taken from the real program on a virtual X screen of 1280 x 1024 without a
# window manager: each clicks its shape and calculation, types its inputs,
# presses Calculate, opens the flow details with Ctrl+D, turns to the
# "Section" tab and then the "Rating Curve" tab with Ctrl+Tab, and saves the
# details window at each, side by side, as OUTPUT_FOLDER/plots-<name>.png.
# Usage: tools/plot_screenshots.sh PROGRAM OUTPUT_FOLDER
# Needs xvfb-run, xdotool and ImageMagick's import and convert.
set -euo pipefail
program=$1
out=$2

if [ -z "${PLOT_SCREENSHOTS_ON_DISPLAY:-}" ]; then
  export PLOT_SCREENSHOTS_ON_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
mkdir -p "$out"
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=xcb
trap 'rm -rf "$runtime"' EXIT

# Client coordinates of the main window's controls, in pixels.
declare -A at=(
  [rectangular]="60 41" [trapezoidal]="60 105" [circular]="144 41" [irregular]="144 105"
  [depth_given_discharge]="56 274"
  [calculate]="525 370"
)

# The first viewable window of that exact name, waited for.
window_named() {
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# shot NAME CONTROL...: clicks each control in turn.
shot() {
  local name=$1
  shift
  "$program" &
  local pid=$!
  local id
  id=$(window_named ' Manning Equation')
  if [ -z "$id" ]; then
    echo "The program's window did not show." >&2
    kill "$pid"
    return 1
  fi
  sleep 0.5
  local control
  for control in "$@"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$id" ${at[$control]} click 1
    sleep 0.3
  done
  xdotool key --window "$id" ctrl+d
  local details
  details=$(window_named 'Flow Details - Manning Equation')
  if [ -z "$details" ]; then
    echo "The flow details did not show." >&2
    kill "$pid"
    return 1
  fi
  sleep 0.5
  local tab
  for tab in section rating; do
    xdotool key --window "$details" ctrl+Tab
    sleep 0.8
    import -window "$details" "$runtime/$tab.png"
  done
  convert "$runtime/section.png" "$runtime/rating.png" +append "$out/plots-$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

shot rectangular rectangular depth_given_discharge calculate
shot trapezoidal trapezoidal depth_given_discharge calculate
shot pipe circular depth_given_discharge calculate
shot irregular irregular depth_given_discharge calculate
echo "saved in $out"
