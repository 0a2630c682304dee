#!/usr/bin/env bash
# Screenshots of the flow details beside the main window, one a shape, taken
# from the real program on a virtual X screen without a window manager: each
# picks its shape and calculation with the mouse, calculates, opens the
# details with Ctrl+D and saves the screen's part that holds both windows.
# Usage: tools/details_screenshots.sh PROGRAM OUTPUT_FOLDER
# Needs xvfb-run, xdotool, xwininfo and ImageMagick's import and convert.
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"


if [ -z "${DISPLAY:-}" ] || [ "${1:-}" = "--no-display" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# Client coordinates of the main window's controls, in pixels.
declare -A at=(
  [rectangular]="60 41" [trapezoidal]="60 105" [circular]="144 41" [irregular]="144 105"
  [velocity_and_discharge]="56 202" [depth_given_discharge]="56 274"
  [calculate]="525 370"
)

shot() {
  local name=$1
  shift
  "$program" &
  local pid=$!
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --name '^ Manning Equation$' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window" >&2; kill "$pid"; return 1; }
  sleep 0.5
  for target in "$@"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$id" ${at[$target]} click 1
    sleep 0.3
  done
  xdotool windowfocus --sync "$id" key ctrl+d
  sleep 1
  import -window root "$out/details-$name.png"
  # Both windows and nothing of the empty screen around them.
  convert "$out/details-$name.png" -trim +repage "$out/details-$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

shot rectangular rectangular calculate
shot trapezoidal trapezoidal depth_given_discharge calculate
shot pipe circular depth_given_discharge calculate
shot irregular irregular depth_given_discharge calculate
echo "saved in $out"
