#!/usr/bin/env bash
# The flow details in the real program on a virtual X screen, through the X11
# platform: Ctrl+D typed while a text box has the focus opens them (the
# window's shortcut takes the key over from the box's delete-forward), beside
# the main window and wholly on the screen, and "Exit" ends the program with
# them open.
# Usage: details_program_test.sh PROGRAM
set -euo pipefail
program=$1

if [ -z "${DETAILS_TEST_ON_DISPLAY:-}" ]; then
  export DETAILS_TEST_ON_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=xcb

"$program" &
pid=$!
finish() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap finish EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The first viewable window of that exact name.
find_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    echo "$id"
    return 0
  done
  return 1
}
# x y width height of a window on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

main=""
for _ in $(seq 1 100); do
  main=$(find_window ' Manning Equation' || true)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "FAIL: the main window did not show"; exit 1; }
sleep 0.5

# Into the box of Manning's n, the caret at the start of its text.
xdotool mousemove --window "$main" 403 319 click 1
sleep 0.2
xdotool key --window "$main" Home
xdotool key --window "$main" ctrl+d

details=""
for _ in $(seq 1 50); do
  details=$(find_window 'Flow Details - Manning Equation' || true)
  [ -n "$details" ] && break
  sleep 0.1
done
if [ -z "$details" ]; then
  fail "Ctrl+D in a text box did not open the flow details"
else
  read -r mx my mw mh < <(geometry "$main")
  read -r dx dy dw dh < <(geometry "$details")
  echo "main ${mw}x${mh}+${mx}+${my}, details ${dw}x${dh}+${dx}+${dy}"
  [ "$dx" -ge $((mx + mw)) ] || fail "the details are not to the right of the main window"
  [ "$dy" -eq "$my" ] || fail "the details are not level with the main window"
  [ $((dx + dw)) -le 1280 ] && [ $((dy + dh)) -le 1024 ] || fail "the details leave the screen"
fi

# "Exit" with the details open ends the program.
xdotool mousemove --window "$main" 525 318 click 1
for _ in $(seq 1 30); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program did not end on Exit with the details open"
else
  wait "$pid" || fail "the program ended with status $?"
fi

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "PASS: Ctrl+D opened the details beside the window, and Exit ended the program"
