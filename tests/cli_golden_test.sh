#!/usr/bin/env bash
# Runs manning-flow on the commands of one golden transcript of tests/cli/
# and compares what they write, and their exit statuses, with the transcript.
#
# A transcript is lines of:
#   $ ARGS        a run of manning-flow with ARGS, read as by the shell, so
#                 quotes, "< file" and "| head" work; it runs in an empty
#                 scratch folder, and $CASES is the transcript's folder
#   % COMMAND     a shell command, to make an input or show an --output
#                 file, its output shown as a run's
#   | TEXT        a line the run wrote to standard output ("\r" shown as <CR>)
#   ! TEXT        a line it wrote to standard error
#   [STATUS]      its exit status
#   # ...         comments, and blank lines, kept as they are
# The runs happen under a German locale where one is installed, to show that
# no number is read or written by the locale.
# With CLI_GOLDEN_UPDATE=1 the transcript is rewritten from the runs.
# Usage: cli_golden_test.sh MANNING_FLOW TRANSCRIPT
set -uo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
transcript=$2
CASES=$(cd "$(dirname "$transcript")" && pwd)
export CASES
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
actual=$work/transcript

if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then export LC_ALL=de_DE.UTF-8; fi

# A run that never ends fails as status 124 rather than holding up the test.
manning-flow() { timeout 60 "$program" "$@"; }

show() {  # PREFIX FILE
  sed -e 's/\r$/<CR>/' -e "s/^/$1 /" -e "s/^$1 \$/$1/" "$2"
  # A last line without its end would be lost by the comparison of lines.
  if [ -s "$2" ] && [ "$(tail -c 1 "$2" | od -An -c | tr -d ' ')" != '\n' ]; then
    echo "$1 (no line end)"
  fi
}

run() {
  local status=0
  (cd "$work/run" && eval "manning-flow $1") >"$work/stdout" 2>"$work/stderr" </dev/null ||
    status=$?
  show '|' "$work/stdout"
  show '!' "$work/stderr"
  echo "[$status]"
}

while IFS= read -r line || [ -n "$line" ]; do
  case $line in
    '$ '*)
      echo "$line"
      run "${line#\$ }"
      ;;
    '% '*)
      echo "$line"
      (cd "$work/run" && eval "${line#% }") >"$work/stdout" 2>"$work/stderr" </dev/null
      show '|' "$work/stdout"
      show '!' "$work/stderr"
      ;;
    '|'* | '!'* | '['*) ;;
    *) echo "$line" ;;
  esac
done <"$transcript" >"$actual"

if [ "${CLI_GOLDEN_UPDATE:-0}" = 1 ]; then
  cp "$actual" "$transcript"
  echo "updated $transcript"
  exit 0
fi
if ! diff -u "$transcript" "$actual"; then
  echo "FAIL: $(basename "$transcript") differs (- expected, + actual)"
  exit 1
fi
echo "PASS: $(basename "$transcript")"
