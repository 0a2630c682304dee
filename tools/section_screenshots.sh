#!/usr/bin/env bash
# Screenshots of the section plot of three channels a scale can hide: a ditch
# 40 ft wide and 1 ft deep, a stream 150 ft wide and the pipe the window sizes
# for the discharge, taken from the real program on a virtual X screen
# without a window manager: each clicks its shape and calculation, types its
# inputs, presses Calculate, opens the flow details with Ctrl+D, turns to the
# "Section" tab with Ctrl+Tab and saves the details window; the three side by
# side as OUTPUT_FOLDER/sections.png, or with QT_SCALE_FACTOR=2 in the
# environment, at 200 %, as OUTPUT_FOLDER/sections-200.png.
# Usage: tools/section_screenshots.sh PROGRAM OUTPUT_FOLDER
# Needs xvfb-run, xdotool and ImageMagick's import and convert.
set -euo pipefail
program=$1
out=$2

# shellcheck source=tools/drive_program.sh
source "$(dirname "${BASH_SOURCE[0]}")/drive_program.sh"

# shot NAME ACTION...: the actions of start_program, then the section plot.
shot() {
  local name=$1
  shift
  start_program "$@"
  local details
  open_details
  xdotool key --window "$details" ctrl+Tab
  sleep 0.8
  import -window "$details" "$runtime/$name.png"
  stop_program
}

shot ditch rectangular velocity_and_discharge rectangle_width=40 rectangle_depth=1 calculate
shot stream irregular depth_given_discharge x1=0 y1=8 x2=20 y2=5 x3=50 y3=2 x4=75 y4=0 \
  x5=100 y5=1.5 x6=130 y6=4 x7=150 y7=7 discharge=500 calculate
shot pipe circular depth_given_discharge calculate
name=sections
[ "$scale" = 1 ] || name=sections-$((scale * 100))
convert "$runtime/ditch.png" "$runtime/stream.png" "$runtime/pipe.png" -background '#d4d0c8' \
  -gravity north +append "$out/$name.png"
echo "saved $out/$name.png"
