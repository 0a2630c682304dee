#!/usr/bin/env bash
# The real program on a virtual screen: it starts, shows one window of its
# start size within a few seconds, what it shows is not blank, and it gives
# the desktop its icon.
# Usage: program_test.sh PROGRAM SCREENSHOT_SCRIPT
set -euo pipefail
program=$1
screenshot=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$screenshot" "$program" "$work/shot.png" >"$work/windows.txt" 2>&1; then
  cat "$work/windows.txt"
  echo "FAIL: the window did not show"
  exit 1
fi
cat "$work/windows.txt"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

count=$(grep -c '^window ' "$work/windows.txt" || true)
[ "$count" -eq 1 ] || fail "$count windows on the screen, expected one"
# No window manager draws a frame here: the client area is what the window's
# outer start size of 583 x 600 pixels leaves inside an ordinary frame.
size=$(awk '/^window / {split($3, a, "+"); print a[1]; exit}' "$work/windows.txt")
[ "$size" = "575x573" ] || fail "window of $size, expected 575x573"

icons=$(awk '/^icons / {$1 = ""; $2 = ""; sub(/^ +/, ""); print; exit}' "$work/windows.txt")
[ "$icons" = "16x16 22x22 24x24 32x32 48x48 64x64" ] || fail "window icon sizes '$icons'"

colours=$(convert "$work/shot.png" -format '%k' info:)
[ "$colours" -ge 16 ] || fail "the screenshot has $colours colours: blank?"
shot_size=$(identify -format '%wx%h' "$work/shot.png")
[ "$shot_size" = "575x573" ] || fail "screenshot of $shot_size"

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "PASS: one window of 575x573 with $colours colours"
