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

# shellcheck source=tools/drive_program.sh
source "$(dirname "${BASH_SOURCE[0]}")/drive_program.sh"

# shot NAME ACTION...: the actions of start_program, then the details.
shot() {
  local name=$1
  shift
  start_program "$@"
  xdotool key --window "$main_window" ctrl+d
  sleep 1
  import -window root "$out/details-$name.png"
  # Both windows and nothing of the empty screen around them.
  convert "$out/details-$name.png" -trim +repage "$out/details-$name.png"
  stop_program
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
