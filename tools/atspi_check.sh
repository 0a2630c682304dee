#!/usr/bin/env bash
# Starts the calculator on a virtual screen with its accessibility bridge on,
# inside a private session bus with the desktop's accessibility bus, and runs
# tools/atspi_check.py against it: what a screen reader reads and does. A
# check by hand, not a test: run it after building, from the repository.
#
# Needs (Debian 12): dbus (dbus-run-session), at-spi2-core (the accessibility
# bus and registry), python3-pyatspi, xvfb, x11-utils, and the build in
# build/; xdotool for the walk through the tab order, left out without it.
#
# Usage: tools/atspi_check.sh [display]   e.g. tools/atspi_check.sh :83
# Without a display number Xvfb picks a free one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
program=$PWD/build/app/manning
[ -x "$program" ] || { echo "Build first: $program is missing." >&2; exit 1; }
for tool in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "Missing $tool (see the packages above)." >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "Missing pyatspi for /usr/bin/python3 (python3-pyatspi)." >&2; exit 1; }

if [ "${1:-}" != "--inside" ]; then
  exec dbus-run-session -- bash "$0" --inside "${1:-}"
fi
display=${2:-}

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
pids=()
finish() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$runtime"
}
trap finish EXIT

if [ -n "$display" ]; then
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
  pids+=($!)
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" &
  pids+=($!)
  for _ in $(seq 1 50); do [ -s "$runtime/display" ] && break; sleep 0.1; done
  display=:$(cat "$runtime/display")
fi
export DISPLAY=$display
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# It watches the X display too and says so when the display goes at the end.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)
sleep 1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" &
pids+=($!)

/usr/bin/python3 tools/atspi_check.py
