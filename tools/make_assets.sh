#!/usr/bin/env bash
# Remakes the pictures built into the program from their drawings: for every
# assets/<name>.svg it writes assets/<name>.jpg at the drawing's own pixel size
# and assets/<name>@2x.jpg at twice that size, for screens at 200 %; renders
# the program's icon, assets/icon/manning.svg, to a PNG at each size a desktop
# looks for; then typesets the formulas of the formula panels
# (tools/typeset_formulae.sh).
# Only needed after a drawing changes; the build uses the committed JPEGs.
# The Debian packages it needs are listed in tools/asset_packages.txt.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# JPEG quality: high enough that the thin black lines and the speckles of the
# ground keep their edges. Fixed, with metadata stripped, so that a rerun on
# unchanged drawings writes the same bytes.
quality=92

missing=()
for tool in rsvg-convert convert identify; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "make_assets.sh needs ${missing[*]}; install them with:" >&2
  echo "  sudo apt-get install $(grep -v -e '^#' -e '^$' tools/asset_packages.txt | tr '\n' ' ')" >&2
  exit 1
fi

# Renders one drawing at a scale (1 or 2) into a JPEG. Transparent parts come
# out white, the colour of the air in every drawing.
render() {
  local svg=$1 scale=$2 output=$3
  png=$(mktemp --suffix=.png)
  # At zoom 1 a drawing comes out at the width and height of its <svg>
  # element, which are in pixels.
  rsvg-convert --zoom="$scale" --background-color=white --output="$png" "$svg"
  convert "$png" -background white -alpha remove -alpha off -strip \
    -sampling-factor 4:4:4 -quality "$quality" "$output"
  rm -f "$png"
  png=""
  echo "$output $(identify -format '%wx%h' "$output")"
}

png=""
trap 'rm -f "$png"' EXIT

shopt -s nullglob
for svg in assets/*.svg; do
  name=${svg%.svg}
  render "$svg" 1 "$name.jpg"
  render "$svg" 2 "$name@2x.jpg"
done

# The icon keeps its transparency: it sits on menus and title bars of any
# colour.
for size in 16 22 24 32 48 64 128 256; do
  output=assets/icon/manning_$size.png
  rsvg-convert --width="$size" --height="$size" --output="$output" assets/icon/manning.svg
  echo "$output $(identify -format '%wx%h' "$output")"
done

# The formulas of the formula panels, typeset by their own script.
bash tools/typeset_formulae.sh
