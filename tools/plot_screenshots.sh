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

# shellcheck source=tools/drive_program.sh
source "$(dirname "${BASH_SOURCE[0]}")/drive_program.sh"

# shot NAME ACTION...: the actions of start_program, then the plots.
shot() {
  local name=$1
  shift
  start_program "$@"
  local details
  open_details
  local tab
  for tab in section rating; do
    xdotool key --window "$details" ctrl+Tab
    sleep 0.8
    import -window "$details" "$runtime/$tab.png"
  done
  convert "$runtime/section.png" "$runtime/rating.png" -background '#d4d0c8' -gravity north +append \
    "$out/plots-$name.png"
  stop_program
}

shot rectangular rectangular depth_given_discharge calculate
shot trapezoidal trapezoidal depth_given_discharge calculate
shot pipe circular depth_given_discharge calculate
shot irregular irregular depth_given_discharge calculate
echo "saved in $out"
