#!/usr/bin/env bash
# Starts the calculator on the X display in $DISPLAY, waits for its window,
# saves a screenshot of it taken from outside the program, and ends it.
# Prints two lines per top-level window of the program that is on the screen:
#   window <id> <width>x<height>+<x>+<y>
#   icons <id> <width>x<height>...   (the sizes of the icon it gives the desktop)
# Usage: screenshot.sh PROGRAM OUTPUT.png
# Fails when no window shows within 10 seconds.
set -euo pipefail
program=$1
output=$2
caption=' Manning Equation'

# Qt keeps a runtime folder; a bare virtual display has none set up.
runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
fi

"$program" &
pid=$!
finish() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -n "$runtime" ]; then rm -rf "$runtime"; fi
}
trap finish EXIT

# The ids of the program's windows that are on the screen.
shown_windows() {
  xwininfo -root -tree 2>/dev/null | grep -F "\"$caption\":" | awk '{print $1}' |
    while read -r id; do
      if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then echo "$id"; fi
    done
}

ids=""
for _ in $(seq 1 100); do
  ids=$(shown_windows || true)
  [ -n "$ids" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "The program ended before its window showed." >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$ids" ]; then
  echo "No window of the program showed within 10 seconds." >&2
  exit 1
fi
# Give the window time to draw itself once.
sleep 1
ids=$(shown_windows || true)
for id in $ids; do
  size=$(xwininfo -id "$id" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2}
    /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print w "x" h "+" x "+" y}')
  echo "window $id $size"
  icons=$(xprop -id "$id" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p' | tr '\n' ' ')
  echo "icons $id ${icons% }"
done
import -window "$(echo "$ids" | head -n 1)" "$output"
