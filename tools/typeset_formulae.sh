#!/usr/bin/env bash
# Remakes assets/formulae/oleEQ<k>.svg, the formulas of the formula panels,
# by typesetting them with MathJax (tools/formulae/typeset.mjs holds them in
# TeX). Needs node 18 or later and npm, and the npm registry: it installs the
# MathJax that tools/formulae/package-lock.json pins into
# tools/formulae/node_modules, which git ignores. Building and testing the
# program need none of this: the SVG files are committed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

missing=0
for tool in node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "typeset_formulae.sh needs $tool (Debian packages: nodejs npm)" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 1
major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$major" -lt 18 ]; then
  echo "typeset_formulae.sh needs node 18 or later; this is node $(node --version)" >&2
  exit 1
fi

(cd tools/formulae && npm ci --no-audit --no-fund --loglevel=error)
node tools/formulae/typeset.mjs assets/formulae
