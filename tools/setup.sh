#!/usr/bin/env bash
# Installs what tools/packages.txt lists, makes sure the de_DE.UTF-8 locale
# exists, then configures (when needed) and builds build/.
# The other tools source this file; it also runs on its own.
# CALC_WERROR=ON turns compiler warnings into errors (default OFF).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# shellcheck source=tools/install_packages.sh
source tools/install_packages.sh

if ! locale -a | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating locale de_DE.UTF-8"
  if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    as_root sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  fi
  as_root locale-gen
fi

case "${CALC_WERROR:-OFF}" in
  ON | on | On | 1 | TRUE | true | YES | yes) werror=ON ;;
  *) werror=OFF ;;
esac
cached=$(sed -n 's/^CALC_WERROR:[A-Z]*=//p' build/CMakeCache.txt 2>/dev/null || true)
if [ ! -f build/build.ninja ] || [ "$cached" != "$werror" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_WERROR="$werror"
fi
cmake --build build
