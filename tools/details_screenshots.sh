#!/usr/bin/env bash
# Screenshots of the flow details beside the main window, one a shape, taken
# from the real program on a virtual X screen of 1280 x 1024 without a window
# manager: each clicks its shape and calculation, types its inputs, presses
# Calculate, opens the details with Ctrl+D and saves the part of the screen
# that holds both windows as OUTPUT_FOLDER/details-<name>.png.
# Usage: tools/details_screenshots.sh PROGRAM OUTPUT_FOLDER
# Needs xvfb-run, xdotool and ImageMagick's import and convert.
set -euo pipefail
program=$1
out=$2

if [ -z "${DETAILS_SCREENSHOTS_ON_DISPLAY:-}" ]; then
  export DETAILS_SCREENSHOTS_ON_DISPLAY=1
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
  [depth_given_velocity]="56 250" [depth_given_discharge]="56 274"
  [calculate]="525 370"
  [slope]="403 295" [n]="403 319" [velocity]="403 343" [rectangle_width]="400 162"
)

# shot NAME ACTION...: an action is a control to click, or CONTROL=TEXT to
# type TEXT over the text box's own.
shot() {
  local name=$1
  shift
  "$program" &
  local pid=$!
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name '^ Manning Equation$' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -z "$id" ]; then
    echo "The program's window did not show." >&2
    kill "$pid"
    return 1
  fi
  sleep 0.5
  local action control
  for action in "$@"; do
    control=${action%%=*}
    # shellcheck disable=SC2086
    xdotool mousemove --window "$id" ${at[$control]} click 1
    if [ "$control" != "$action" ]; then
      xdotool key --window "$id" ctrl+a
      xdotool type --window "$id" "${action#*=}"
    fi
    sleep 0.3
  done
  xdotool key --window "$id" ctrl+d
  sleep 1
  import -window root "$out/details-$name.png"
  # Both windows and nothing of the empty screen around them.
  convert "$out/details-$name.png" -trim +repage "$out/details-$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# A velocity that hardly changes with the depth: the window's search stops
# far from the depth that carries it.
shot rectangular rectangular depth_given_velocity rectangle_width=0.54252 slope=0.02714 \
  n=0.08729 velocity=0.11767 calculate
# A slope typed with its unit after Calculate: read as the number, the case
# unchanged and still compared.
shot trapezoidal trapezoidal depth_given_discharge calculate "slope=0.1 %"
shot pipe circular depth_given_discharge calculate
shot irregular irregular depth_given_discharge calculate
echo "saved in $out"
