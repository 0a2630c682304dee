#!/usr/bin/env bash
# Builds everything, then starts the calculator. Without a display it starts
# the window on a virtual screen instead, saves a screenshot of it and exits.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

program=build/app/manning
if [ -n "${WAYLAND_DISPLAY:-}" ] || { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }; then
  exec "$program"
fi

shot=$PWD/build/screenshot.png
echo "No display found: starting the window on a virtual screen (Xvfb) for a screenshot."
xvfb-run -a -s "-screen 0 1280x1024x24" bash tools/screenshot.sh "$program" "$shot"
echo "Screenshot of the window saved to $shot"
